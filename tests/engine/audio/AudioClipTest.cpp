/*
 * Writes WAV files built byte by byte into the test world's content folder and checks what
 * AudioClip reads back or refuses. The fixture points the global application settings at that
 * folder before each test and puts the old ones back afterwards, so Write must run after SetUp and
 * before Load. Refusals are checked twice, by the null result and by the logged warning.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/io/Application.h"
#include "tests/support/TestWorld.h"

namespace {

// A WAV file's bytes: a RIFF header, an optional extra chunk, "fmt " and "data".
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t frames,
                bool extraChunk = false, bool withData = true) {
  // WAV numbers are little-endian: 8000 is 0x1F40 and goes out as 40 1F.
  auto u16 = [](std::string& s, uint16_t v) {
    s += char(v & 0xff);
    s += char(v >> 8);
  };
  auto u32 = [&](std::string& s, uint32_t v) {
    u16(s, uint16_t(v & 0xffff));
    u16(s, uint16_t(v >> 16));
  };
  std::string body = "WAVE";
  if (extraChunk) {
    body += "LIST";
    // The size leaves out the padding byte, so a reader has to skip four bytes, not three, to land
    // on "fmt ".
    u32(body, 3);
    body += "abc";
    body += '\0';
  }  // odd size: padded
  body += "fmt ";
  u32(body, 16);
  u16(body, format);
  u16(body, channels);
  u32(body, rate);
  // 32-bit stereo gives 8 bytes a frame. Mono at 4 bits gives 0, so the adpcm file has an empty
  // data chunk and is still expected to be refused for its format.
  const uint16_t block = uint16_t(channels * bits / 8);
  u32(body, rate * block);
  u16(body, block);
  u16(body, bits);
  if (withData) {
    body += "data";
    u32(body, frames * block);
    body += std::string(frames * block, '\0');
  }
  std::string out = "RIFF";
  u32(out, uint32_t(body.size()));
  return out + body;
}

class AudioClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    _saved = Engine::Application::Settings();
    auto s = _saved;
    _content = std::filesystem::path(tw.dataDir()) / "content";
    std::filesystem::create_directories(_content / "Audio");
    s.contentPath = _content.string();
    Engine::Application::Configure(s);
  }
  void TearDown() override { Engine::Application::Configure(_saved); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(_content / "Audio" / (name + ".wav"), std::ios::binary) << bytes;
  }

  MF::Test::TestWorld tw;
  std::filesystem::path _content;
  Engine::ApplicationSettings _saved;
};

TEST_F(AudioClipFiles, ReadsTheLengthFromTheHeader) {
  Write("pop", Wav(1, 1, 8000, 16, 4000));
  Write("music", Wav(3, 2, 44100, 32, 44100 * 3, true));
  auto pop = Engine::AudioClip::Load("pop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->name(), "pop");
  EXPECT_FLOAT_EQ(pop->length(), 0.5f);
  EXPECT_EQ(pop->frequency(), 8000);
  EXPECT_EQ(pop->channels(), 1);
  EXPECT_EQ(pop->path(), (_content / "Audio" / "pop.wav").string());
  auto music = Engine::AudioClip::Load("music");
  ASSERT_TRUE(music);
  EXPECT_FLOAT_EQ(music->length(), 3.0f);
  EXPECT_EQ(music->channels(), 2);
}

TEST_F(AudioClipFiles, RefusesWhatItCannotReadWithAWarning) {
  Write("text", "hello, not a sound");
  Write("adpcm", Wav(2, 1, 8000, 4, 100));
  Write("nodata", Wav(1, 1, 8000, 16, 0, false, false));
  struct Case {
    const char* name;
    const char* warning;
  };
  // The path with ".." must be refused as a name, which is a different warning from a file that is
  // missing.
  const Case cases[] = {
      {"missing", "Audio clip not found"},         {"text", "not a WAV file"},
      {"adpcm", "unsupported sample format"},      {"nodata", "no sample data"},
      {"../Audio/pop", "Audio clip name refused"}, {"", "Audio clip name refused"},
  };
  for (const auto& c : cases) {
    // Without this a warning left by an earlier case could satisfy the check.
    tw.logs().Clear();
    EXPECT_EQ(Engine::AudioClip::Load(c.name), nullptr) << c.name;
    EXPECT_TRUE(tw.logs().Contains(c.warning, Engine::LogType::Warning)) << c.name;
  }
}

TEST(AudioClip, ACreatedClipHasANameAndLengthOnly) {
  auto c = Engine::AudioClip::Create("beep", 0.25f);
  EXPECT_EQ(c->name(), "beep");
  EXPECT_FLOAT_EQ(c->length(), 0.25f);
  EXPECT_TRUE(c->path().empty());
  // A negative length is raised to zero.
  EXPECT_FLOAT_EQ(Engine::AudioClip::Create("bad", -1)->length(), 0.0f);
}

}  // namespace

/*
 * Tests the loading of sound clips from a content folder and the registries that are filled from
 * them. The fixture points the application at a temporary folder, tests write small silent clips
 * there, and the loader's cache is emptied before and after each test because it outlives them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/Utilities/_Sound/SoundClips.h"
#include "Scripts/Utilities/_Sound/SoundRefsCommon.h"
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"
#include "Scripts/Utilities/_Sound/SoundRefsMenu.h"
#include "engine/io/Application.h"
#include "tests/support/TestWorld.h"

namespace {

// A content folder of the test's own holding a few clips.
class SoundClipsTest : public ::testing::Test {
 protected:
  SoundClipsTest() {
    content = tw.dataDir() + "/content";
    std::filesystem::create_directories(content + "/Audio");
    Engine::ApplicationSettings s = Engine::Application::DefaultSettings();
    s.persistentDataPath = tw.dataDir();
    s.contentPath = content;
    Engine::Application::Configure(s);
    // Clips or misses remembered from an earlier test would otherwise hide what is in this test's
    // folder.
    MF::SoundClipLoader::ClearCache();
  }
  ~SoundClipsTest() override { MF::SoundClipLoader::ClearCache(); }

  // Writes a mono 16-bit PCM clip of `frames` samples at 8000 Hz.
  void WriteWav(const std::string& name, std::uint32_t frames = 4000) {
    std::ofstream out(content + "/Audio/" + name + ".wav", std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes for each mono 16-bit sample: the default 4000 frames make 8000 bytes and, at 8000
    // Hz, 0.5 s.
    const std::uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
  }
  size_t WarningsAbout(const std::string& name) {
    size_t n = 0;
    for (const auto& line : tw.logs().Lines())
      n += line.type == Engine::LogType::Warning && line.text.find(name) != std::string::npos;
    return n;
  }

  MF::Test::TestWorld tw;
  std::string content;
};

TEST_F(SoundClipsTest, AShippedClipIsOneObjectInEveryRegistryAndScene) {
  WriteWav("MainMusic");
  WriteWav("Chain");
  WriteWav("OneStar");
  const auto first = MF::SoundRefsCommon::ContentClips();
  const auto again = MF::SoundRefsCommon::ContentClips();
  ASSERT_TRUE(first.MainMusic);
  EXPECT_EQ(first.MainMusic, again.MainMusic);  // the music check compares clips
  EXPECT_FLOAT_EQ(first.MainMusic->length(), 0.5f);

  const auto inGame = MF::SoundRefsInGame::ContentClips();
  ASSERT_EQ(inGame.ItemSounds.size(), 6u);
  ASSERT_TRUE(inGame.ItemSounds[0]);
  // The six entries share one clip object, since the loader hands out the same object for the same
  // name.
  for (const auto& clip : inGame.ItemSounds) EXPECT_EQ(clip, inGame.ItemSounds[0]);
  EXPECT_EQ(inGame.StarPanelSounds.at(0), inGame.StarbarSounds.at(0));
  // Only three files exist, yet the lists keep their full length: a missing clip leaves an empty
  // entry, so later indices do not shift.
  EXPECT_EQ(inGame.AttackSounds.size(), 4u);
  EXPECT_EQ(inGame.BoostSounds.size(), 4u);
  EXPECT_EQ(inGame.StarbarSounds.size(), 3u);
}

TEST_F(SoundClipsTest, AMissingClipWarnsOnceAndStaysEmpty) {
  const auto menu = MF::SoundRefsMenu::ContentClips();
  // The second request finds the miss remembered, which keeps the warning count at 1.
  MF::SoundRefsMenu::ContentClips();
  EXPECT_FALSE(menu.DailyReward);
  EXPECT_EQ(WarningsAbout("DailyReward"), 1u);
  EXPECT_FALSE(MF::SoundClipLoader::Get("../Config/FeatureConfiguration"));
  EXPECT_TRUE(tw.logs().Contains("refused", Engine::LogType::Warning));
}

}  // namespace

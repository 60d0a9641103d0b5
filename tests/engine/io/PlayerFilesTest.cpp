// The player's files: written all at once and readable by the player only, a damaged
// preference file reported every time it is read, and outside text escaped in the log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/io/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/LogText.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(AtomicFile, ReplacesWholeOrNotAtAllWithThePlayersMode) {
  MF::Test::TestWorld tw;
  const std::string path = tw.dataDir() + "/file";
  std::ofstream(path) << "old";
  ::chmod(path.c_str(), 0644);
  AtomicFile::Write(path, std::string_view("new"));
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(ModeOf(path), 0600u);

  AtomicFile::SetWriteProbeForTests([](std::size_t) { throw std::runtime_error("disk gone"); });
  EXPECT_THROW(AtomicFile::Write(path, std::string_view("newer")), std::runtime_error);
  AtomicFile::SetWriteProbeForTests(nullptr);
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path)));

  EXPECT_THROW(AtomicFile::Write(tw.dataDir() + "/no/such/folder/file", std::string_view("x")), AtomicFileError);

  std::ofstream(AtomicFile::TemporaryPath(path)) << "a killed write";
  EXPECT_TRUE(AtomicFile::RemoveLeftover(path));
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path)));
  EXPECT_FALSE(AtomicFile::RemoveLeftover(path));
}

TEST(PlayerPrefs, IsWrittenAtomicallyForThePlayerOnlyAndLeftoversGo) {
  MF::Test::TestWorld tw;
  std::ofstream(PlayerPrefs::FilePath()) << R"({"kept": 4})";
  std::ofstream(AtomicFile::TemporaryPath(PlayerPrefs::FilePath())) << R"({"kept": )";
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 4);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(PlayerPrefs::FilePath())));
  PlayerPrefs::SetInt("FirstTime", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(ModeOf(PlayerPrefs::FilePath()), 0600u);
}

// Every damaged text is reported each time the file is read, and makes the store say so; a key
// of another type is reported too, while an intact file reports nothing.
TEST(PlayerPrefs, ADamagedFileOrAWrongTypeIsReportedEveryTimeItIsRead) {
  struct Case {
    const char* text;
    const char* logged;  // a part of the warning, or "" for none
  };
  const Case cases[] = {
      {"", "damaged"},
      {R"({"FirstTime": 1, "max_le)", "damaged"},
      {"[]", "damaged"},
      {R"({"FirstTime": 1e400})", "damaged"},
      {R"({"FirstTime": "1"})", "\"FirstTime\""},
      {R"({"FirstTime": 1.0})", "\"FirstTime\""},
      {R"({"FirstTime": 4294967297})", "\"FirstTime\""},
      {R"({"FirstTime": 1})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MF::Test::TestWorld tw;
    std::ofstream(PlayerPrefs::FilePath(), std::ios::binary) << c.text;
    for (int read = 0; read < 2; ++read) {
      tw.logs().Clear();
      PlayerPrefs::Reload();
      const int mark = PlayerPrefs::GetInt("FirstTime", 0);
      PlayerPrefs::GetInt("FirstTime", 0);  // a second get in the same read adds no line
      const bool intact = c.logged[0] == '\0';
      EXPECT_EQ(mark, intact ? 1 : 0);
      EXPECT_EQ(PlayerPrefs::IsDamaged(), !intact);
      EXPECT_EQ(tw.logs().Count(LogType::Warning), intact ? 0u : 1u);
      if (!intact) {
        EXPECT_TRUE(tw.logs().Contains(c.logged, LogType::Warning));
      }
    }
  }
}

TEST(Log, OutsideTextCannotBreakALineOrDriveTheTerminal) {
  EXPECT_EQ(LogText::Escape("a\nb\r\tc\x1b[2J\x7f"), "a\\nb\\r\\tc\\x1b[2J\\x7f");
  EXPECT_EQ(LogText::EscapeKeepingLines("a\nb\tc\rd\x07"), "a\nb\tc\\rd\\x07");
  EXPECT_EQ(LogText::Escape("caf\xc3\xa9"), "caf\xc3\xa9") << "UTF-8 stays as it is";

  MF::Test::TestWorld tw;
  ASSERT_TRUE(Application::OpenURL("https://example.org/\x1b[31mred\x07"));
  EXPECT_TRUE(tw.logs().Contains("OpenURL: https://example.org/\\x1b[31mred\\x07"));
  Debug::Log("from a file: \x1b]0;title\x07");
  EXPECT_TRUE(tw.logs().Contains("from a file: \\x1b]0;title\\x07"));
}

}  // namespace

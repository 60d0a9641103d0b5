// Files and text from outside the game read with bounds: only small regular files, no JSON deeper
// than the engine's bound, no write through a planted link, folders for the player alone, and
// outside text in the log escaped and cut.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileText.h"
#include "engine/io/JsonText.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/LogText.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A pipe, a folder, a file over the limit or none at all is refused at once, naming why; a pipe
// would block the reader until someone wrote to it.
TEST(FileText, OnlyARegularFileWithinTheLimitIsRead) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> plant;
    const char* why;  // "" when the file is read
  };
  const Case cases[] = {
      {"regular", [](const std::string& p) { std::ofstream(p) << "0123456789"; }, ""},
      {"one byte over", [](const std::string& p) { std::ofstream(p) << "0123456789!"; }, "larger than 10 bytes"},
      {"20 MB", [](const std::string& p) { std::ofstream(p).close(), std::filesystem::resize_file(p, 20'000'000); },
       "larger than 10 bytes (20000000)"},
      {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "not a regular file"},
      {"missing", [](const std::string&) {}, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MF::Test::TestWorld tw;
    const std::string path = tw.dataDir() + "/outside";
    c.plant(path);
    std::string why;
    const auto text = ReadFileText(path, 10, &why);
    EXPECT_EQ(text.has_value(), c.why[0] == '\0');
    if (text) {
      EXPECT_EQ(*text, "0123456789");
    }
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// The bound holds for arrays and objects alike and stops the parse at the first bracket too deep,
// so a text of any depth is refused without the stack ever growing with it.
TEST(JsonText, TextNestedDeeperThanTheBoundIsRefusedWhileParsing) {
  std::string deepObjects;
  for (int i = 0; i < 100000; ++i) deepObjects += "{\"a\":";
  deepObjects += "1" + std::string(100000, '}');
  struct Case {
    std::string text;
    const char* why;  // "" when it parses
  };
  const Case cases[] = {
      {Nested(MaxJsonDepth), ""},
      {"{\"k\": " + Nested(MaxJsonDepth - 1) + "}", ""},
      {Nested(MaxJsonDepth + 1), "nested deeper than 64 levels"},
      {"{\"zzz\": " + Nested(100000) + "}", "nested deeper than 64 levels"},
      {deepObjects, "nested deeper than 64 levels"},
      {"[1, 2", "parse_error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string why;
    const nlohmann::json value = ParseJson(c.text, &why);
    EXPECT_EQ(value.is_discarded(), c.why[0] != '\0');
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    if (!value.is_discarded()) {
      EXPECT_FALSE(value.dump().empty());
    }
    if (c.why[0] != '\0') {
      EXPECT_THROW(ParseJsonOrThrow(c.text), std::runtime_error);
    }
  }
}

// A preference file that is too deep, too large or not a file at all is damaged: ignored, said,
// and the start goes on at once.
TEST(PlayerPrefs, AnUnsafeFileIsDamagedAndNeverBlocks) {
  const std::function<void(const std::string&)> plants[] = {
      [](const std::string& p) { std::ofstream(p) << "{\"FirstTime\": " << Nested(100000) << "}"; },
      [](const std::string& p) { std::ofstream(p).close(), std::filesystem::resize_file(p, 20'000'000); },
      [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
  };
  for (const auto& plant : plants) {
    MF::Test::TestWorld tw;
    plant(PlayerPrefs::FilePath());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTime", 7), 7);
    EXPECT_TRUE(PlayerPrefs::IsDamaged());
    EXPECT_TRUE(tw.logs().Contains("the preference file " + PlayerPrefs::FilePath() + " is damaged", LogType::Warning));
  }
}

// A link planted in the place of a player's file or of its temporary file is refused by name and
// left as it is; the file outside the folder it points to is neither written nor made a target.
TEST(AtomicFile, ALinkOrAPipeInThePlaceOfTheFileOrItsTemporaryIsRefused) {
  struct Case {
    const char* name;
    bool linkTheTemporary;
    bool dangling;
  };
  const Case cases[] = {
      {"the file, to an outside file", false, false},
      {"the temporary, dangling", true, true},
      {"the temporary, to an outside file", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MF::Test::TestWorld tw;
    const std::string folder = tw.dataDir() + "/Data";
    const std::string outside = tw.dataDir() + "/outside";
    std::filesystem::create_directory(folder);
    if (!c.dangling) std::ofstream(outside) << "theirs";
    ::chmod(outside.c_str(), 0644);
    const std::string path = folder + "/save.dat";
    const std::string link = c.linkTheTemporary ? AtomicFile::TemporaryPath(path) : path;
    std::filesystem::create_symlink(outside, link);
    try {
      AtomicFile::Write(path, std::string_view("mine"));
      ADD_FAILURE() << "the write went through the link";
    } catch (const AtomicFileError& e) {
      EXPECT_NE(std::string(e.what()).find("a symbolic link stands in its place"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::exists(outside), !c.dangling);
    if (!c.dangling) {
      EXPECT_EQ(ReadText(outside), "theirs");
      struct stat info {};
      ::stat(outside.c_str(), &info);
      EXPECT_EQ(info.st_mode & 0777, 0644u);
    }
    if (c.linkTheTemporary) {
      EXPECT_FALSE(std::filesystem::exists(path));
    }
  }
  // A pipe in the temporary file's place fails the write at once instead of blocking it.
  MF::Test::TestWorld tw;
  const std::string path = tw.dataDir() + "/save.dat";
  ASSERT_EQ(::mkfifo(AtomicFile::TemporaryPath(path).c_str(), 0600), 0);
  EXPECT_THROW(AtomicFile::Write(path, std::string_view("mine")), AtomicFileError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(AtomicFile, FoldersAreMadeForThePlayerAloneWhateverTheUmask) {
  MF::Test::TestWorld tw;
  const mode_t before = ::umask(0);
  const std::string folder = tw.dataDir() + "/a/b";
  const bool made = AtomicFile::MakeFolders(folder);
  ::umask(before);
  ASSERT_TRUE(made);
  for (const std::string& f : {tw.dataDir() + "/a", folder}) {
    struct stat info {};
    ::stat(f.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, AtomicFile::PlayerFolderMode) << f;
  }
  std::ofstream(tw.dataDir() + "/file") << "x";
  std::string why;
  EXPECT_FALSE(AtomicFile::MakeFolders(tw.dataDir() + "/file", &why));
  EXPECT_EQ(why, "not a folder");
}

// Outside text quoted in a line: no raw line break, control, C1 control or invalid UTF-8 byte
// reaches the line, and a long value is cut with its length.
TEST(Log, OutsideTextIsEscapedAndCut) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"x\ny", "x\\ny"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},                     // the one-byte terminal escape, as UTF-8
      {"\xc0\x8a", "\\xc0\\x8a"},           // an overlong line break
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xe2\x82", "\\xe2\\x82"},           // a character cut short
      {std::string(600, 'a'), std::string(512, 'a') + "... (600 bytes)"},
      {std::string(511, 'a') + "\xc3\xa9", std::string(511, 'a') + "... (513 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogText::Outside(c.text), c.quoted);
  const std::string huge(5'000'000, 'v');
  EXPECT_EQ(LogText::Line(huge).size(), LogText::MaxLineBytes + std::string("... (5000000 bytes)").size());
}

}  // namespace

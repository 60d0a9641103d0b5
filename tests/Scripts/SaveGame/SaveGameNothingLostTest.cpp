// The player's progress is never lost: damaged preferences, a kill during the first run, earlier
// damaged copies, a copy that cannot be kept aside and a save that may not be opened all leave
// the save file (or a kept copy of it) whole.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/io/AtomicFile.h"
#include "tests/Scripts/SaveGame/SaveGameTestSupport.h"

namespace MF::Test {
namespace {

namespace fs = std::filesystem;
using Save::SaveFile;
using Save::SaveGame;

std::vector<std::uint8_t> BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string TextOf(const std::string& path) {
  const auto bytes = BytesOf(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A save whose progress is easy to recognise.
std::shared_ptr<Save::DataContainer> Marked() {
  auto c = Save::DataContainer::MakeNew(1);
  c->_generalData->IsDataTransferred2 = true;
  c->_gameData->LevelID = c->_levelIdData->LevelID = 77;
  c->_playerData->Bullets = InfNumber(4321.0);  // shown as "4.32K"
  return c;
}

// Runs check in a child process that cannot override file permissions (the suite may run as
// root), so that a file or folder without permission is really refused; the test passes when
// check returns true there.
void ExpectWithoutPrivileges(const std::function<bool()>& check) {
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) std::_Exit(3);
        std::_Exit(check() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SaveGameTest, DamagedPreferencesNeverCostTheSave) {
  struct Case {
    const char* prefs;
    bool loadsSave;  // false: an intact file without the mark, which makes a new player (the save kept aside)
  };
  const Case cases[] = {
      {"", true},
      {R"({"FirstTime": 1, "max_le)", true},
      {"[]", true},
      {R"({"FirstTime": "1"})", true},
      {R"({"FirstTime": 1.0})", true},
      {R"({"FirstTime": 1e400})", true},
      {"{}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs);
    TestWorld world;
    PlaceFile(*Marked());
    WriteText(Engine::PlayerPrefs::FilePath(), c.prefs);
    Engine::PlayerPrefs::Reload();
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(save->GameData().LevelID, c.loadsSave ? 77 : 1);
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FirstTime", 0), 1) << "the mark is on disk again";
    world.world().SendApplicationPause(true);

    // The marked progress is in the save file or, whole, in the kept copy.
    const auto kept = c.loadsSave ? ReadFile() : Save::SaveFileCodec::Read(BytesOf(SaveFile::BadFilePath()));
    EXPECT_EQ(kept->_gameData->LevelID, 77);
    EXPECT_EQ(kept->_playerData->Bullets.ToString(), "4.32K");
    EXPECT_EQ(fs::exists(SaveFile::BadFilePath()), !c.loadsSave);
  }
}

TEST_F(SaveGameTest, EveryDamagedFileIsKeptBesideTheEarlierCopies) {
  MarkNotFirstRun();
  PlaceBytes({9, 9});
  fs::create_directory(SaveFile::BadFilePath());  // something of another kind in the way
  WriteText(SaveFile::BadFilePath(2), "the real progress");
  StartSaveGame();
  EXPECT_EQ(BytesOf(SaveFile::BadFilePath(3)), (std::vector<std::uint8_t>{9, 9}));
  EXPECT_EQ(BytesOf(SaveFile::BadFilePath(2)).size(), 17u);
  EXPECT_TRUE(fs::is_directory(SaveFile::BadFilePath()));
  EXPECT_TRUE(tw.logs().Contains("kept as " + SaveFile::BadFilePath(3)));
}

// With every copy taken, the first copy and the newest ones stay, the second goes, and the game
// saves again: whether the file was damaged or left over when the preferences were lost.
TEST_F(SaveGameTest, WithEveryCopyTakenTheSecondGivesWayAndSavingGoesOn) {
  struct Case {
    const char* name;
    bool preferencesLost;
  };
  for (const Case& c : {Case{"a damaged file", false}, Case{"a file without preferences", true}}) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    if (!c.preferencesLost) MarkNotFirstRun();
    if (c.preferencesLost) PlaceFile(*Marked());
    else PlaceBytes({4, 2});
    const auto placed = BytesOf(SaveFile::FilePath());
    for (int copy = 1; copy <= SaveFile::MaxBadFiles; ++copy)
      WriteText(SaveFile::BadFilePath(copy), "copy " + std::to_string(copy));
    SaveGame* save = StartSaveGame();
    EXPECT_FALSE(world.logs().Contains("nothing is saved over it"));
    EXPECT_EQ(TextOf(SaveFile::BadFilePath(1)), "copy 1");
    for (int copy = 2; copy < SaveFile::MaxBadFiles; ++copy)
      EXPECT_EQ(TextOf(SaveFile::BadFilePath(copy)), "copy " + std::to_string(copy + 1));
    EXPECT_EQ(BytesOf(SaveFile::BadFilePath(SaveFile::MaxBadFiles)), placed);
    EXPECT_FALSE(fs::exists(SaveFile::BadFilePath(SaveFile::MaxBadFiles + 1)));

    save->PlayerData().TotalStars = 12;
    world.world().SendApplicationPause(true);
    EXPECT_EQ(ReadFile()->_playerData->TotalStars, 12) << "the session is on disk";
    if (c.preferencesLost) {
      Engine::PlayerPrefs::Reload();
      EXPECT_EQ(Engine::PlayerPrefs::GetInt("FirstTime", 0), 1) << "the new player's mark is on disk";
    }
  }
}

TEST_F(SaveGameTest, AReadOnlyFolderKeepsTheDamagedFileInPlace) {
  MarkNotFirstRun();
  PlaceBytes({4, 2});
  ::chmod(SaveFile::FilePath().c_str(), 0644);
  ::chmod(SaveFile::FolderPath().c_str(), 0555);
  ExpectWithoutPrivileges([this] {
    SaveGame* save = StartSaveGame();
    save->Save();
    return save->GameData().LevelID == 1 && BytesOf(SaveFile::FilePath()) == std::vector<std::uint8_t>{4, 2} &&
           !fs::exists(SaveFile::BadFilePath()) && tw.logs().Contains("nothing is saved over it");
  });
  ::chmod(SaveFile::FolderPath().c_str(), 0755);
}

TEST_F(SaveGameTest, ASaveThatMayNotBeOpenedIsLeftInPlaceAndNotReplaced) {
  MarkNotFirstRun();
  PlaceFile(*Marked());
  const auto placed = BytesOf(SaveFile::FilePath());
  ::chmod(SaveFile::FilePath().c_str(), 0000);
  // The folder is made for its owner alone; the user the check runs as must still reach the file.
  ::chmod(SaveFile::FolderPath().c_str(), 0755);
  ExpectWithoutPrivileges([&] {
    SaveGame* save = StartSaveGame();
    save->Save();
    Engine::Object::Destroy(save->gameObject());
    tw.Step();
    return ErrorsStartingWith("Load\n") == 1 && tw.logs().Contains("cannot be opened and is left in place") &&
           !fs::exists(SaveFile::BadFilePath()) && !fs::exists(SaveFile::TemporaryPath());
  });
  ::chmod(SaveFile::FilePath().c_str(), 0600);
  EXPECT_EQ(BytesOf(SaveFile::FilePath()), placed);
}

// A kill at any write of the first run (the save's pieces, then the preference file's) leaves
// the next run with the progress carried over from the oldest version.
TEST_F(SaveGameTest, AKillAtAnyWriteOfTheFirstRunLosesNoCarriedOverProgress) {
  struct Killed {};
  auto placeOldVersion = [] {
    Engine::PlayerPrefs::SetInt("max_level", 45);
    Engine::PlayerPrefs::SetInt("coins", 1200);
    Engine::PlayerPrefs::SetInt("available_hero_2", 1);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    Engine::PlayerPrefs::Reload();
  };
  int writes = 0;
  {
    TestWorld clean;
    placeOldVersion();
    SaveFile::SetWriteProbeForTests([&](std::size_t) { ++writes; });
    StartSaveGame();
    SaveFile::SetWriteProbeForTests(nullptr);
  }
  ASSERT_GE(writes, 2) << "the save and the preference file";

  const fs::path stash = fs::path(tw.dataDir()).parent_path() / (fs::path(tw.dataDir()).filename().string() + "-stash");
  for (int kill = 0; kill < writes; ++kill) {
    SCOPED_TRACE(kill);
    {
      TestWorld dying;
      placeOldVersion();
      int calls = 0;
      SaveFile::SetWriteProbeForTests([&](std::size_t) {
        if (calls++ == kill) throw Killed{};
      });
      EXPECT_THROW(StartSaveGame(), Killed);
      // A dead process writes nothing more.
      SaveFile::SetWriteProbeForTests([](std::size_t) { throw std::runtime_error("the process is gone"); });
      fs::remove_all(stash);
      fs::copy(dying.dataDir(), stash, fs::copy_options::recursive);
    }
    SaveFile::SetWriteProbeForTests(nullptr);
    TestWorld next;
    fs::copy(stash, next.dataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Engine::PlayerPrefs::Reload();
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(save->GameData().LevelID, 45);
    EXPECT_EQ(save->PlayerData().Bullets.ToString(), "1.2K");
    EXPECT_EQ(save->HeroData().HeroLevels[2], 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FirstTime", 0), 1);
    EXPECT_EQ(ReadFile()->_gameData->LevelID, 45);
    EXPECT_FALSE(fs::exists(SaveFile::TemporaryPath())) << "the killed write's leftover is gone";
    EXPECT_FALSE(fs::exists(Engine::AtomicFile::TemporaryPath(Engine::PlayerPrefs::FilePath())));
  }
  fs::remove_all(stash);
}

}  // namespace
}  // namespace MF::Test

// The save game component: the load paths, the repair of missing records, when it saves, and
// that a failed or interrupted save never damages the file.
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "engine/serialization/NrbfWriter.h"
#include "tests/Scripts/SaveGame/SaveGameTestSupport.h"

namespace MF::Test {
namespace {

using Save::SaveFile;
using Save::SaveGame;

// The run counts as a first one because FirstTime is never set here, unlike in the tests that call
// MarkNotFirstRun. That alone decides that the file is not loaded: three unreadable bytes lie in
// its place and still no error is logged.
TEST_F(SaveGameTest, FirstRunMakesANewPlayerAndWritesItAtOnce) {
  PlaceBytes({1, 2, 3});  // a leftover file is not read, but kept aside rather than replaced
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(SaveGame::Instance(), save);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("FirstTime", 0), 1);
  EXPECT_EQ(LinesEqualTo("FirstTime"), 1u);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  // Three bytes is the size of the leftover placed above, so the kept file is that leftover and
  // not the new player's save.
  EXPECT_EQ(std::filesystem::file_size(SaveFile::BadFilePath()), 3u);

  // The new player is on disk before the run ever goes to the background.
  const auto file = ReadFile();
  ASSERT_TRUE(file->_generalData);
  EXPECT_TRUE(file->_generalData->IsDataTransferred2);
  EXPECT_EQ(file->SaveVersion, 1);
  EXPECT_EQ(file->_playerData->Bullets.ToString(), "500");
  EXPECT_EQ(file->_heroData->HeroLevels[0], 1);

  // That early write does not count as this run's save: leaving still writes the progress.
  save->GameData().LevelID = 3;
  Engine::Object::Destroy(save->gameObject());
  // The frame is run before the file is read, so that the destroyed object's exit save has taken
  // place.
  tw.Step();
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 3);
}

// The time away is worked out from the stored CloseTime. Of the 1500 seconds away, the first 1000
// finish the running refill and raise Energy from 2 to 3. The remaining 500 come off the next
// refill and leave 1300, which makes a full refill 1800 seconds.
TEST_F(SaveGameTest, LoadTakesACompleteFileAndCreditsTheTimeAway) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_gameData->LevelID = 12;
  c->_energyData->Energy = 2;
  c->_energyData->EnergyFillTime = 1000;
  // The close time is taken from the test world's clock rather than the machine's, in seconds
  // since the epoch, so the span away is 1500 however long the test runs.
  c->_energyData->CloseTime = std::chrono::duration<double>(tw.wallClock().UtcNow().time_since_epoch()).count() - 1500;
  c->_starData = nullptr;
  c->_levelIdData = nullptr;
  PlaceFile(*c);

  SaveGame* save = StartSaveGame();
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(save->GameData().LevelID, 12);
  EXPECT_EQ(save->EnergyData().Energy, 3);
  EXPECT_FLOAT_EQ(save->EnergyData().EnergyFillTime, 1300);
  // A missing star list and level backup are made quietly.
  EXPECT_TRUE(save->Container()._starData);
  EXPECT_TRUE(save->Container()._levelIdData);
  EXPECT_EQ(ErrorsStartingWith("FixGameData"), 0u);
}

// Version 0 is raised to 1 and leaves the user group flag false, while versions 1 and 2 keep their
// number and come out with the flag true. The number is checked both in memory and in the file
// that the pause writes.
TEST_F(SaveGameTest, SaveVersions) {
  struct Case {
    int version;
    int versionAfter;
    bool userGroupAfter;
  };
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, true}, Case{2, 2, true}}) {
    SCOPED_TRACE(c.version);
    // Each case gets a world of its own inside the fixture's, so no save file is carried over from
    // the case before. The first-run mark is set again for the same reason.
    TestWorld world;
    MarkNotFirstRun();
    PlaceFile(*Complete(c.version));
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(save->Container().SaveVersion, c.versionAfter);
    EXPECT_EQ(save->GeneralData().SouldUserGroupSet, c.userGroupAfter);
    world.world().SendApplicationPause(true);
    EXPECT_EQ(ReadFile()->SaveVersion, c.versionAfter);
  }
}

// A stored level of 0 counts as lost even though its record is present. The backup holds two
// different numbers, 14 and 15, so a mix-up of the two fields would show.
TEST_F(SaveGameTest, LevelZeroIsTakenFromTheBackup) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_gameData->LevelID = 0;
  c->_gameData->CurrentLevelID = 0;
  c->_levelIdData->LevelID = 14;
  c->_levelIdData->CurrentLevelID = 15;
  PlaceFile(*c);
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(save->GameData().LevelID, 14);
  EXPECT_EQ(save->GameData().CurrentLevelID, 15);
}

// One flipped bit clears the completion mark of an otherwise whole save.
TEST_F(SaveGameTest, AnIncompleteOlderLayoutIsNotUsedButKeptAside) {
  MarkNotFirstRun();
  // Three sources hold different levels here: 30 in the rejected file, 1 in its level backup and 8
  // in max_level. The result therefore tells which one was used: the rebuilt player takes 8.
  Engine::PlayerPrefs::SetInt("max_level", 8);
  auto c = Complete();
  c->_generalData->IsDataTransferred2 = false;
  c->_gameData->LevelID = 30;
  PlaceFile(*c);
  // The bytes are captured before the save game starts, because by the end of the test the save
  // path holds the rebuilt player instead.
  const auto placed = Save::SaveFile::ReadAll();
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(LinesEqualTo("TransferData2"), 1u);
  // There is nothing of the second version to carry over: the records are rebuilt.
  EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
  EXPECT_EQ(save->GameData().LevelID, 8);
  EXPECT_TRUE(save->GeneralData().IsDataTransferred2);

  // The exit save writes the rebuilt player; the file that was there is kept whole beside it.
  Engine::Object::Destroy(save->gameObject());
  tw.Step();
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 8);
  std::ifstream kept(SaveFile::BadFilePath(), std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(kept), {}), placed);
}

// Each kind of bad file has to end the same way: one load report, one repair, the file moved
// aside, and a player whose level comes from max_level, or is 1 where that is not set.
TEST_F(SaveGameTest, AFileThatIsNotASaveIsReportedKeptAsideAndReplaced) {
  // This is well-formed data whose root is the wrong class. Its LevelID of 40 must not reach the
  // player, who gets 2 from max_level.
  auto otherClass = [] {
    auto root = Engine::Nrbf::ClassObject::Make("MF.Save.GameData", "x");
    root->AddPrimitive("LevelID", std::int32_t{40});
    return Engine::Nrbf::Write(Engine::Nrbf::Value(root));
  };
  // The truncated case drops the last 40 bytes of this valid save, so its start is correct and
  // only the end is missing.
  const auto good = Save::SaveFileCodec::Write(*Complete());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int maxLevel;
    int levelAfter;
  };
  const Case cases[] = {
      {"garbage", {0x42, 0x00, 0x13, 0x37}, 5, 5},
      {"an empty file", {}, 1, 1},
      {"a truncated file", std::vector<std::uint8_t>(good.begin(), good.end() - 40), 0, 1},
      {"another class", otherClass(), 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    // The error counts below read the fixture's log, which outlives the inner worlds. Without
    // clearing it, the second case would count the first case's reports too.
    tw.logs().Clear();
    MarkNotFirstRun();
    // A maxLevel of 0 leaves the preference unset, which tests the fallback to level 1.
    if (c.maxLevel) Engine::PlayerPrefs::SetInt("max_level", c.maxLevel);
    PlaceBytes(c.bytes);
    SaveGame* save = StartSaveGame();
    EXPECT_EQ(ErrorsStartingWith("Load\n"), 1u);
    EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
    EXPECT_EQ(save->GameData().LevelID, c.levelAfter);
    EXPECT_EQ(save->PlayerData().Bullets.ToString(), "500");
    EXPECT_TRUE(std::filesystem::exists(SaveFile::BadFilePath()));
    // The bad file was moved and not copied, and the repair itself writes nothing. The save path
    // stays empty until the pause below saves.
    EXPECT_FALSE(SaveFile::Exists());

    world.world().SendApplicationPause(true);
    EXPECT_EQ(ReadFile()->_gameData->LevelID, c.levelAfter);
  }
}

// A load that throws does not discard what it already took from the file. The user group is kept,
// the lost level comes from the backup's 21, and the missing energy record is rebuilt with 5.
TEST_F(SaveGameTest, RecordsReadSoFarSurviveAFailedLoad) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_gameData = nullptr;
  c->_energyData = nullptr;  // needed by the load: the load fails there
  c->_levelIdData->LevelID = 21;
  c->_generalData->UserGroup = Save::UserGroup::Map;
  PlaceFile(*c);
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(ErrorsStartingWith("Load\n"), 1u);
  EXPECT_EQ(save->GameData().LevelID, 21);
  EXPECT_EQ(save->GeneralData().UserGroup, Save::UserGroup::Map);
  // The stored version is 1, for which a load that finishes sets this flag, as SaveVersions shows.
  // Here the load broke off and the flag stays false.
  EXPECT_FALSE(save->GeneralData().SouldUserGroupSet);
  EXPECT_EQ(save->EnergyData().Energy, 5);
}

// The repair is lazy: starting with a missing player record reports nothing, and the first call of
// PlayerData rebuilds and reports it.
TEST_F(SaveGameTest, AMissingRecordIsRebuiltAndReportedOnce) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_playerData = nullptr;
  PlaceFile(*c);
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(ErrorsStartingWith("FixGameData"), 0u);
  Save::PlayerData& first = save->PlayerData();
  EXPECT_EQ(first.Bullets.ToString(), "500");
  EXPECT_EQ(first.Antidotes.ToString(), "5");
  EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
  EXPECT_TRUE(tw.logs().Contains("_playerData: False\n", Engine::LogType::Error));
  // The second call returns the same object, so a reference held from the first stays good and no
  // second report is logged.
  EXPECT_EQ(&save->PlayerData(), &first);
  EXPECT_EQ(ErrorsStartingWith("FixGameData"), 1u);
}

// Two pauses give two saves, and the resume between them gives none. Destroying the object then
// adds no third, because this run has already saved.
TEST_F(SaveGameTest, SavesOnEveryPauseAndOnDisableOnlyWithoutAnEarlierSave) {
  MarkNotFirstRun();
  PlaceFile(*Complete());
  SaveGame* save = StartSaveGame();
  tw.world().SendApplicationPause(true);
  tw.world().SendApplicationPause(false);
  tw.world().SendApplicationPause(true);
  EXPECT_EQ(LinesEqualTo("Save savegame"), 2u);
  EXPECT_TRUE(save->IsAppPaused());
  Engine::Object::Destroy(save->gameObject());
  tw.Step();
  EXPECT_EQ(LinesEqualTo("Save savegame"), 2u);
}

TEST_F(SaveGameTest, ARunThatNeverPausedSavesWhenDisabled) {
  MarkNotFirstRun();
  PlaceFile(*Complete());
  SaveGame* save = StartSaveGame();
  save->GameData().LevelID = 9;
  // Loading a complete file does not save, so the one line counted after the disable belongs to
  // the disable.
  EXPECT_EQ(LinesEqualTo("Save savegame"), 0u);
  save->SetEnabled(false);
  EXPECT_EQ(LinesEqualTo("Save savegame"), 1u);
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 9);
}

// The copy is already marked destroyed when AddComponent returns. The frame after it lets the
// removal finish, to show that the copy's own disable neither saves nor takes the Instance from
// the first.
TEST_F(SaveGameTest, ASecondCopyRemovesItselfWithoutTouchingTheFile) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_gameData->LevelID = 17;
  PlaceFile(*c);
  SaveGame* first = StartSaveGame();
  auto* secondObject = Engine::GameObject::Create("SaveGame (2)");
  secondObject->AddComponent<SaveGame>();
  EXPECT_TRUE(secondObject->IsDestroyed());
  tw.Step();
  EXPECT_EQ(SaveGame::Instance(), first);
  EXPECT_EQ(LinesEqualTo("Save savegame"), 0u);
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 17);
}

TEST_F(SaveGameTest, AnInterruptedSaveLeavesTheOldFileWhole) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_gameData->LevelID = 33;
  c->_starData->Star.assign(3000, 3);  // several pieces long, so the write stops part-way
  PlaceFile(*c);
  // Only the first 100 of these bytes are used, further down, as the remains of a write that was
  // cut off.
  const auto before = Save::SaveFileCodec::Write(*ReadFile());
  SaveGame* save = StartSaveGame();
  save->GameData().LevelID = 34;

  // The probe is told how many bytes are written so far and throws once that reaches 4096. Save
  // catches the exception and logs it, so it does not reach the caller.
  Save::SaveFile::SetWriteProbeForTests([](std::size_t written) {
    if (written >= 4096) throw std::runtime_error("the disk went away");
  });
  save->Save();
  // The probe is shared by all saves and not tied to this object. Left in place, it would also
  // break the exit save below and the tests that follow.
  Save::SaveFile::SetWriteProbeForTests(nullptr);
  EXPECT_EQ(ErrorsStartingWith("Save\n"), 1u);
  EXPECT_TRUE(tw.logs().Contains("ex: the disk went away"));
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 33);
  EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath()));

  // A process that died mid-write leaves a partial temporary file: it changes nothing.
  {
    // The inner block closes the stream, so the partial bytes are on disk before the save is read
    // again.
    std::ofstream partial(SaveFile::TemporaryPath(), std::ios::binary);
    partial.write(reinterpret_cast<const char*>(before.data()), 100);
  }
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 33);

  // The failed save did not count: leaving still writes.
  Engine::Object::Destroy(save->gameObject());
  tw.Step();
  EXPECT_EQ(ReadFile()->_gameData->LevelID, 34);
  // The exit save got past the partial file left at the temporary path and did not leave it
  // behind.
  EXPECT_FALSE(std::filesystem::exists(SaveFile::TemporaryPath()));
}

// With no game data record the level before the repair is reported as NULL, not 0. Both numbers
// then come from the backup, and the stored version 2 is kept although the load failed.
TEST_F(SaveGameTest, AHandMadeFileWithMissingRecordsIsRepairedFromTheBackup) {
  // GeneralData and LevelIdData only: the energy record the load needs is missing.
  MarkNotFirstRun();
  Save::DataContainer c;
  c.SaveVersion = 2;
  c._generalData = std::make_shared<Save::GeneralData>();
  c._generalData->IsDataTransferred2 = true;
  c._levelIdData = std::make_shared<::LevelIdData>();
  c._levelIdData->LevelID = 7;
  c._levelIdData->CurrentLevelID = 9;
  PlaceFile(c);
  SaveGame* save = StartSaveGame();
  EXPECT_EQ(save->GameData().LevelID, 7);
  EXPECT_EQ(save->GameData().CurrentLevelID, 9);
  EXPECT_EQ(save->Container().SaveVersion, 2);
  EXPECT_TRUE(tw.logs().Contains("before_LevelID: NULL\n", Engine::LogType::Error));
  EXPECT_TRUE(tw.logs().Contains("after_LevelID: 7\n", Engine::LogType::Error));
}

// Both reports name every record, in their own orders, from the one list of the container.
std::string FirstErrorStartingWith(LogCapture& logs, const std::string& head) {
  // A match must begin at the first character, so a line that only mentions the head is passed
  // over. When nothing matches, the result is an empty string, which makes the caller's comparison
  // fail instead of crashing.
  for (const auto& line : logs.Lines())
    if (line.type == Engine::LogType::Error && line.text.rfind(head, 0) == 0) return line.text;
  return std::string();
}

// The True and False marks show the records as they were before the repair, so both removed ones
// read False. Level 12 is not 0, so it is the same before and after, and the backup's 1 is not
// used.
TEST_F(SaveGameTest, TheRepairReportNamesEveryRecordInItsOrder) {
  MarkNotFirstRun();
  auto c = Complete();
  c->_playerData = nullptr;
  c->_statsData = nullptr;
  c->_gameData->LevelID = c->_gameData->CurrentLevelID = 12;
  PlaceFile(*c);
  // The start alone logs no repair; asking for the missing player record triggers it.
  StartSaveGame()->PlayerData();
  EXPECT_EQ(FirstErrorStartingWith(tw.logs(), "FixGameData"),
            "FixGameData\n_dataContainer: True\n_gameData: True\n_levelIdData: True\n_levelData: True\n"
            "_playerData: False\n_statsData: False\n_heroData: True\n_dailyData: True\n_settingsData: True\n"
            "_energyData: True\n_tutorialData: True\n_notifData: True\n_generalData: True\n_starData: True\n"
            "_levelIdData_LevelID: 1\n_levelIdData_CurrentLevelID: 1\nbefore_LevelID: 12\n"
            "before_CurrentLevelID: 12\nafter_LevelID: 12\nafter_CurrentLevelID: 12\n");
}

// Nothing could be read, yet the container exists and _levelData is present in it, while the other
// records are absent. The order differs from the repair report: _levelIdData comes last here and
// third there.
TEST_F(SaveGameTest, TheLoadFailureReportNamesEveryRecordInItsOrder) {
  MarkNotFirstRun();
  PlaceBytes({0x01, 0x02, 0x03});
  StartSaveGame();
  const std::string load = FirstErrorStartingWith(tw.logs(), "Load\n");
  // The comparison stops before the exception text, so the decoder's wording can change without
  // breaking this test.
  EXPECT_EQ(load.substr(0, load.find("ex: ")),
            "Load\nFirstTime: 1\n_latestSaveVersion: 1\n_dataContainer: True\nSaveVersion: 0\n_gameData: False\n"
            "_levelData: True\n_playerData: False\n_statsData: False\n_heroData: False\n_dailyData: False\n"
            "_settingsData: False\n_energyData: False\n_tutorialData: False\n_notifData: False\n"
            "_generalData: False\n_starData: False\n_levelIdData: False\n");
}

}  // namespace
}  // namespace MF::Test

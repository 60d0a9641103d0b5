// The records in the save file's format: round trips, streams written by the platform's own
// serializer (Mono), a hand-made stream, and files that are not save files.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "engine/serialization/NrbfEnumForm.h"
#include "engine/serialization/NrbfListForm.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace MF::Test {
namespace {

using Engine::Nrbf::ClassObject;
using Engine::Nrbf::MemberType;
using Engine::Nrbf::PrimitiveArray;
using Engine::Nrbf::Value;
using Save::DataContainer;
using Save::SaveFileCodec;

// Checks that a DataContainer survives the save file's binary format in both directions. Write and
// Read go between a container and bytes, while ToValue and FromValue go between a container and an
// object graph that a test can edit. The tests step in at both levels: at the bytes with a stream
// built by hand and files from Mono, at the graph to shorten, drop or replace members. Sample
// supplies the container for the full round trips, where the bytes of a second Write stand in for
// a field-by-field comparison.
std::filesystem::path TestDir() { return std::filesystem::path(MF_SOURCE_DIR) / "tests" / "Scripts" / "SaveGame"; }

// A file that cannot be opened gives an empty vector instead of an error; the failure then shows
// up in Read, which throws on empty input.
std::vector<std::uint8_t> LoadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A container whose every field, private ones included, differs from its default.
std::shared_ptr<DataContainer> Sample() {
  auto c = DataContainer::MakeNew(3);
  auto& game = *c->_gameData;
  game.LevelID = 42;
  game.CurrentLevelID = 57;
  game.HasStartedPlaying = game.WillRocketBeUsed = game.WillBigRocketBeUsed = game.WillMagnetBeUsed = true;
  auto& player = *c->_playerData;
  player.Bullets = InfNumber(12340.0);
  player.Antidotes = InfNumber(0.25);
  player.RocketAmount = 1;
  player.BigRocketAmount = 2;
  player.MagnetAmount = 4;
  player.MapNumber = 5;
  player.TotalStars = 6;
  player.OpenedZombieChestCount = 7;
  player.ShowPersonalizedAds = false;
  player.PrivacyPolicyAccepted = player.PrivacyPolicyDecided = true;
  auto& stats = *c->_statsData;
  // 39 is the last of the 40 entries, as 10 is the last hero index below, so an array cut short by
  // one on the way would be noticed.
  stats.ZombieKillCount[39] = 8;
  stats.IsZombieEncountered[39] = true;
  // Besides setting the flag, the call fixes the private block count from the list's length, 10;
  // the obstacle call does the same with 6. Assigning the lists directly would leave those counts
  // at their defaults.
  stats.SetBlockSeen(9);
  stats.SetObstacleSeen(5);
  stats.LevelLoseDict = {0, 3};
  stats.LevelWinDict = {0, 1, 1};
  auto& hero = *c->_heroData;
  hero.SelectedHeroIndex = 10;
  hero.HeroLevels[10] = 3;
  c->_dailyData->RewardCollected = true;
  c->_dailyData->LastCollectedTime = 1799999000.5;
  auto& settings = *c->_settingsData;
  // The fractions chosen here, such as 0.125, 0.75 and 123.5, are exact in binary, so a value that
  // comes back changed was altered by the codec and not by rounding.
  settings.SoundLevel = 0.125f;
  settings.MusicLevel = 0.75f;
  settings.IsNotificationsOn = settings.IsHintOn = false;
  settings.IsRated = true;
  auto& energy = *c->_energyData;
  energy.Energy = 2;
  energy.EnergyFillTime = 123.5f;
  energy.CloseTime = 1799990000.25;
  energy.UnlimitedGiftGiven = true;
  energy.FreeEnergyRemainingTime = 99.5;
  auto& tutorial = *c->_tutorialData;
  tutorial.IsHeroTutorialCompleted = tutorial.IsNewHeroTutorialCompleted = true;
  tutorial.IsTutorialCompleted = tutorial.IsGrimletsHeroTutorialCompleted = true;
  c->_notifData->GeneralNotifIds = {1, 2, 3};
  c->_notifData->EnergyNotifIds = {4};
  auto& general = *c->_generalData;
  general.IsDataTransferred = general.IsDataTransferred2 = general.IsUserGroupSet = true;
  general.SouldUserGroupSet = false;
  general.UserGroup = Save::UserGroup::Animation;
  c->_starData->Star = {3, 1, 2};
  c->_levelIdData->LevelID = 41;
  c->_levelIdData->CurrentLevelID = 56;

  // The period per energy unit has no setter: it is set through the graph, as a file sets it.
  Value graph = SaveFileCodec::ToValue(*c);
  // The edit touches the graph and not c, so the container to return is the new one that FromValue
  // builds from it.
  graph.AsObject().Get("_energyData").AsObject().Set("_createTime", Value(std::int32_t{900}));
  return SaveFileCodec::FromValue(graph);
}

TEST(SaveFileCodec, RoundTripKeepsEveryField) {
  const auto sample = Sample();
  // Write, Read and Write again. Equal bytes alone would miss a field that the writer always gave
  // the same fixed value, so the checks further down compare the read container with the values
  // set in Sample.
  const std::vector<std::uint8_t> bytes = SaveFileCodec::Write(*sample);
  const auto read = SaveFileCodec::Read(bytes);
  // The writer is deterministic and writes every field, so equal bytes mean equal containers.
  EXPECT_EQ(SaveFileCodec::Write(*read), bytes);

  EXPECT_EQ(read->SaveVersion, 3);
  EXPECT_EQ(read->_gameData->CurrentLevelID, 57);
  EXPECT_EQ(read->_playerData->Bullets.ToString(), "12.34K");
  EXPECT_EQ(read->_statsData->ZombieKillCount[39], 8);
  EXPECT_EQ(read->_statsData->BlockCount(), 10);
  EXPECT_EQ(read->_statsData->ObstacleCount(), 6);
  EXPECT_EQ(read->_heroData->HeroLevels[10], 3);
  EXPECT_FLOAT_EQ(read->_settingsData->SoundLevel, 0.125f);
  EXPECT_EQ(read->_energyData->CreateTime(), 900);
  EXPECT_DOUBLE_EQ(read->_energyData->CloseTime, 1799990000.25);
  EXPECT_EQ(read->_generalData->UserGroup, Save::UserGroup::Animation);
  EXPECT_EQ(read->_notifData->GeneralNotifIds, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(read->_starData->Star, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(read->_levelIdData->CurrentLevelID, 56);
}

TEST(SaveFileCodec, MissingRecordsStayMissing) {
  // A default container holds no records, unlike one from MakeNew. Two are filled in, one from the
  // middle and the last, so the nulls before and between them must keep their places for these two
  // to land in the right members.
  DataContainer c;
  c._generalData = std::make_shared<Save::GeneralData>();
  c._levelIdData = std::make_shared<::LevelIdData>();
  const auto read = SaveFileCodec::Read(SaveFileCodec::Write(c));
  EXPECT_FALSE(read->_gameData);
  EXPECT_FALSE(read->_playerData);
  EXPECT_FALSE(read->_starData);
  EXPECT_TRUE(read->_generalData);
  EXPECT_TRUE(read->_levelIdData);

  // A null graph is no container at all (not a failure): the load carries an older save over.
  EXPECT_EQ(SaveFileCodec::FromValue(Value()), nullptr);
}

// A little-endian byte builder for hand-made streams.
struct Bytes {
  // The methods append to out and return the builder itself, so a record of the stream can be
  // written as one chain in file order.
  std::vector<std::uint8_t> out;
  Bytes& U8(std::uint8_t v) {
    out.push_back(v);
    return *this;
  }
  Bytes& I32(std::int32_t v) {
    // The value is made unsigned before shifting so that negative ids give their two's complement
    // bytes: -5 becomes FB FF FF FF, and 2 becomes 02 00 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // "LevelID" becomes the byte 7 followed by its seven characters, with no terminator.
  Bytes& Str(const std::string& s) {  // shorter than 128 bytes: a one-byte length
    out.push_back(static_cast<std::uint8_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return *this;
  }
};

// A container holding only GeneralData and LevelIdData, written byte by byte.
std::vector<std::uint8_t> HandMadeStream() {
  const std::string lib = std::string(SaveFileCodec::LibraryName);
  // The two tables run in parallel: entry i of classes is the type of entry i of records. The
  // order also decides which value further down belongs to which member, so both must change
  // together.
  const char* records[] = {"_gameData",   "_playerData",   "_statsData", "_heroData",    "_dailyData", "_settingsData",
                           "_energyData", "_tutorialData", "_notifData", "_generalData", "_starData",  "_levelIdData"};
  const char* classes[] = {"MF.Save.GameData",  "MF.Save.PlayerData",   "MF.Save.StatsData",  "MF.Save.HeroData",
                           "MF.Save.DailyData", "MF.Save.SettingsData", "MF.Save.EnergyData", "MF.Save.TutorialData",
                           "MF.Save.NotifData", "MF.Save.GeneralData",  "MF.Save.StarData",   "LevelIdData"};
  Bytes b;
  b.U8(0).I32(1).I32(-1).I32(1).I32(0);  // header: root 1
  b.U8(12).I32(2).Str(lib);              // library 2
  // A class record with object id 1, the root named in the header. Its 13 members are SaveVersion
  // and the twelve records; all names come first, then all type kinds, then the details of the
  // types.
  b.U8(5).I32(1).Str("MF.Save.DataContainer").I32(13).Str("SaveVersion");
  for (const char* name : records) b.Str(name);
  // Kind 0 is a primitive, for SaveVersion, and kind 4 a class, for the twelve records. The
  // details follow in the same order: 8 for a 32-bit integer, then a class name and library id for
  // each record.
  b.U8(0);
  for (int i = 0; i < 12; ++i) b.U8(4);
  b.U8(8);
  for (const char* name : classes) b.Str(name).I32(2);
  // The library of DataContainer itself, which closes the layout; the member values start right
  // after it.
  b.I32(2);
  b.I32(2);                              // SaveVersion
  for (int i = 0; i < 9; ++i) b.U8(10);  // nine missing records
  // 9 is a reference by id and 10 a null. Objects 3 and 4 are referred to before they appear, so
  // the reader has to resolve ids after the container's own values have been read.
  b.U8(9).I32(3).U8(10).U8(9).I32(4);    // _generalData, no _starData, _levelIdData
  b.U8(5).I32(3).Str("MF.Save.GeneralData").I32(5);
  b.Str("IsDataTransferred").Str("IsDataTransferred2").Str("SouldUserGroupSet").Str("IsUserGroupSet").Str("UserGroup");
  // Four primitives and a class, then their details: 1 is a boolean, four times, followed by the
  // enumeration's class name and its library 2. The last 2 is the library of GeneralData.
  b.U8(0).U8(0).U8(0).U8(0).U8(4).U8(1).U8(1).U8(1).U8(1).Str("MF.Save.UserGroup").I32(2).I32(2);
  // False and true alternate, so a reader that mixes up neighbouring flags fails the checks.
  b.U8(0).U8(1).U8(0).U8(1);
  // The enumeration stands in place as the fifth member value, not behind a reference. It is a
  // class record with the single integer member value__, and its 3 must read as EndOfLevel.
  b.U8(5).I32(-5).Str("MF.Save.UserGroup").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(3);  // inline enum
  // LevelIdData has no namespace in its name, unlike the other records, and the reader must look
  // for it in that form. Its two integers, 7 and 9, follow the layout.
  b.U8(5).I32(4).Str("LevelIdData").I32(2).Str("LevelID").Str("CurrentLevelID").U8(0).U8(0).U8(8).U8(8).I32(2);
  b.I32(7).I32(9);
  // Record 11 ends the stream.
  b.U8(11);
  return b.out;
}

TEST(SaveFileCodec, ReadsAHandMadeStream) {
  const auto c = SaveFileCodec::Read(HandMadeStream());
  EXPECT_EQ(c->SaveVersion, 2);
  EXPECT_FALSE(c->_gameData);
  EXPECT_FALSE(c->_energyData);
  EXPECT_FALSE(c->_starData);
  ASSERT_TRUE(c->_generalData);
  EXPECT_FALSE(c->_generalData->IsDataTransferred);
  EXPECT_TRUE(c->_generalData->IsDataTransferred2);
  EXPECT_FALSE(c->_generalData->SouldUserGroupSet);
  EXPECT_TRUE(c->_generalData->IsUserGroupSet);
  EXPECT_EQ(c->_generalData->UserGroup, Save::UserGroup::EndOfLevel);
  ASSERT_TRUE(c->_levelIdData);
  EXPECT_EQ(c->_levelIdData->LevelID, 7);
  EXPECT_EQ(c->_levelIdData->CurrentLevelID, 9);
}

// What DataContainer.Sample() of mono/SaveGameMono.cs holds.
void ExpectMonoSample(const DataContainer& c) {
  EXPECT_EQ(c.SaveVersion, 1);
  EXPECT_EQ(c._gameData->LevelID, 42);
  EXPECT_EQ(c._gameData->CurrentLevelID, 57);
  EXPECT_TRUE(c._gameData->WillMagnetBeUsed);
  // The stored pair is compared, not the displayed text, so a value that was normalised
  // differently but prints alike would still be caught.
  EXPECT_DOUBLE_EQ(c._playerData->Bullets.SavedExponent(), 4);
  EXPECT_DOUBLE_EQ(c._playerData->Bullets.SavedPrecision(), 1.25);
  EXPECT_DOUBLE_EQ(c._playerData->Antidotes.SavedPrecision(), 3.5);
  EXPECT_EQ(c._playerData->TotalStars, 17);
  EXPECT_TRUE(c._playerData->PrivacyPolicyDecided);
  EXPECT_EQ(c._statsData->ZombieKillCount.size(), 40u);
  EXPECT_EQ(c._statsData->ZombieKillCount[3], 9);
  EXPECT_TRUE(c._statsData->IsZombieEncountered[3]);
  EXPECT_TRUE(c._statsData->IsBlockSeen[6]);
  EXPECT_EQ(c._statsData->IsBlockSeen.size(), 10u);  // the list's spare capacity is not read
  EXPECT_EQ(c._statsData->LevelWinDict, (std::vector<int>{0, 1, 2, 1}));
  EXPECT_TRUE(c._statsData->LevelLoseDict.empty());
  EXPECT_EQ(c._statsData->BlockCount(), 10);
  EXPECT_EQ(c._heroData->SelectedHeroIndex, 2);
  EXPECT_EQ(c._heroData->HeroLevels, (std::vector<int>{4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(c._dailyData->LastCollectedTime, 1799999000.5);
  EXPECT_FLOAT_EQ(c._settingsData->SoundLevel, 0.25f);
  EXPECT_FALSE(c._settingsData->IsHintOn);
  EXPECT_EQ(c._energyData->Energy, 3);
  EXPECT_FLOAT_EQ(c._energyData->EnergyFillTime, 600);
  EXPECT_DOUBLE_EQ(c._energyData->FreeEnergyRemainingTime, 7200);
  EXPECT_EQ(c._energyData->CreateTime(), 900);
  EXPECT_TRUE(c._tutorialData->IsTutorialCompleted);
  EXPECT_EQ(c._notifData->EnergyNotifIds, (std::vector<int>{11}));
  EXPECT_TRUE(c._generalData->IsDataTransferred2);
  EXPECT_EQ(c._generalData->UserGroup, Save::UserGroup::EndOfLevel);
  EXPECT_EQ(c._starData->Star, (std::vector<int>{3, 2, 3}));
  EXPECT_FALSE(c._levelIdData);
}

TEST(SaveFileCodec, ReadsWhatMonoWrites) {
  // Both fixtures hold the same data in different forms. The direct reader gives no answer for the
  // untyped one, so Read has to fall back on the general reader there.
  for (const char* fixture : {"mono_save.bin", "mono_save_untyped.bin"}) {
    SCOPED_TRACE(fixture);
    ExpectMonoSample(*SaveFileCodec::Read(LoadBytes(TestDir() / "fixtures" / fixture)));
  }
}

// Mono reads the file this game writes and writes it back in its own way; that file loads again.
TEST(SaveFileCodec, MonoReadsWhatTheGameWrites) {
  // The shell returns zero only when both the runtime and the compiler are found; otherwise the
  // test is skipped, not failed.
  if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Mono is not installed";
  // The process id keeps test runs that go on at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("mf-save-mono-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The compiler names the assembly after its output file, and Mono's serializer looks for the
  // saved classes in the assembly named in the stream, so this file name is part of the test.
  const auto exe = dir / "Assembly-CSharp.exe";
  const std::string compile =
      "mcs -nowarn:414 -out:" + exe.string() + " " + (TestDir() / "mono" / "SaveGameMono.cs").string() + " >/dev/null";
  ASSERT_EQ(std::system(compile.c_str()), 0);

  const auto sample = Sample();
  {
    const auto bytes = SaveFileCodec::Write(*sample);
    // The stream is a temporary that is closed at the end of the statement, so the whole file is
    // on disk before Mono opens it.
    std::ofstream(dir / "ours.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string echo = "mono " + exe.string() + " echo " + (dir / "ours.bin").string() + " " +
                           (dir / "theirs.bin").string() + " > " + (dir / "summary.txt").string();
  ASSERT_EQ(std::system(echo.c_str()), 0);
  std::ifstream summaryFile(dir / "summary.txt");
  std::string summary((std::istreambuf_iterator<char>(summaryFile)), {});
  // The trailing space keeps a longer number such as 421 from matching.
  EXPECT_NE(summary.find("LevelID=42 "), std::string::npos) << summary;
  EXPECT_NE(summary.find("CreateTime=900 Group=Animation Stars=3,1,2"), std::string::npos) << summary;

  // Mono may lay out the same data in other bytes, so its file is not compared directly: both
  // containers go through Write, and those results must match.
  const auto back = SaveFileCodec::Read(LoadBytes(dir / "theirs.bin"));
  EXPECT_EQ(SaveFileCodec::Write(*back), SaveFileCodec::Write(*sample));
  std::filesystem::remove_all(dir);
}

TEST(SaveFileCodec, ShortArraysArePaddedAndAbsentMembersKeepDefaults) {
  Value graph = SaveFileCodec::ToValue(*DataContainer::MakeNew(1));
  // Get and AsObject give references into the graph, so the edits below change what is written
  // later on.
  ClassObject& stats = graph.AsObject().Get("_statsData").AsObject();
  // Two entries where 40 belong: the read keeps 5 and 6 at the front and takes the other 38 from
  // the defaults, which are zero.
  stats.Set("ZombieKillCount", Value(PrimitiveArray::Of<std::int32_t>({5, 6})));
  stats.Set("IsZombieEncountered", Value(PrimitiveArray::Of<bool>({false, true})));
  stats.Set("IsBlockSeen", Value());  // a null list reads as the default list
  ClassObject& hero = graph.AsObject().Get("_heroData").AsObject();
  // With no entries at all, the whole array comes from the default hero levels.
  hero.Set("HeroLevels", Value(PrimitiveArray::Of<std::int32_t>({})));
  ClassObject& game = graph.AsObject().Get("_gameData").AsObject();
  game.Members().erase(game.Members().begin());  // no LevelID
  // A member that the reader does not know must be passed over without an error, while the erased
  // LevelID falls back to its default of 1.
  game.AddPrimitive("FutureField", std::int32_t{1});

  // The edited graph is turned into bytes and read from there, so the odd lengths and members have
  // to pass through the file format too and not just through FromValue.
  const auto c = SaveFileCodec::Read(Engine::Nrbf::Write(graph));
  std::vector<int> kills(40, 0);
  kills[0] = 5;
  kills[1] = 6;
  EXPECT_EQ(c->_statsData->ZombieKillCount, kills);
  std::vector<bool> met(40, false);
  met[1] = true;
  EXPECT_EQ(c->_statsData->IsZombieEncountered, met);
  EXPECT_EQ(c->_statsData->IsBlockSeen, Save::StatsData().IsBlockSeen);
  EXPECT_EQ(c->_heroData->HeroLevels, Save::HeroData::DefaultHeroLevels());
  EXPECT_EQ(c->_gameData->LevelID, 1);
}

TEST(SaveFileCodec, RejectsWhatIsNotASaveFile) {
  using Mutation = void (*)(Value&);
  struct Case {
    const char* name;
    Mutation mutate;
  };
  const Case cases[] = {
      {"a record of another class",
       [](Value& g) { g.AsObject().Set("_gameData", Value(ClassObject::Make("MF.Save.HeroData", "x"))); }},
      {"an int member holding a double",
       [](Value& g) { g.AsObject().Get("_gameData").AsObject().Set("LevelID", Value(1.0)); }},
      {"a list member holding an array",
       [](Value& g) {
         // Star is saved as a list object, so a bare array is refused even though its elements are
         // of the right kind. HeroLevels below is an array by nature, and there the element kind
         // is what is wrong.
         g.AsObject().Get("_starData").AsObject().Set("Star", Value(PrimitiveArray::Of<std::int32_t>({1})));
       }},
      {"an array of another element kind",
       [](Value& g) {
         g.AsObject().Get("_heroData").AsObject().Set("HeroLevels", Value(PrimitiveArray::Of<double>({1})));
       }},
      {"a balance of another class",
       [](Value& g) {
         // The members carry the names a balance has, which leaves the class name as the reason
         // for the refusal.
         auto other = ClassObject::Make("MF.Other", "x");
         other->AddPrimitive("_exponent", 0.0).AddPrimitive("_precision", 1.0);
         g.AsObject().Get("_playerData").AsObject().Set("Bullets", Value(other));
       }},
      {"an enumeration of another class",
       [](Value& g) {
         g.AsObject()
             .Get("_generalData")
             .AsObject()
             .Set("UserGroup", Value(Engine::Nrbf::MakeEnum("MF.Save.Other", "x", 1)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so that one mutation cannot be the cause of another case's
    // exception.
    Value graph = SaveFileCodec::ToValue(*DataContainer::MakeNew(1));
    c.mutate(graph);
    EXPECT_THROW(SaveFileCodec::FromValue(graph), Save::SaveFileCodecError);
  }

  // A well-formed stream from the right library, but its root is a single record where the
  // container belongs; the class of the root must be checked as well.
  auto other = ClassObject::Make("MF.Save.GameData", std::string(SaveFileCodec::LibraryName));
  other->AddPrimitive("LevelID", std::int32_t{3});
  EXPECT_THROW(SaveFileCodec::Read(Engine::Nrbf::Write(Value(other))), Save::SaveFileCodecError);

  const std::vector<std::uint8_t> good = SaveFileCodec::Write(*DataContainer::MakeNew(1));
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // Broken bytes can fail in the format's reader or in the codec, with different exception types,
  // so these checks accept any exception.
  EXPECT_ANY_THROW(SaveFileCodec::Read(truncated));
  EXPECT_ANY_THROW(SaveFileCodec::Read(std::vector<std::uint8_t>{}));
  EXPECT_ANY_THROW(SaveFileCodec::Read(std::vector<std::uint8_t>{'{', '"', 'a', '"', '}'}));
}

}  // namespace
}  // namespace MF::Test

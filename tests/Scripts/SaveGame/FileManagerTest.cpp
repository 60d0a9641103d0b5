// The second version's record files: the scramble, the engine-like JSON reader (present members
// overwrite, absent ones keep defaults, wrong ones are skipped), and files that are not records.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Scripts/SaveGame/FileManager.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Save::FileManager;
using Save::LegacyFileError;

// Writes a record file whose JSON text is given, scrambled as the second version stored it.
void PlaceLegacyText(const std::string& filename, const std::string& text) {
  // Encrypt gives one byte for each character. The file is opened in binary mode because a
  // scrambled byte may equal a line ending, which text mode could translate. Truncating lets a
  // test reuse one name for several cases.
  const std::vector<std::uint8_t> bytes = FileManager::Encrypt(text);
  std::ofstream out(FileManager::DataPath() + "/" + filename, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stores the bytes just as given, for files that are damaged or were never scrambled.
void PlaceBytes(const std::string& filename, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(FileManager::DataPath() + "/" + filename, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> FileBytes(const std::string& filename) {
  // Reads through the stream buffer, which skips no whitespace. A file that cannot be opened gives
  // an empty vector.
  std::ifstream in(FileManager::DataPath() + "/" + filename, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The JSON a record is written as, for comparing whole records.
template <class T>
std::string JsonOf(const T& record) {
  // Records are compared as text through the field visitor, so a field the visitor does not reach
  // is not compared either.
  Save::LegacyJson::Writer writer;
  Save::LegacyJson::VisitFields(writer, record);
  return writer.Object().dump();
}

// For tests that touch files. The scramble tests below work on strings and bytes alone and need no
// world.
class FileManagerTest : public ::testing::Test {
 protected:
  TestWorld tw;
};

// The scramble is an XOR, so applying it twice gives the text back. The result must also stay
// within 0x7F, because the ASCII step would turn anything higher into a question mark and lose it.
TEST(FileManagerScramble, EveryAsciiValueRoundTripsAndStaysAscii) {
  std::string text;
  for (int unit = 0; unit <= 0x7F; ++unit) text.push_back(static_cast<char>(unit));
  text += text;  // twice, so that a position-dependent fault shows too

  const std::string scrambled = FileManager::XOREncryptDecrypt(text);
  ASSERT_EQ(scrambled.size(), text.size());
  EXPECT_NE(scrambled, text);
  EXPECT_EQ(FileManager::XOREncryptDecrypt(scrambled), text);

  const std::vector<std::uint8_t> bytes = FileManager::Encrypt(text);
  ASSERT_EQ(bytes.size(), text.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_LE(bytes[i], 0x7F) << "unit " << i;
  EXPECT_EQ(FileManager::Decrypt(bytes), text);
}

TEST(FileManagerScramble, UnitsOutsideAsciiBecomeQuestionMarks) {
  // As the platform's ASCII encoding stores and reads them.
  EXPECT_EQ(FileManager::Encrypt("\xC3"), std::vector<std::uint8_t>{'?'});
  // The question mark replaces a bad unit on the file's side of the scramble: after it when
  // writing, which is why the stored byte is a plain '?', and before it when reading, which is why
  // the result here is an unscrambled '?'.
  EXPECT_EQ(FileManager::Decrypt(std::vector<std::uint8_t>{0xFF}), FileManager::XOREncryptDecrypt("?"));
}

// Each record gets some values that differ from its defaults, then goes to disk and back. The
// fractions used, such as .25, .5 and 2.5, are exact in binary, so the times and numbers can be
// compared for equality.
TEST_F(FileManagerTest, EveryRecordRoundTripsThroughItsScrambledFile) {
  Save::GameData game;
  game.LevelID = 41;
  game.CurrentLevelID = 44;
  game.WillMagnetBeUsed = true;
  Save::PlayerData player;
  player.Bullets = InfNumber(12345.0);
  player.Antidotes = InfNumber::FromSaved(30, 2.5);
  player.MapNumber = 3;
  player.PrivacyPolicyDecided = true;
  Save::StatsData stats;
  stats.ZombieKillCount[39] = 7;
  stats.IsZombieEncountered[39] = true;
  stats.IsBlockSeen[9] = true;
  stats.LevelLoseDict = {0, 4, 2};
  stats.LevelWinDict = {0, 1};
  Save::HeroData heroes;
  heroes.SelectedHeroIndex = 4;
  heroes.HeroLevels[4] = 9;
  Save::DailyData daily;
  daily.RewardCollected = true;
  daily.LastCollectedTime = 1798761600.25;
  Save::SettingsData settings;
  settings.SoundLevel = 0.3f;
  settings.IsHintOn = false;
  Save::EnergyData energy;
  energy.Energy = 2;
  energy.EnergyFillTime = 612.5f;
  energy.CloseTime = 1798761600.5;
  energy.FreeEnergyRemainingTime = 7200;
  Save::TutorialData tutorial;
  tutorial.IsGrimletsHeroTutorialCompleted = true;
  Save::NotifData notif;
  notif.GeneralNotifIds = {3, 4};
  notif.EnergyNotifIds = {9};
  Save::GeneralData general;
  general.IsUserGroupSet = true;
  general.UserGroup = Save::UserGroup::EndOfLevel;
  Save::StarData stars;
  stars.Star = {3, 2, 1};
  ::LevelIdData backup;
  backup.LevelID = 40;
  backup.CurrentLevelID = 44;
  Save::OldStatsData oldStats;
  oldStats.IsBlockSeen.Set(Factory::BlockMakeType::Stone, true);
  oldStats.LevelLoseDict.Set(5, 8);

  // Saves one record, looks at the raw file, loads it and compares. The record type is taken from
  // the argument, so one lambda serves all of them. A failed ASSERT leaves only this lambda, and
  // the remaining records are still checked.
  auto check = [](const auto& record, const char* file) {
    using Record = std::remove_cvref_t<decltype(record)>;
    SCOPED_TRACE(file);
    FileManager::Save(file, record);
    EXPECT_TRUE(FileManager::FileExists(file));
    const auto bytes = FileBytes(file);
    const std::string onDisk(bytes.begin(), bytes.end());
    // A record is a JSON object, so an unscrambled file would contain an opening brace.
    EXPECT_EQ(onDisk.find('{'), std::string::npos) << "the file is not scrambled";
    const auto loaded = FileManager::Load<Record>(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(JsonOf(*loaded), JsonOf(record));
    // Guards against an empty success: if the loaded record equalled a fresh one, the comparison
    // above would prove nothing about reading.
    EXPECT_NE(JsonOf(*loaded), JsonOf(Record{}));
  };
  check(game, Save::SaveGame::GameDataKey);
  check(player, Save::SaveGame::PlayerDataKey);
  check(stats, Save::SaveGame::StatsDataKey);
  check(heroes, Save::SaveGame::HeroDataKey);
  check(daily, Save::SaveGame::DailyDataKey);
  check(settings, Save::SaveGame::SettingsDataKey);
  check(energy, Save::SaveGame::EnergyDataKey);
  check(tutorial, Save::SaveGame::TutorialDataKey);
  check(notif, Save::SaveGame::NotifDataKey);
  check(general, Save::SaveGame::GeneralDataKey);
  check(stars, Save::SaveGame::StarDataKey);
  check(backup, Save::SaveGame::LevelIdDataKey);
  check(oldStats, "old-stats");

  // A few fields by name, so that a field missing from both directions shows as well.
  const auto player2 = FileManager::Load<Save::PlayerData>(Save::SaveGame::PlayerDataKey);
  // A big number is stored as a power of ten and a factor, and the two halves are checked
  // separately for the one built from them.
  EXPECT_TRUE(player2->Bullets == 12345);
  EXPECT_EQ(player2->Antidotes.SavedExponent(), 30);
  EXPECT_EQ(player2->Antidotes.SavedPrecision(), 2.5);
  EXPECT_EQ(player2->MapNumber, 3);
  const auto energy2 = FileManager::Load<Save::EnergyData>(Save::SaveGame::EnergyDataKey);
  EXPECT_EQ(energy2->CloseTime, 1798761600.5);
  EXPECT_FLOAT_EQ(energy2->EnergyFillTime, 612.5f);
  const auto general2 = FileManager::Load<Save::GeneralData>(Save::SaveGame::GeneralDataKey);
  EXPECT_EQ(general2->UserGroup, Save::UserGroup::EndOfLevel);
}

TEST_F(FileManagerTest, ASecondVersionFileIsReadFieldByField) {
  // The engine's JSON as the second version wrote it, with members in another order, one the
  // record does not have, and none for the fields it keeps at their defaults.
  PlaceLegacyText("p", R"({"TotalStars":17,"Bullets":{"_exponent":3.0,"_precision":1.25},"Unknown":[1,2],)"
                       R"("RocketAmount":0,"ShowPersonalizedAds":false})");
  const auto player = FileManager::Load<Save::PlayerData>("p");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->TotalStars, 17);
  // An exponent of 3 and a precision of 1.25 mean 1.25 * 1000.
  EXPECT_TRUE(player->Bullets == 1250);
  // A zero that is present is a value like any other and does not count as absent.
  EXPECT_EQ(player->RocketAmount, 0);
  EXPECT_FALSE(player->ShowPersonalizedAds);
  // This count and the antidotes are not in the text, so they show the record's defaults.
  EXPECT_EQ(player->BigRocketAmount, 3);
  EXPECT_TRUE(player->Antidotes == 5);
}

// A member of the wrong type or out of range costs only itself: the load still succeeds, the
// member keeps its default and its neighbours are read.
TEST_F(FileManagerTest, MembersThatDoNotFitAreSkippedOneByOne) {
  struct Case {
    const char* name;
    const char* json;
    std::string expected;  // the record's JSON after the read, or "" for all defaults
  };
  // Builds the expected record from three fields, leaves the rest at their defaults, and writes it
  // out the way the loaded one is written.
  auto game = [](int level, int current, bool started) {
    Save::GameData g;
    g.LevelID = level;
    g.CurrentLevelID = current;
    g.HasStartedPlaying = started;
    return JsonOf(g);
  };
  // Nothing is converted to make it fit. The string "7" is not a number and 1 is not true.
  // 4294967296 is 2^32, which cut to 32 bits would give 0, and -2147483649 is one below the
  // smallest int. Of the fractions, 3.0 is taken because it is whole, while 3.5 is neither rounded
  // nor cut.
  const Case cases[] = {
      {"empty object", "{}", game(1, 1, false)},
      {"wrong types", R"({"LevelID":"7","CurrentLevelID":9,"HasStartedPlaying":1})", game(1, 9, false)},
      {"null member", R"({"LevelID":null,"HasStartedPlaying":true})", game(1, 1, true)},
      {"beyond int", R"({"LevelID":4294967296,"CurrentLevelID":-2147483649})", game(1, 1, false)},
      {"a fraction", R"({"LevelID":3.5,"CurrentLevelID":3.0})", game(1, 3, false)},
      {"an object", R"({"LevelID":{"LevelID":5},"CurrentLevelID":[5]})", game(1, 1, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceLegacyText("g", c.json);
    const auto loaded = FileManager::Load<Save::GameData>("g");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(JsonOf(*loaded), c.expected);
  }

  // The other shapes a member can have.
  PlaceLegacyText("s", R"({"SoundLevel":1e300,"MusicLevel":1,"IsRated":"true"})");
  const auto settings = FileManager::Load<Save::SettingsData>("s");
  // 1e300 is a valid double but too large for a float, so the default of 0.5 stays. The integer 1
  // below is accepted as a float.
  EXPECT_FLOAT_EQ(settings->SoundLevel, 0.5f);
  EXPECT_FLOAT_EQ(settings->MusicLevel, 1.0f);
  EXPECT_FALSE(settings->IsRated);

  PlaceLegacyText("h", R"({"SelectedHeroIndex":2,"HeroLevels":[1,"2",3]})");
  const auto heroes = FileManager::Load<Save::HeroData>("h");
  EXPECT_EQ(heroes->SelectedHeroIndex, 2);
  // An array is taken whole or not at all: one string among the numbers keeps all the default
  // levels, while the index beside it is still read.
  EXPECT_EQ(heroes->HeroLevels, Save::HeroData::DefaultHeroLevels());

  PlaceLegacyText("pl", R"({"Bullets":{"_exponent":4},"Antidotes":7})");
  const auto player = FileManager::Load<Save::PlayerData>("pl");
  EXPECT_EQ(player->Bullets.SavedExponent(), 4);  // only the half that is there
  // The factor stays at its default of 5 under the new exponent 4, so the number now stands for
  // 50000. The antidotes, given as a bare number instead of an object, keep their default.
  EXPECT_EQ(player->Bullets.SavedPrecision(), 5);
  EXPECT_TRUE(player->Antidotes == 5);

  PlaceLegacyText("ge", R"({"UserGroup":9,"IsUserGroupSet":true})");
  // The number 9 names no user group and gives the default, while 2, in the next file, is a known
  // one.
  EXPECT_EQ(FileManager::Load<Save::GeneralData>("ge")->UserGroup, Save::UserGroup::Default);
  PlaceLegacyText("ge", R"({"UserGroup":2})");
  EXPECT_EQ(FileManager::Load<Save::GeneralData>("ge")->UserGroup, Save::UserGroup::Map);

  // A map is taken only from two arrays of equal length that fit.
  PlaceLegacyText("o", R"({"LevelLoseDict":{"m_keys":[1,2,3],"m_values":[4,5]},)"
                       R"("LevelWinDict":{"m_keys":[1,2,1],"m_values":[5,6,7]},)"
                       R"("IsBlockSeen":{"m_keys":[4],"m_values":[1]},"IsObstacleSeen":{"m_values":[true]}})");
  const auto old = FileManager::Load<Save::OldStatsData>("o");
  // Three keys against two values: the whole map is refused instead of pairing up the first two.
  EXPECT_EQ(old->LevelLoseDict.Count(), 0u);
  // Key 1 occurs twice. It keeps its first place but takes the later value, so 5 is replaced by 7
  // and the order is 7, 6.
  EXPECT_EQ(old->LevelWinDict.Values(), (std::vector<int>{7, 6}));
  // The value 1 is not a boolean, so this map keeps its defaults. So does the next one, which has
  // values but no keys, and its five default entries remain.
  EXPECT_EQ(old->IsBlockSeen.Values(), Save::OldStatsData::DefaultBlockSeen().Values());
  EXPECT_EQ(old->IsObstacleSeen.Count(), 5u);
}

// Two outcomes to keep apart: null means there is no file of that name, and a folder counts as
// none, while LegacyFileError means a file is there but holds no record.
TEST_F(FileManagerTest, AFileThatIsNotARecordFailsAndAMissingOneIsNothing) {
  EXPECT_FALSE(FileManager::FileExists("none"));
  EXPECT_EQ(FileManager::Load<Save::GameData>("none"), nullptr);
  std::filesystem::create_directories(FileManager::DataPath() + "/folder");
  EXPECT_EQ(FileManager::Load<Save::GameData>("folder"), nullptr);

  const std::string good = R"({"LevelID":12})";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> truncated = FileManager::Encrypt(good);
  // Bytes and characters match one to one, so dropping the last byte removes the closing brace.
  truncated.pop_back();
  // Some of these are not JSON once unscrambled. The array and the number are valid JSON but not
  // objects, and the two objects leave text after the first. The deep nesting has to end in an
  // exception too, not in an exhausted stack. The last file is one byte over the limit, and each
  // of its bytes unscrambles to a space.
  const Case cases[] = {
      {"an empty file", {}},
      {"plain text, not scrambled", std::vector<std::uint8_t>(good.begin(), good.end())},
      {"truncated", truncated},
      {"bytes above ASCII", {0xFF, 0xFE, 0x80, 0x81}},
      {"an array", FileManager::Encrypt("[1,2,3]")},
      {"a number", FileManager::Encrypt("12")},
      {"nested far too deep", FileManager::Encrypt(std::string(200000, '[') + std::string(200000, ']'))},
      {"two objects", FileManager::Encrypt(good + good)},
      {"too long",
       std::vector<std::uint8_t>(FileManager::MaxFileSize + 1, static_cast<std::uint8_t>(' ' ^ FileManager::XorKey))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceBytes("bad", c.bytes);
    EXPECT_TRUE(FileManager::FileExists("bad"));
    EXPECT_THROW(FileManager::Load<Save::GameData>("bad"), LegacyFileError);
  }
}

// A record name must be a plain file name. An empty name, the dot names and anything with a
// separator are refused for saving and loading alike. The error is invalid_argument and not
// LegacyFileError, since the fault lies with the caller and not with a file.
TEST_F(FileManagerTest, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"", ".", "..", "../outside", "a/b"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(FileManager::Save(name, Save::GameData{}), std::invalid_argument);
    EXPECT_THROW(FileManager::Load<Save::GameData>(name), std::invalid_argument);
  }
  // The exception alone would not show that Save wrote nothing before throwing, so the disk is
  // checked as well.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(tw.dataDir()) / "outside"));
}

}  // namespace
}  // namespace MF::Test

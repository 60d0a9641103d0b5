/*
 * Checks the configuration loader against the shipped assets and against damaged variants of them.
 * The first test loads the whole folder and compares it with what the game relies on. The fixture
 * copies that folder, edits one file and reads the error, while the number tests hand changed text
 * to the loader in memory. A refused asset must raise a ConfigurationError that names the file
 * and, where one is at fault, the field.
 */
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Scripts/Configuration/ConfigurationAssets.h"

namespace MF::Configuration {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kShippedConfig = std::string(MF_SOURCE_DIR) + "/content/Config";

// The shipped set is what the game plays with, so it is checked against what the game expects.
TEST(ShippedConfiguration, LoadsAndFitsTheGame) {
  const ConfigurationSet set = ConfigurationAssets::LoadAll(kShippedConfig);

  // Stops the test on a wrong size, because the loop below indexes all sixteen entries. A zombie's
  // id must equal its position in the list.
  ASSERT_EQ(set.Vazuvadavor->Zombies.size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(set.Vazuvadavor->Zombies[i].ZombieId, static_cast<int>(i));
  EXPECT_EQ(set.Vazuvadavor->Items.size(), 5u);
  EXPECT_EQ(set.Vazuvadavor->Boosts.size(), 5u);

  const auto& heroes = set.Hero->Heroes;
  ASSERT_GE(heroes.size(), 1u);
  ASSERT_LE(heroes.size(), 5u);  // the hero templates that exist
  EXPECT_EQ(heroes[0].UnlockLevel, 1);
  // Both the unlock level and the cost at level 1 must rise strictly from one hero to the next;
  // equal neighbours fail.
  for (size_t i = 1; i < heroes.size(); ++i) {
    EXPECT_GT(heroes[i].UnlockLevel, heroes[i - 1].UnlockLevel);
    EXPECT_GT(heroes[i].GetHeroCost(1), heroes[i - 1].GetHeroCost(1));
  }

  EXPECT_GE(set.Misc->LastLevel, 60);
  EXPECT_EQ(set.Misc->StarGoldValues.size(), 3u);

  // Chain lengths: 4 plain pop, 6 rocket, 8 two-way rocket, 10 magnet.
  const CriticalDamage& d = set.CriticalDamage->CriticalDamageInfo;
  // A threshold belongs to the band it opens. A chain of 6 must be at or above the first and below
  // the second, and 8 at or above the second and below the third, so moving a threshold may change
  // what a chain length yields.
  EXPECT_LT(4, d.CriticalDamageTreshold1);
  EXPECT_TRUE(6 >= d.CriticalDamageTreshold1 && 6 < d.CriticalDamageTreshold2);
  EXPECT_TRUE(8 >= d.CriticalDamageTreshold2 && 8 < d.CriticalDamageTreshold3);
  EXPECT_GE(10, d.CriticalDamageTreshold3);

  EXPECT_EQ(set.Arena->PraiseTextTresholds.back(), 49);  // the longest chain a 7x7 board holds
  ASSERT_GE(set.ChestReward->ChestRewards.size(), 4u);
  EXPECT_EQ(set.ChestReward->ChestRewards[3].Type, ChestRewardTypes::Energy);
  EXPECT_EQ(set.ChestReward->ChestRewards[0].Sprites.size(), 3u);  // rocket, two-way rocket, magnet
  EXPECT_EQ(set.DailyReward->Rewards.size(), 5u);
  EXPECT_FALSE(set.Scene->MenuSceneName.empty());
}

// A copy of the shipped folder in which one asset is edited.
class BrokenConfiguration : public ::testing::Test {
 protected:
  // Tests also call this by hand to get a fresh copy, which is why the old folder is removed
  // first. The process id and the test name in the path keep test processes running at the same
  // time out of each other's files.
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("mf-config-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    for (const auto& e : fs::directory_iterator(kShippedConfig)) fs::copy_file(e.path(), _dir / e.path().filename());
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Parses the asset, applies the change and writes it back, so the file stays valid JSON and only
  // its content is wrong. Broken syntax needs `WriteRaw`.
  void Edit(const std::string& asset, const std::function<void(json&)>& change) {
    const fs::path file = _dir / (asset + ".json");
    json j = json::parse(std::ifstream(file));
    change(j);
    std::ofstream(file) << j.dump(2);
  }
  void WriteRaw(const std::string& asset, const std::string& text) { std::ofstream(_dir / (asset + ".json")) << text; }

  // The error message LoadAll throws, or "" when it loads.
  std::string LoadError() {
    // Only a ConfigurationError is turned into text; any other exception escapes and fails the
    // test. When the load succeeds, the empty result contains none of the expected messages, so
    // the checks on it fail too.
    try {
      ConfigurationAssets::LoadAll(_dir.string());
    } catch (const ConfigurationError& e) {
      return e.what();
    }
    return "";
  }

  fs::path _dir;
};

TEST_F(BrokenConfiguration, EachFaultNamesTheFileAndTheField) {
  // `field` is the part of the message that must appear: the path to the value, in some cases with
  // the reason after it.
  struct Case {
    const char* name;
    const char* asset;
    std::function<void(json&)> change;
    const char* field;
  };
  const Case cases[] = {
      {"missing field", "HeroConfiguration", [](json& j) { j["Heroes"][2].erase("BaseHealth"); },
       "Heroes[2].BaseHealth: missing field"},
      {"wrong type", "MiscConfiguration", [](json& j) { j["LastLevel"] = "sixty"; },
       "LastLevel: expected a whole number"},
      {"fraction for an int", "DailyRewardConfiguration", [](json& j) { j["RewardCount"] = 2.5; },
       "RewardCount: expected a whole number"},
      {"misspelt field", "CriticalDamageConfiguration",
       [](json& j) { j["CriticalDamageInfo"]["CriticalDamageThreshold1"] = 5; },
       "CriticalDamageInfo.CriticalDamageThreshold1: unknown field"},
      {"unknown enum name", "ChestRewardConfiguration", [](json& j) { j["ChestRewards"][1]["Type"] = "Gold"; },
       "ChestRewards[1].Type: unknown value"},
      {"zombie id off by one", "VazuvadavorConfiguration", [](json& j) { j["Zombies"][4]["ZombieId"] = 5; },
       "Zombies[4].ZombieId"},
      {"colour twice", "VazuvadavorConfiguration", [](json& j) { j["Items"][1]["BlockType"] = 1; },
       "Items[1].BlockType: appears twice"},
      {"hero index", "HeroConfiguration", [](json& j) { j["Heroes"][1]["HeroIndex"] = 0; }, "Heroes[1].HeroIndex"},
      {"map gap", "MapConfiguration", [](json& j) { j["Maps"][1]["LevelRangeMin"] = 17; }, "Maps: level 16"},
      {"energy row", "ChestRewardConfiguration", [](json& j) { j["ChestRewards"][3]["Type"] = "Bullet"; },
       "ChestRewards[3].Type"},
      {"bands out of order", "CriticalDamageConfiguration",
       [](json& j) { j["CriticalDamageInfo"]["CriticalDamageTreshold2"] = 5; },
       "CriticalDamageTreshold2: must be above"},
      {"praise arrays", "ArenaConfiguration", [](json& j) { j["PraiseTextTresholds"].erase(0); },
       "PraiseTextTresholds"},
      {"font pairs", "MiscConfiguration", [](json& j) { j["FontMaterialRU"].erase(0); }, "FontMaterialRU"},
      {"two stars only", "MiscConfiguration",
       [](json& j) {
         // Two numbers in braces become a JSON array of two, one fewer than the three star values
         // needed.
         j["StarGoldValues"] = {10, 20};
       },
       "StarGoldValues"},
  };
  for (const Case& c : cases) {
    // Starts each case from an unedited copy. Without this the edits would pile up, and an earlier
    // fault could be reported in place of the one under test.
    SetUp();
    Edit(c.asset, c.change);
    const std::string error = LoadError();
    EXPECT_NE(error.find(std::string(c.asset) + ".json: "), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(BrokenConfiguration, MissingOrUnparsableFileIsNamed) {
  fs::remove(_dir / "SceneConfiguration.json");
  EXPECT_NE(LoadError().find("SceneConfiguration.json: the file is missing"), std::string::npos);

  SetUp();
  // The text ends where the first element should begin, so the error names `BulletItems[0]`, the
  // element being read, although it doesn't exist.
  WriteRaw("ShopConfiguration", "{\"BulletItems\": [");
  EXPECT_NE(LoadError().find("ShopConfiguration.json: BulletItems[0]: not valid JSON"), std::string::npos);

  SetUp();  // nesting that would overflow the stack of whoever walks the value
  // 100000 nested arrays stand against a limit of 64 levels, so the parser has to refuse them
  // while reading, before a value that deep is built.
  WriteRaw("ShopConfiguration", "{\"BulletItems\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
  EXPECT_NE(LoadError().find("ShopConfiguration.json: BulletItems[0]"), std::string::npos);
  EXPECT_NE(LoadError().find("not valid JSON: nested deeper than 64 levels"), std::string::npos);

  SetUp();
  // Valid JSON, but an array at the top where an object is required. No field is involved, so the
  // message goes straight from the file to the problem.
  WriteRaw("ArenaConfiguration", "[]");
  EXPECT_NE(LoadError().find("ArenaConfiguration.json: expected an object"), std::string::npos);
}

TEST_F(BrokenConfiguration, ErrorCarriesFileAndFieldSeparately) {
  Edit("MapConfiguration", [](json& j) { j["Maps"][0]["MapIndex"] = true; });
  try {
    ConfigurationAssets::LoadAll(_dir.string());
    FAIL() << "a malformed asset loaded";
  } catch (const ConfigurationError& e) {
    // Compares only the file name, because the folder is a temporary one that differs between
    // runs.
    EXPECT_EQ(fs::path(e.file()).filename(), "MapConfiguration.json");
    EXPECT_EQ(e.field(), "Maps[0].MapIndex");
  }
}

// A number no type can hold and an integer beyond every int field's range are refused like any
// other wrong value, naming the file and the field, in every asset that holds numbers.
TEST(ConfigurationNumbers, AnOverflowOrAnOutOfRangeIntegerNamesTheFileAndTheField) {
  // One whole-number field for each asset. The key is searched for as text, so the first place
  // where it occurs in the file is the one that gets changed.
  const std::pair<const char*, const char*> intFields[] = {
      {"ChestRewardConfiguration", "Amount"},      {"CriticalDamageConfiguration", "CriticalDamageTreshold1"},
      {"DailyRewardConfiguration", "RewardCount"}, {"FeatureConfiguration", "HintWaitDuration"},
      {"HeroConfiguration", "MaxHeroLevel"},       {"MapConfiguration", "MapIndex"},
      {"MiscConfiguration", "LastLevel"},          {"ShopConfiguration", "ItemType"},
      {"VazuvadavorConfiguration", "ZombieId"},
  };
  // Each value goes with a part of the message it must cause. 1e400 is too large for a double, the
  // second is the largest unsigned 64-bit integer, and the third is one below the smallest signed
  // one.
  const std::pair<const char*, const char*> values[] = {
      {"1e400", "1e400"},
      {"18446744073709551615", "out of range"},
      {"-9223372036854775809", "expected a"},  // beyond int64: read as a fraction, not a whole number
  };
  for (const auto& [asset, key] : intFields) {
    const std::string file = kShippedConfig + "/" + asset + ".json";
    std::ifstream in(file);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [value, problem] : values) {
      SCOPED_TRACE(std::string(asset) + " " + key + " = " + value);
      // The first value of the field, whatever its form, is replaced.
      const std::regex field("(\"" + std::string(key) + "\"\\s*:\\s*)(\"[^\"]*\"|-?[0-9.eE+]+)");
      std::smatch found;
      // Without a match nothing would be replaced and the case would test the shipped text, so a
      // renamed key has to stop the test here.
      ASSERT_TRUE(std::regex_search(shipped, found, field));
      // The first group holds the key with its colon and spacing, so only the value after it is
      // exchanged and the rest of the file stays as it was.
      const std::string text = found.prefix().str() + found[1].str() + value + found.suffix().str();
      try {
        // The loader gets its text from this function, so the shipped files are never written to.
        // Only the asset under test is changed; any other file the loader asks for comes from disk
        // as it is.
        ConfigurationAssets::LoadAsset(kShippedConfig, asset, [&](const std::string& f) -> std::optional<std::string> {
          if (f == file) return text;
          std::ifstream other(f);
          return std::string((std::istreambuf_iterator<char>(other)), std::istreambuf_iterator<char>());
        });
        ADD_FAILURE() << "the asset loaded";
      } catch (const ConfigurationError& e) {
        EXPECT_EQ(e.file(), file);
        // The field is a path that may lead through lists and objects, so only its end is compared
        // with the key.
        EXPECT_TRUE(e.field().ends_with(key)) << e.field();
        EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
      }
    }
  }
}

// The map pages are checked by their ranges, so the largest last level takes no longer than 60.
TEST(ConfigurationNumbers, TheLargestLastLevelIsCheckedAgainstThePagesAtOnce) {
  // Returns a reader that raises LastLevel to 2147483647, the largest 32-bit int, and gives the
  // page that ends at level 60 another end. The other files pass through unchanged.
  auto source = [](const char* lastRangeMax) {
    return [=](const std::string& file) -> std::optional<std::string> {
      std::ifstream in(file);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (file.ends_with("/MiscConfiguration.json"))
        text = std::regex_replace(text, std::regex("\"LastLevel\": [0-9]+"), "\"LastLevel\": 2147483647");
      if (file.ends_with("/MapConfiguration.json"))
        text = std::regex_replace(text, std::regex("\"LevelRangeMax\": 60"),
                                  std::string("\"LevelRangeMax\": ") + lastRangeMax);
      return text;
    };
  };
  // An end of -1 leaves the last page open, so it covers every level up to the largest. With 60
  // the pages stay as shipped, and 61 is the first level without one.
  EXPECT_NO_THROW(ConfigurationAssets::LoadAsset(kShippedConfig, "MapConfiguration", source("-1")));
  try {
    ConfigurationAssets::LoadAsset(kShippedConfig, "MapConfiguration", source("60"));
    ADD_FAILURE() << "levels above 60 have no page";
  } catch (const ConfigurationError& e) {
    EXPECT_NE(std::string(e.what()).find("level 61 (up to LastLevel 2147483647) has no map page"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace MF::Configuration

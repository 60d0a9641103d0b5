/*
 * Reads the game's configuration assets from JSON files, checks them and keeps one shared set of
 * them. The AssetLoaders table drives both LoadAll and LoadAsset: a row names a file and calls
 * Load, which reads it through ReadAsset and runs the matching Check before the asset goes into
 * the set. A failed check throws a ConfigurationError naming the file and the field, so no partly
 * filled set is returned. The shared set is loaded on first use and stays in SharedSlot until it
 * is replaced or reset.
 */
#include "Scripts/Configuration/ConfigurationAssets.h"

#include <optional>
#include <set>

#include "Scripts/Configuration/ConfigurationJson.h"
#include "Scripts/Configuration/ConfigurationRecords.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"

namespace MF::Configuration {

namespace {

// The value that a game enumeration (colour, boost kind) may take in an asset: 1 to 5.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 5;
// The number of zombie kinds (Z1..Z16) and the size of the saved hero levels.
constexpr size_t kZombieKinds = 16;
constexpr size_t kMaxHeroes = 11;
// The chest row that holds energy and is barred while the energy meter is nearly full.
constexpr size_t kEnergyRow = 3;

// Builds the place named in an error: Indexed("Zombies", 3) gives "Zombies[3]".
std::string Indexed(const std::string& field, size_t i) { return field + "[" + std::to_string(i) + "]"; }

// Asks source for the text of configDir/assetName.json, parses it and fills a default-made T from
// the root node. A source that returns no value counts as a missing file and throws; an empty text
// still goes to the parser.
template <class T>
T ReadAsset(const std::string& configDir, const std::string& assetName, const ConfigurationAssets::TextSource& source) {
  const std::string file = configDir + "/" + assetName + ".json";
  const std::optional<std::string> text = source(file);
  if (!text) throw ConfigurationError(file, "", "the file is missing or cannot be read");
  const nlohmann::json root = ParseConfigurationJson(file, *text);
  T asset{};
  ReadValue(JsonNode{root, file, ""}, asset);
  return asset;
}

// The checks below reject values that the screens and the board reading them later could not
// survive (an endless draw, a level without a map page, a zombie whose statistics index is off
// by one).

void Check(const std::string& file, const FeatureConfiguration& c) {
  if (c.HintWaitDuration < 0) throw ConfigurationError(file, "HintWaitDuration", "must not be negative");
}

// Passes when kinds holds each of 1 to 5 once, in any order. The loop rejects repeats and values
// out of range, so the size test after it can only fail for a missing kind: {1, 2, 3, 4, 4} fails
// at index 4 as a repeat, while {1, 2, 3, 4} fails with 4 kinds seen instead of 5.
void CheckKindsOnce(const std::string& file, const std::string& listName, const char* fieldName,
                    const std::vector<int>& kinds) {
  std::set<int> seen;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const std::string where = Indexed(listName, i) + "." + fieldName;
    if (kinds[i] < kFirstKind || kinds[i] > kLastKind) throw ConfigurationError(file, where, "must be 1 to 5");
    if (!seen.insert(kinds[i]).second) throw ConfigurationError(file, where, "appears twice");
  }
  if (seen.size() != static_cast<size_t>(kLastKind - kFirstKind + 1))
    throw ConfigurationError(file, listName, "needs one entry for each of the kinds 1 to 5");
}

void Check(const std::string& file, const VazuvadavorConfiguration& c) {
  if (c.Zombies.size() != kZombieKinds)
    throw ConfigurationError(file, "Zombies", "needs 16 entries, one per zombie kind in kind order");
  for (size_t i = 0; i < c.Zombies.size(); ++i) {
    const Zombies& z = c.Zombies[i];
    // Ids run from 0 in list order, so an entry's position and its id are interchangeable; an
    // entry moved or inserted without renumbering stops the load.
    if (z.ZombieId != static_cast<int>(i))
      throw ConfigurationError(file, Indexed("Zombies", i) + ".ZombieId",
                               "must equal its position " + std::to_string(i));
    if (z.Life <= 0) throw ConfigurationError(file, Indexed("Zombies", i) + ".Life", "must be above 0");
    if (z.Speed <= 0) throw ConfigurationError(file, Indexed("Zombies", i) + ".Speed", "must be above 0");
    if (z.StepSize == 0) throw ConfigurationError(file, Indexed("Zombies", i) + ".StepSize", "must not be 0");
  }
  std::vector<int> colours, boosts;
  for (const Items& item : c.Items) colours.push_back(item.BlockType);
  for (const Boosts& boost : c.Boosts) boosts.push_back(boost.BoostType);
  CheckKindsOnce(file, "Items", "BlockType", colours);
  CheckKindsOnce(file, "Boosts", "BoostType", boosts);
}

void Check(const std::string& file, const HeroConfiguration& c) {
  if (c.MaxHeroLevel < 1) throw ConfigurationError(file, "MaxHeroLevel", "must be at least 1");
  if (c.Heroes.empty() || c.Heroes.size() > kMaxHeroes)
    throw ConfigurationError(file, "Heroes", "needs 1 to 11 heroes");
  for (size_t i = 0; i < c.Heroes.size(); ++i) {
    if (c.Heroes[i].HeroIndex != static_cast<int>(i))
      throw ConfigurationError(file, Indexed("Heroes", i) + ".HeroIndex",
                               "must equal its position " + std::to_string(i));
    if (c.Heroes[i].UnlockLevel < 1)
      throw ConfigurationError(file, Indexed("Heroes", i) + ".UnlockLevel", "must be at least 1");
  }
}

void Check(const std::string& file, const MiscConfiguration& c) {
  if (c.StarGoldValues.size() < 3) throw ConfigurationError(file, "StarGoldValues", "needs one value per star (3)");
  if (c.FontMaterialDefault.size() != c.FontMaterialRU.size())
    throw ConfigurationError(file, "FontMaterialRU", "must pair every entry of FontMaterialDefault");
  if (c.LastLevel < 1) throw ConfigurationError(file, "LastLevel", "must be at least 1");
}

void Check(const std::string& file, const MapConfiguration& c, const MiscConfiguration& misc) {
  if (c.Maps.empty()) throw ConfigurationError(file, "Maps", "needs at least one page");
  for (size_t i = 0; i < c.Maps.size(); ++i) {
    const Map& m = c.Maps[i];
    if (m.LevelRangeMin < 1)
      throw ConfigurationError(file, Indexed("Maps", i) + ".LevelRangeMin", "must be at least 1");
    // A page for a single level is fine: 5 to 5 passes, 5 to 4 does not.
    if (m.LevelRangeMax != -1 && m.LevelRangeMax < m.LevelRangeMin)
      throw ConfigurationError(file, Indexed("Maps", i) + ".LevelRangeMax",
                               "is below LevelRangeMin (use -1 for an open range)");
  }
  // Walks the pages' ranges rather than every level, which LastLevel may make two billion of.
  long long firstUncovered = 1;
  // firstUncovered is the lowest level not yet known to have a page. Each pass lets the pages push
  // it on, and passes repeat until one changes nothing, so pages may stand in any order and may
  // overlap. With LastLevel 30, pages 1 to 10, 11 to 20 and 21 to -1 move it from 1 to 11, 21 and
  // 31, which passes; if the second page began at 12, it would stop at 11 and that level would be
  // reported.
  for (bool extended = true; extended && firstUncovered <= misc.LastLevel;) {
    extended = false;
    for (const Map& m : c.Maps) {
      if (m.LevelRangeMin > firstUncovered || (m.LevelRangeMax != -1 && m.LevelRangeMax < firstUncovered)) continue;
      // The sums are made in long long because either level may be the largest int, where adding 1
      // would overflow.
      firstUncovered = m.LevelRangeMax == -1 ? static_cast<long long>(misc.LastLevel) + 1 : m.LevelRangeMax + 1LL;
      extended = true;
    }
  }
  if (firstUncovered <= misc.LastLevel)
    throw ConfigurationError(file, "Maps",
                             "level " + std::to_string(firstUncovered) + " (up to LastLevel " +
                                 std::to_string(misc.LastLevel) + ") has no map page");
}

void Check(const std::string& file, const SceneConfiguration& c) {
  if (c.MenuSceneName.empty()) throw ConfigurationError(file, "MenuSceneName", "must not be empty");
  if (c.GameSceneName.empty()) throw ConfigurationError(file, "GameSceneName", "must not be empty");
  if (c.TransitionSceneName.empty()) throw ConfigurationError(file, "TransitionSceneName", "must not be empty");
}

// A weight of 0 is accepted, and so is an empty list.
void CheckWeights(const std::string& file, const std::string& field, const std::vector<RewardItems>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Possibility < 0)
      throw ConfigurationError(file, Indexed(field, i) + ".Possibility", "must not be negative");
}

void Check(const std::string& file, const DailyRewardConfiguration& c) {
  if (c.RewardCount < 1) throw ConfigurationError(file, "RewardCount", "must be at least 1");
  if (c.Rewards.size() != 5) throw ConfigurationError(file, "Rewards", "needs one reward per kind (5), in kind order");
  for (size_t i = 0; i < c.Rewards.size(); ++i) {
    if (static_cast<size_t>(c.Rewards[i].DailyRewardTypes) != i)
      throw ConfigurationError(file, Indexed("Rewards", i) + ".DailyRewardTypes", "is out of kind order");
    CheckWeights(file, Indexed("Rewards", i) + ".Items", c.Rewards[i].Items);
  }
}

void Check(const std::string& file, const ChestRewardConfiguration& c) {
  // The size is tested first, so row 3 is read only when at least four rows exist.
  if (c.ChestRewards.size() <= kEnergyRow || c.ChestRewards[kEnergyRow].Type != ChestRewardTypes::Energy)
    throw ConfigurationError(file, Indexed("ChestRewards", kEnergyRow) + ".Type", "row 3 must be the Energy row");
  size_t drawable = 0;
  for (size_t i = 0; i < c.ChestRewards.size(); ++i) {
    const ChestRewards& row = c.ChestRewards[i];
    if (row.Sprites.empty())
      throw ConfigurationError(file, Indexed("ChestRewards", i) + ".Sprites", "needs at least one variant");
    CheckWeights(file, Indexed("ChestRewards", i) + ".Amounts", row.Amounts);
    if (i != kEnergyRow) drawable += row.Sprites.size();
  }
  // A chest hands out three different rewards, also when the energy row is barred.
  if (drawable < 3)
    throw ConfigurationError(file, "ChestRewards", "needs at least three variants outside the Energy row");
}

void Check(const std::string& file, const CriticalDamageConfiguration& c) {
  const CriticalDamage& d = c.CriticalDamageInfo;
  if (d.CriticalDamageTreshold1 < 1)
    throw ConfigurationError(file, "CriticalDamageInfo.CriticalDamageTreshold1", "must be at least 1");
  // The thresholds must rise strictly: 3, 5, 8 passes, while 3, 5, 5 fails at the third.
  if (d.CriticalDamageTreshold2 <= d.CriticalDamageTreshold1)
    throw ConfigurationError(file, "CriticalDamageInfo.CriticalDamageTreshold2",
                             "must be above CriticalDamageTreshold1");
  if (d.CriticalDamageTreshold3 <= d.CriticalDamageTreshold2)
    throw ConfigurationError(file, "CriticalDamageInfo.CriticalDamageTreshold3",
                             "must be above CriticalDamageTreshold2");
}

void Check(const std::string& file, const ArenaConfiguration& c) {
  if (c.PraiseTextKeys.empty()) throw ConfigurationError(file, "PraiseTextKeys", "needs at least one key");
  if (c.PraiseTextKeys.size() != c.PraiseTextTresholds.size())
    throw ConfigurationError(file, "PraiseTextTresholds", "must have one threshold per key");
  // Starts at 1 because each threshold is compared with the one before it; a single threshold
  // passes.
  for (size_t i = 1; i < c.PraiseTextTresholds.size(); ++i)
    if (c.PraiseTextTresholds[i] <= c.PraiseTextTresholds[i - 1])
      throw ConfigurationError(file, Indexed("PraiseTextTresholds", i), "thresholds must rise");
}

void Check(const std::string& file, const ShopConfiguration& c) {
  // Tests one list of the shop: each item must carry the list's own type, and a cost of 0 is
  // allowed.
  auto checkItems = [&](const std::string& field, const std::vector<BasicItem>& items, BasicItemType type) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].ItemType != type)
        throw ConfigurationError(file, Indexed(field, i) + ".ItemType", "does not match its list");
      if (items[i].Cost < 0) throw ConfigurationError(file, Indexed(field, i) + ".Cost", "must not be negative");
    }
  };
  checkItems("BulletItems", c.BulletItems, BasicItemType::Bullet);
  checkItems("AntidoteItems", c.AntidoteItems, BasicItemType::Antidote);
  if (c.EnergyItem.Amount <= 0) throw ConfigurationError(file, "EnergyItem.Amount", "must be above 0");
}

// Reads one asset and runs the Check that accepts it together with extra. Where no such overload
// exists, as for AnimationsConfiguration, the asset is loaded unchecked and the compiler says
// nothing. The same happens to MapConfiguration if the misc asset is not passed as extra, and to a
// Check declared below this template, which is not found from here.
template <class T, class... Extra>
std::shared_ptr<T> Load(const ConfigurationAssets::TextSource& source, const std::string& dir, const std::string& name,
                        const Extra&... extra) {
  auto asset = std::make_shared<T>(ReadAsset<T>(dir, name, source));
  if constexpr (requires { Check(std::string{}, *asset, extra...); })
    Check(dir + "/" + name + ".json", *asset, extra...);
  return asset;
}

// Holds the shared set, empty until it is loaded or set. Being a local static, it is built at the
// first call and so is ready even for code that runs during static initialisation.
std::optional<ConfigurationSet>& SharedSlot() {
  static std::optional<ConfigurationSet> s_shared;
  return s_shared;
}

// Each asset's file name and where it goes in the set, in the order LoadAll reads them. The
// misc asset comes first: the map pages are checked against its last level.
struct AssetLoader {
  const char* name;
  void (*load)(ConfigurationSet& set, const ConfigurationAssets::TextSource& source, const std::string& dir);
};
// The type name, turned into text, is also the file name: MF_ASSET(Misc, MiscConfiguration) reads
// MiscConfiguration.json into set.Misc. Renaming a type therefore means renaming its file.
#define MF_ASSET(field, type)                                                         \
  AssetLoader {                                                                       \
#type, [](ConfigurationSet & set, const ConfigurationAssets::TextSource& source,  \
              const std::string& dir) { set.field = Load<type>(source, dir, #type); } \
  }
// Misc must stay in row 0: LoadAsset reaches it by that index, and the map row dereferences
// set.Misc.
const AssetLoader AssetLoaders[] = {
    MF_ASSET(Misc, MiscConfiguration),
    MF_ASSET(Vazuvadavor, VazuvadavorConfiguration),
    MF_ASSET(Scene, SceneConfiguration),
    MF_ASSET(Hero, HeroConfiguration),
    MF_ASSET(DailyReward, DailyRewardConfiguration),
    MF_ASSET(Feature, FeatureConfiguration),
    MF_ASSET(CriticalDamage, CriticalDamageConfiguration),
    {"MapConfiguration",
     [](ConfigurationSet& set, const ConfigurationAssets::TextSource& source, const std::string& dir) {
       set.Map = Load<MapConfiguration>(source, dir, "MapConfiguration", *set.Misc);
     }},
    MF_ASSET(ChestReward, ChestRewardConfiguration),
    MF_ASSET(Arena, ArenaConfiguration),
    MF_ASSET(Animations, AnimationsConfiguration),
    MF_ASSET(Shop, ShopConfiguration),
};
#undef MF_ASSET

}  // namespace

ConfigurationSet ConfigurationAssets::LoadAll(const std::string& configDir) {
  return LoadAll(configDir, [](const std::string& file) { return Engine::ReadFileText(file); });
}

ConfigurationSet ConfigurationAssets::LoadAll(const std::string& configDir, const TextSource& source) {
  ConfigurationSet set;
  for (const AssetLoader& loader : AssetLoaders) loader.load(set, source, configDir);
  return set;
}

// Returns a set in which only the named asset is filled and the other pointers stay null.
// "MapConfiguration" is the exception: it reads the misc asset first, so both are filled. The name
// must match a table row exactly, without ".json"; an unknown name throws.
ConfigurationSet ConfigurationAssets::LoadAsset(const std::string& configDir, const std::string& assetName,
                                                const TextSource& source) {
  ConfigurationSet set;
  for (const AssetLoader& loader : AssetLoaders)
    if (assetName == loader.name) {
      // The map pages are checked against the last level.
      if (&loader != &AssetLoaders[0] && assetName == "MapConfiguration") AssetLoaders[0].load(set, source, configDir);
      loader.load(set, source, configDir);
      return set;
    }
  throw ConfigurationError(configDir + "/" + assetName + ".json", "", "not a configuration asset");
}

std::string ConfigurationAssets::DefaultConfigDir() { return Engine::Application::contentPath() + "/Config"; }

// Reads the files only while the slot is empty. If LoadAll throws, the slot stays empty and the
// next call tries again. The returned reference points into the slot, so it must not be kept
// across SetShared or ResetShared; a copied shared_ptr to an asset may be.
const ConfigurationSet& ConfigurationAssets::LoadShared() {
  auto& slot = SharedSlot();
  if (!slot) slot = LoadAll(DefaultConfigDir());
  return *slot;
}

const ConfigurationSet& ConfigurationAssets::Shared() { return LoadShared(); }

// Called before the first use, this keeps the default files from being read at all.
void ConfigurationAssets::SetShared(ConfigurationSet set) { SharedSlot() = std::move(set); }

// The next LoadShared reads the files again, while assets still held elsewhere by shared_ptr live
// on unchanged.
void ConfigurationAssets::ResetShared() { SharedSlot().reset(); }

}  // namespace MF::Configuration

#pragma once
// The configuration assets live for the whole process as one shared copy, so that the feature
// switches which remote configuration overwrites survive scene loads. The start-up code calls
// LoadShared() once before the first scene is built; a missing or malformed asset then throws
// ConfigurationError naming the file and the field, and the app refuses to start. Nothing reads
// a configuration file after that point.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Configuration/AnimationsConfiguration.h"
#include "Scripts/Configuration/ArenaConfiguration.h"
#include "Scripts/Configuration/ChestRewardConfiguration.h"
#include "Scripts/Configuration/ConfigurationError.h"
#include "Scripts/Configuration/CriticalDamageConfiguration.h"
#include "Scripts/Configuration/DailyRewardConfiguration.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/Configuration/MapConfiguration.h"
#include "Scripts/Configuration/MiscConfiguration.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Configuration/ShopConfiguration.h"
#include "Scripts/Configuration/VazuvadavorConfiguration.h"

namespace MF::Configuration {

// Every configuration asset, each read from content/Config/<asset name>.json.
struct ConfigurationSet {
  std::shared_ptr<const VazuvadavorConfiguration> Vazuvadavor;
  std::shared_ptr<const MiscConfiguration> Misc;
  std::shared_ptr<const SceneConfiguration> Scene;
  std::shared_ptr<const HeroConfiguration> Hero;
  std::shared_ptr<const DailyRewardConfiguration> DailyReward;
  // The only asset changed at run time (by remote configuration).
  std::shared_ptr<FeatureConfiguration> Feature;
  std::shared_ptr<const CriticalDamageConfiguration> CriticalDamage;
  std::shared_ptr<const MapConfiguration> Map;
  std::shared_ptr<const ChestRewardConfiguration> ChestReward;
  std::shared_ptr<const ArenaConfiguration> Arena;
  std::shared_ptr<const AnimationsConfiguration> Animations;
  std::shared_ptr<const ShopConfiguration> Shop;
};

class ConfigurationAssets {
 public:
  // The text of an asset file, or nothing when it is missing or cannot be read.
  using TextSource = std::function<std::optional<std::string>(const std::string& file)>;

  // Reads and checks every asset in configDir; throws ConfigurationError on the first fault.
  static ConfigurationSet LoadAll(const std::string& configDir);
  // The same, with the files' texts taken from source (tools and fuzzing feed texts this way).
  static ConfigurationSet LoadAll(const std::string& configDir, const TextSource& source);
  // Reads and checks the one asset named ("HeroConfiguration"); the set holds only it (and the
  // misc asset, for the map pages, which are checked against it). Throws ConfigurationError.
  static ConfigurationSet LoadAsset(const std::string& configDir, const std::string& assetName,
                                    const TextSource& source);
  // Loads the shared copy from <content>/Config (once; later calls keep it). Throws on a fault.
  static const ConfigurationSet& LoadShared();
  // The shared copy; loads it on first use (start-up should already have done so).
  static const ConfigurationSet& Shared();
  // Replaces the shared copy (tests, tools).
  static void SetShared(ConfigurationSet set);
  // Drops the shared copy; the next use loads it again.
  static void ResetShared();
  // The folder the shared copy is read from: <content>/Config.
  static std::string DefaultConfigDir();
};

}  // namespace MF::Configuration

#pragma once
// The configuration assets live for the whole process as one shared copy, so that the feature
// switches which remote configuration overwrites survive scene loads. The start-up code calls
// LoadShared() once before the first scene is built; a missing or malformed asset then throws
// ConfigurationError naming the file and the field, and the app refuses to start. Nothing reads
// a configuration file after that point.
#include <memory>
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
  // Reads and checks every asset in configDir; throws ConfigurationError on the first fault.
  static ConfigurationSet LoadAll(const std::string& configDir);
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

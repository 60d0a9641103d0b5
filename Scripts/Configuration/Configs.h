#pragma once
// The per-scene registry that hands out the configuration assets. Every scene from the start
// scene on holds one; the newest live one answers. It is held through a weak handle, so once
// the newest copy is destroyed the getters answer from the shared assets instead of touching a
// dead component.
#include <memory>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class Configs : public Engine::Component {
 public:
  // Almanac and combat values.
  static std::shared_ptr<const Configuration::VazuvadavorConfiguration> VazuvadavorConfiguration();
  // Fonts for Russian, star bullets, last level.
  static std::shared_ptr<const Configuration::MiscConfiguration> MiscConfiguration();
  // Scene names.
  static std::shared_ptr<const Configuration::SceneConfiguration> SceneConfiguration();
  // Heroes.
  static std::shared_ptr<const Configuration::HeroConfiguration> HeroConfiguration();
  // Daily reward cards.
  static std::shared_ptr<const Configuration::DailyRewardConfiguration> DailyRewardConfiguration();
  // Feature switches (writable: remote configuration overwrites them).
  static std::shared_ptr<Configuration::FeatureConfiguration> FeatureConfiguration();
  // Critical-damage bands.
  static std::shared_ptr<const Configuration::CriticalDamageConfiguration> CriticalDamageConfiguration();

  // Sets the references this copy hands out (a scene builder or a test); unset ones are taken
  // from the shared assets when the component wakes.
  void SetConfigurations(const Configuration::ConfigurationSet& set);

  void Awake() override;

 private:
  // The newest live registry, or nullptr.
  static Configs* Live();

  std::shared_ptr<const Configuration::VazuvadavorConfiguration> _zombiePedConfiguration;
  std::shared_ptr<const Configuration::MiscConfiguration> _miscConfiguration;
  std::shared_ptr<const Configuration::SceneConfiguration> _sceneConfiguration;
  std::shared_ptr<const Configuration::HeroConfiguration> _heroConfiguration;
  std::shared_ptr<const Configuration::DailyRewardConfiguration> _dailyRewardConfiguration;
  std::shared_ptr<Configuration::FeatureConfiguration> _featureConfiguration;
  std::shared_ptr<const Configuration::CriticalDamageConfiguration> _criticalDamageConfiguration;

  static inline Engine::Ref<Configs> _instance;
};

}  // namespace MF

#include "Scripts/Configuration/Configs.h"

namespace MF {

void Configs::SetConfigurations(const Configuration::ConfigurationSet& set) {
  _zombiePedConfiguration = set.Vazuvadavor;
  _miscConfiguration = set.Misc;
  _sceneConfiguration = set.Scene;
  _heroConfiguration = set.Hero;
  _dailyRewardConfiguration = set.DailyReward;
  _featureConfiguration = set.Feature;
  _criticalDamageConfiguration = set.CriticalDamage;
}

void Configs::Awake() {
  const Configuration::ConfigurationSet& shared = Configuration::ConfigurationAssets::Shared();
  if (!_zombiePedConfiguration) _zombiePedConfiguration = shared.Vazuvadavor;
  if (!_miscConfiguration) _miscConfiguration = shared.Misc;
  if (!_sceneConfiguration) _sceneConfiguration = shared.Scene;
  if (!_heroConfiguration) _heroConfiguration = shared.Hero;
  if (!_dailyRewardConfiguration) _dailyRewardConfiguration = shared.DailyReward;
  if (!_featureConfiguration) _featureConfiguration = shared.Feature;
  if (!_criticalDamageConfiguration) _criticalDamageConfiguration = shared.CriticalDamage;
  // A later registry replaces an earlier one.
  _instance = Engine::Ref<Configs>(this);
}

Configs* Configs::Live() { return _instance.get(); }

// Each getter answers from the newest live registry; with none alive (between scenes, or after
// the newest was destroyed) it answers from the shared assets, which every registry hands out
// anyway, rather than from a destroyed component.
#define MF_CONFIGS_GETTER(Type, field, sharedMember)                     \
  std::shared_ptr<const Configuration::Type> Configs::Type() {           \
    if (Configs* live = Live(); live && live->field) return live->field; \
    return Configuration::ConfigurationAssets::Shared().sharedMember;    \
  }

MF_CONFIGS_GETTER(VazuvadavorConfiguration, _zombiePedConfiguration, Vazuvadavor)
MF_CONFIGS_GETTER(MiscConfiguration, _miscConfiguration, Misc)
MF_CONFIGS_GETTER(SceneConfiguration, _sceneConfiguration, Scene)
MF_CONFIGS_GETTER(HeroConfiguration, _heroConfiguration, Hero)
MF_CONFIGS_GETTER(DailyRewardConfiguration, _dailyRewardConfiguration, DailyReward)
MF_CONFIGS_GETTER(CriticalDamageConfiguration, _criticalDamageConfiguration, CriticalDamage)
#undef MF_CONFIGS_GETTER

std::shared_ptr<Configuration::FeatureConfiguration> Configs::FeatureConfiguration() {
  if (Configs* live = Live(); live && live->_featureConfiguration) return live->_featureConfiguration;
  return Configuration::ConfigurationAssets::Shared().Feature;
}

}  // namespace MF

#pragma once

namespace MF::Configuration {

// Chain-length bands (ascending) and the damage multiplier of each band.
struct CriticalDamage {
  int CriticalDamageTreshold1 = 5;
  int CriticalDamageTreshold2 = 7;
  int CriticalDamageTreshold3 = 9;
  float CriticalDamage1 = 1;
  float CriticalDamage2 = 1;
  float CriticalDamage3 = 1;
};

// The critical-damage bands of chains.
struct CriticalDamageConfiguration {
  CriticalDamage CriticalDamageInfo;
};

}  // namespace MF::Configuration

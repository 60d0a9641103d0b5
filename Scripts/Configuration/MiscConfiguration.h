#pragma once
#include <string>
#include <vector>

namespace MF::Configuration {

// Fonts for Russian, the bullets paid per star, the last level and the game's web addresses.
struct MiscConfiguration {
  // Font asset path used when the language is Russian.
  std::string RussianFont;
  // Default font materials and their Russian counterparts, paired by index.
  std::vector<std::string> FontMaterialDefault;
  std::vector<std::string> FontMaterialRU;
  // Bullets paid for the first, second and third star of a won level.
  std::vector<int> StarGoldValues;
  // The highest level id; a win there does not advance the level.
  int LastLevel = 1;
  // The privacy-policy page the privacy popup opens.
  std::string PrivacyPolicyUrl;
  // The game's page in the store, opened by the rate-us popup's rate button.
  std::string StorePageUrl;
};

}  // namespace MF::Configuration

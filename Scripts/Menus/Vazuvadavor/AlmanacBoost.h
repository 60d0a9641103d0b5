#pragma once
// The almanac's boost card: each boost's name, explanation, power and picture, and the hero
// playing the boost's animation.
#include <vector>

#include "Scripts/Menus/Vazuvadavor/VazuvadavorItem.h"

namespace MF {

class SpineController;

class AlmanacBoost : public VazuvadavorItem {
 public:
  Engine::Ref<Engine::Text> _powerText, _explanationText;
  Engine::Ref<SpineController> _spineController;

  using VazuvadavorItem::Initialize;
  void Initialize(const std::vector<Configuration::Boosts>& boosts) override;
  void SetItem(int index) override;

 private:
  std::vector<Configuration::Boosts> _boosts;
};

}  // namespace MF

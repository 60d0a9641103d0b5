#pragma once
// One chest button of the home screen. The star chest fills with the stars the player earns and
// opens at 20; the zombie chest opens once for every ten levels reached. A ready chest's button
// pays the chest's price and opens the chest screen.
#include "Scripts/Menus/Chests/ChestType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class Chest : public Engine::Component {
 public:
  // Stars the star chest costs.
  static constexpr int StarChestPrice = 20;
  // Levels between two zombie chests.
  static constexpr int ZombieChestLevelStep = 10;

  ChestType _type = ChestType::None;
  // States "Idle" and "Ready".
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Button> _button;
  // The star chest's counter and fill.
  Engine::Ref<Engine::Text> _starCountText;
  Engine::Ref<Engine::Image> _starFillImage;
  // The zombie chest's level to reach.
  Engine::Ref<Engine::Text> _levelText;

  // Refreshes the counter and whether the chest can be opened.
  void CheckChestProgress();
  // The chest button: opens the chest screen and pays the price, once per ready chest.
  void ChestClicked();
  // Pays the chest's price and puts it back to rest; its button stops answering at once.
  void ResetChest();
  // True when the saved state lets the chest be opened.
  bool IsReady() const;
};

}  // namespace MF

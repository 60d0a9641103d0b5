#pragma once
// The home screen, the middle screen of the menu: it refreshes its two chest buttons each time
// it is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class Chest;

class HomeMenuController : public Engine::Component {
 public:
  Engine::Ref<Chest> _zombieChest, _starChest;

  // Refreshes the zombie chest, then the star chest.
  void CheckChests();

  void OnEnable() override;
  // Again once the menu's start-up has settled the level to play.
  void Start() override;
};

}  // namespace MF

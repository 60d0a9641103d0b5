#pragma once
// A button that slides the almanac to one of its cards; a locked one shows its lock.
#include <vector>

#include "Scripts/Menus/Vazuvadavor/ZombieSubMenu.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace MF {

class VazuvadavorMenuController;

class VazuvadavorSubMenuButton : public Engine::Component {
 public:
  Engine::Ref<VazuvadavorMenuController> _menuController;
  std::vector<Engine::Ref<Engine::GameObject>> _lockObjects;
  Engine::Ref<Engine::Button> _button;
  ZombieSubMenu _subMenu = ZombieSubMenu::Zombies;

  // Bound to the button.
  void ButtonClicked();
  // Shows (activate) or hides the lock.
  void ChangeLockState(bool activate);
  void ChangeButtonInteractibility(bool interactable);
};

}  // namespace MF

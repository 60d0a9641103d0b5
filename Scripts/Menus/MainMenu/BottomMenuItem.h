#pragma once
// A button of the bottom menu: opens its screen on the strip.
#include "Scripts/Menus/MainMenu/MenuTypes.h"
#include "engine/core/Component.h"

namespace MF {

class BottomMenuItem : public Engine::Component {
 public:
  // The screen this button opens.
  MenuTypes _menuType = MenuTypes::Home;

  // Bound to the button's click.
  void ButtonClicked();
};

}  // namespace MF

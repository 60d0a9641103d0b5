#pragma once
// The settings panel of the menu.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace MF {

class SettingsController : public Engine::Component {
 public:
  // The panel that shows while the settings are open.
  Engine::Ref<Engine::GameObject> _menu;

  void OpenSettings();
  void CloseSettings();
  bool IsOpen() const { return _menu && _menu->activeSelf(); }
};

}  // namespace MF

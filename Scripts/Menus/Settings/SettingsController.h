#pragma once
// The settings panel of the menu: it slides up from below the screen over a darkened background
// and back down again, and shows the saved levels and switch each time it opens.
#include "Scripts/Menus/Settings/SettingsItem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace MF {

class SettingsController : public Engine::Component {
 public:
  // How dark the background gets, and how long the fade and the slide take.
  static constexpr float BackgroundAlpha = 0.75f;
  static constexpr float MoveTime = 0.2f;
  // The panel's rest place below the screen (local y).
  static constexpr float HiddenY = -3000;

  // The darkened background behind the panel.
  Engine::Ref<Engine::Image> _bgBlack;
  // The panel that shows while the settings are open (it slides).
  Engine::Ref<Engine::GameObject> _menu;
  Engine::Ref<SettingsItem> _soundItem, _musicItem, _notifItem;

  void OpenSettings();
  void CloseSettings();
  bool IsOpen() const { return _menu && _menu->activeSelf(); }

  void OnDisable() override;

 private:
  void KillTweens();
  void SetBackgroundAlpha(float alpha);

  Engine::TweenHandle _tween1, _tween2;
};

}  // namespace MF

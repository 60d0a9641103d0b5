#pragma once
// The out-of-energy popup, opened when a level is asked for without energy: it offers to fill
// one unit now for one antidote, and fades in and out.
//
// It never traps the player: once it has faded out after a menu play request, the level starts
// only when energy now suffices (after a fill-up it does), and the popup is never opened again
// from its own closing. The fill-up is refused once the popup is closing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace MF {

class EnergyPopUp : public Engine::Component {
 public:
  // The length of either fade.
  static constexpr float FadeTime = 0.3f;

  // The free-energy time left, while free energy counts down.
  Engine::Ref<Engine::Text> _waitForText;
  // Fades the whole popup.
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  // Where the energy flight starts after a fill-up.
  Engine::Ref<Engine::Transform> _energyAnimStartPoint;
  // The fill-up-now button.
  Engine::Ref<Engine::Button> _buyButton;

  // Shows the popup; fromMenuPop tells that a menu play request asked for it.
  void Open(bool fromMenuPop);
  // Fades the popup out; after a menu play request, the level starts if energy now suffices.
  void Close();
  // The fill-up-now button: one antidote for one energy unit, then the popup closes.
  void FillUpNowClicked();
  // Listener of EnergyController::FreeEnergyTimeChanged while enabled.
  void FreeEnergyTimeChangedHandler();

  bool IsOpen() const { return gameObject()->activeSelf(); }
  bool OpenedFromMenu() const { return _openMenuPlayPopUp; }
  // True from Close until the popup is hidden.
  bool IsClosing() const { return _closing; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillFades();
  void Hidden();

  std::string _waitForLocalized;
  bool _openMenuPlayPopUp = false;
  bool _closing = false;
  Engine::TweenHandle _tween1, _tween2;
};

}  // namespace MF

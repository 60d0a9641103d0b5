#pragma once
// The out-of-energy popup, opened when a level is asked for without energy. Its offer to fill a
// unit for an antidote comes with the energy screens; until then it only shows and hides itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace MF {

class EnergyPopUp : public Engine::Component {
 public:
  // Shows the popup; fromMenuPop tells that the home screen's play button asked for it.
  void Open(bool fromMenuPop);
  // Hides the popup.
  void Close();
  bool IsOpen() const { return gameObject()->activeSelf(); }
  bool OpenedFromMenu() const { return _openMenuPlayPopUp; }

 private:
  bool _openMenuPlayPopUp = false;
};

}  // namespace MF

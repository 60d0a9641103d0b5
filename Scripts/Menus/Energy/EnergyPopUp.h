#pragma once
// The offer shown when the player has no energy left to start a level.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace MF {

class EnergyPopUp : public Engine::Component {
 public:
  // Opens the offer; fromMenuPop tells that the home screen's play button asked for it.
  void Open(bool fromMenuPop);
  // Closes the offer.
  void Close();
  bool IsOpen() const { return gameObject()->activeSelf(); }
};

}  // namespace MF

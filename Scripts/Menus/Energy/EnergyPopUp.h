#pragma once
// The out-of-energy popup, opened when a level is asked for without energy. Its offer to fill a
// unit for an antidote comes with the energy screens; until then it only shows itself.
#include "engine/core/Component.h"

namespace MF {

class EnergyPopUp : public Engine::Component {
 public:
  // Shows the popup; fromMenuPop tells that a menu play request opened it.
  void Open(bool fromMenuPop);

  bool OpenedFromMenu() const { return _openMenuPlayPopUp; }

 private:
  bool _openMenuPlayPopUp = false;
};

}  // namespace MF

#include "Scripts/Menus/Energy/EnergyPopUp.h"

#include "engine/core/GameObject.h"

namespace MF {

void EnergyPopUp::Open(bool fromMenuPop) {
  _openMenuPlayPopUp = fromMenuPop;
  gameObject()->SetActive(true);
}

}  // namespace MF

#include "Scripts/Menus/Energy/EnergyPopUp.h"

namespace MF {

void EnergyPopUp::Open(bool fromMenuPop) {
  _openMenuPlayPopUp = fromMenuPop;
  gameObject()->SetActive(true);
}

void EnergyPopUp::Close() { gameObject()->SetActive(false); }

}  // namespace MF

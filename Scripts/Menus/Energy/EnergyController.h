#pragma once
// The menu's energy display and refill timer (the energy items of the menu come here).
#include "engine/core/Component.h"

namespace MF {

class EnergyController : public Engine::Component {};

}  // namespace MF

#pragma once
// The shop screen's controller (its offers come here).
#include "engine/core/Component.h"

namespace MF {

class ShopMenuController : public Engine::Component {};

}  // namespace MF

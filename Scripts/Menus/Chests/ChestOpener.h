#pragma once
// Opens a chest over the menu and pays out its rewards.
#include "engine/core/Component.h"

namespace MF {

class ChestOpener : public Engine::Component {};

}  // namespace MF

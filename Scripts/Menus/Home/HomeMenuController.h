#pragma once
// The home screen's own controller (chest slots and the daily reward button come here).
#include "engine/core/Component.h"

namespace MF {

class HomeMenuController : public Engine::Component {};

}  // namespace MF

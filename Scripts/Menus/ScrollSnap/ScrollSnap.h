#pragma once
// A horizontal carousel that snaps to one item at a time (the hero carousel).
#include "engine/core/Component.h"

namespace MF::UI {

class ScrollSnap : public Engine::Component {};

}  // namespace MF::UI

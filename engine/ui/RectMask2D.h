#pragma once
// Clips the elements below it to its rectangle, for drawing and for pointer hits (a scroll view's
// viewport). Nested masks clip to the overlap of their rectangles.
#include "engine/core/Component.h"

namespace Engine {

class RectMask2D : public Component {};

}  // namespace Engine

#pragma once
// A skeleton drawn inside a UI canvas, in its place among the canvas's graphics.
#include "engine/skeletal/SkeletonComponent.h"

namespace Engine {

class SkeletonGraphic : public SkeletonComponent {};

}  // namespace Engine

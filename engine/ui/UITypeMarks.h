#pragma once
// The bits of Component::typeMarks that UI types set in their constructors. The UI refresh asks
// every element for its rect transform and layout components several times a frame, and a bit
// test answers what a dynamic_cast would, at a fraction of the cost. Every mark lives here, so
// two types can never take the same bit.
#include <cstdint>

namespace Engine {

inline constexpr uint8_t kRectTransformMark = 1;
inline constexpr uint8_t kLayoutGroupMark = 2;
inline constexpr uint8_t kContentSizeFitterMark = 4;

}  // namespace Engine

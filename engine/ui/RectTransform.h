#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
// Data only for now; layout comes with the UI toolkit.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  // Position of the pivot relative to the anchors.
  Vector2 anchoredPosition;
  // Size added to the distance between the anchors.
  Vector2 sizeDelta = {100, 100};
  // Lower-left anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMin = {0.5f, 0.5f};
  // Upper-right anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMax = {0.5f, 0.5f};
  // The point the rectangle is placed and rotated about, as a fraction of its size.
  Vector2 pivot = {0.5f, 0.5f};
};

}  // namespace Engine

#pragma once
// The result of a 2D ray cast; reads as false when nothing was hit. It is a snapshot for the
// current frame: keep a Ref to the collider to hold on to it longer.
#include <limits>

#include "engine/math/Vector.h"

namespace Engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
  // The collider hit, or nullptr.
  Collider2D* collider = nullptr;
  // Where the ray met the collider (the origin when it started inside).
  Vector2 point;
  // Distance from the origin along the ray.
  float distance = 0;

  // The hit collider's transform, or nullptr.
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine

#pragma once
// A half-line in world space (a camera ray through a screen point).
#include "engine/math/Vector.h"

namespace Engine {

struct Ray {
  // Where the ray starts.
  Vector3 origin;
  // Which way it runs (not necessarily of unit length).
  Vector3 direction = Vector3::forward();
  constexpr Ray() = default;
  constexpr Ray(Vector3 o, Vector3 d) : origin(o), direction(d) {}
  // The point at distance t along the direction.
  constexpr Vector3 GetPoint(float t) const { return origin + direction * t; }
};

}  // namespace Engine

#pragma once
// A 2D shape for picking, placed at its object's transform (world position, z rotation and lossy
// scale) plus an offset. Only queries use it: there is no simulation, so isTrigger changes nothing.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider2D : public Component {
 public:
  // Centre of the shape relative to the object, in local units.
  Vector2 offset;
  // Kept for the scene data; queries treat triggers like any collider.
  bool isTrigger = false;

  // Centre of the shape in world space.
  Vector2 worldCenter() const;
  // True when the world point lies inside the shape or on its edge.
  virtual bool OverlapPoint(Vector2 point) const = 0;
  // Where a ray (unit direction) first meets the shape within maxDistance; a ray starting inside
  // meets it at distance 0. False when it misses.
  virtual bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const = 0;
};

}  // namespace Engine

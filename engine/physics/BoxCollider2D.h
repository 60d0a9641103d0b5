#pragma once
// A rectangle collider, turned with its object's z rotation.
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  // Width and height in local units.
  Vector2 size = {1, 1};

  // Half the world size (local size times the absolute lossy scale).
  Vector2 worldHalfExtents() const;
  bool OverlapPoint(Vector2 point) const override;
  bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const override;

 private:
  // The point relative to the box centre, in the box's unrotated axes.
  Vector2 ToBox(Vector2 point) const;
  Vector2 ToBoxDirection(Vector2 direction) const;
};

}  // namespace Engine

#pragma once
// A circle collider; its radius grows with the larger of the object's x and y scale.
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  // Radius in local units.
  float radius = 0.5f;

  // Radius in world units.
  float worldRadius() const;
  bool OverlapPoint(Vector2 point) const override;
  bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const override;
};

}  // namespace Engine

/*
 * Tests points and rays against a circle in world space; rotation matters only through the
 * position of its centre.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

float CircleCollider2D::worldRadius() const {
  Vector3 s = transform()->lossyScale();
  // The shape stays a circle under uneven scale: radius 0.5 at scale (2, -4) gives 2.
  return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
  float r = worldRadius() + 1e-5f;
  return (point - worldCenter()).sqrMagnitude() <= r * r;
}

bool CircleCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
  // With inside origins answered here, the nearer root below is the entry point.
  if (OverlapPoint(origin)) {
    distance = 0;
    return true;
  }
  Vector2 m = origin - worldCenter();
  float r = worldRadius();
  float b = m.x * direction.x + m.y * direction.y;
  float c = m.sqrMagnitude() - r * r;
  if (b > 0) return false;  // outside and pointing away
  // Solves t² + 2bt + c = 0, which needs a unit direction. Radius 1 at the centre, origin (-3, 0)
  // and direction (1, 0) give b = -3, c = 8, disc = 1 and t = 2.
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  distance = t;
  return true;
}

}  // namespace Engine

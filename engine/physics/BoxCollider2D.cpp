/*
 * Answers point and ray queries for a rotated rectangle by turning the query into the box's own
 * axes, where the box becomes a plain range on x and y. Scale enters through the half extents, so
 * distances along a ray stay in world units.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

Vector2 BoxCollider2D::worldHalfExtents() const {
  Vector3 s = transform()->lossyScale();
  // The absolute value keeps extents positive under mirrored scales: width 2 at scale -3 gives 3.
  return {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
}

Vector2 BoxCollider2D::ToBox(Vector2 point) const { return ToBoxDirection(point - worldCenter()); }

Vector2 BoxCollider2D::ToBoxDirection(Vector2 d) const {
  // The negative angle undoes the box's rotation: for a box turned 90 degrees, world (0, 1)
  // becomes (1, 0).
  float r = -transform()->eulerAngles().z * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c * d.x - s * d.y, s * d.x + c * d.y};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  Vector2 p = ToBox(point), h = worldHalfExtents();
  const float eps = 1e-5f;
  return std::fabs(p.x) <= h.x + eps && std::fabs(p.y) <= h.y + eps;
}

bool BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
  Vector2 o = ToBox(origin), d = ToBoxDirection(direction), h = worldHalfExtents();
  // Slab test: the ray's entry is the latest entry over both axes.
  float tMin = 0, tMax = maxDistance;
  const float oo[2] = {o.x, o.y}, dd[2] = {d.x, d.y}, hh[2] = {h.x, h.y};
  for (int i = 0; i < 2; ++i) {
    // Parallel to this pair of edges: the ray can only hit if it already lies between them, and
    // dividing by so small a component is avoided.
    if (std::fabs(dd[i]) < 1e-9f) {
      if (std::fabs(oo[i]) > hh[i] + 1e-5f) return false;
      continue;
    }
    // With half extent 1, an origin at -3 and direction 1, the ray enters at 2 and leaves at 4.
    float t1 = (-hh[i] - oo[i]) / dd[i], t2 = (hh[i] - oo[i]) / dd[i];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  // Since tMin starts at 0, an origin inside the box yields 0. On a miss distance is left
  // unchanged.
  distance = tMin;
  return true;
}

}  // namespace Engine

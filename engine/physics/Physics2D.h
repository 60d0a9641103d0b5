#pragma once
// Point queries and ray casts against the 2D colliders of the current world.
// Only enabled colliders on active objects whose layer is in the mask take part.
// Where several colliders qualify equally (a point inside overlapping shapes, or a ray meeting
// several at the same distance), the one whose centre is nearest the point wins; equal centre
// distances go to the collider created first.
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Ray.h"

namespace Engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The collider containing the point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::Everything);
  // Every collider containing the point, nearest centre first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::Everything);
  // The first collider along a ray from origin; a collider containing the origin is hit at
  // distance 0. A zero direction checks the origin point only.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                              int layerMask = LayerMask::Everything);
  // The first collider a 3D ray (a camera ray) meets, each collider lying in the plane z of its
  // transform; the distance is measured along the 3D ray. A ray parallel to the plane falls back to
  // a 2D ray cast in x and y.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                         int layerMask = LayerMask::Everything);
};

}  // namespace Engine

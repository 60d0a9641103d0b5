/*
 * Answers picking queries by testing the current world's colliders one by one. Candidates filters
 * them by state and layer, each query records its hits with distance and centre distance, and
 * Better ranks them so that every query breaks ties the same way. Without a current world the
 * queries find nothing.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

namespace {

bool InMask(int layer, int mask) {
  // The range test comes first because shifting by 32 or more, or by a negative count, is
  // undefined. Mask 33 with layer 5 shifts to 1, so the layer is included.
  return layer >= 0 && layer < LayerMask::Count && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

// Every collider that takes part in queries, in creation order.
std::vector<Collider2D*> Candidates(int layerMask) {
  std::vector<Collider2D*> out;
  World* world = World::TryCurrent();
  if (!world) return out;
  for (const auto& go : world->Objects()) {
    if (go->IsDestroyed() || !go->activeInHierarchy() || !InMask(go->layer, layerMask)) continue;
    for (auto* c : go->GetComponents<Collider2D>())
      if (c->enabled()) out.push_back(c);
  }
  // Objects are visited in the world's order, which need not be creation order; sorting by
  // instance id settles it.
  std::stable_sort(out.begin(), out.end(),
                   [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return out;
}

// One hit with the values Better ranks it by; point is where the query met the collider.
struct Candidate {
  Collider2D* collider;
  float distance;
  Vector2 point;
  float centreDistance;
};

// Nearer hit first, then nearer centre, then creation order.
bool Better(const Candidate& a, const Candidate& b) {
  const float eps = 1e-5f;
  // Differences up to eps count as equal, so rounding noise does not decide: 2 and 2.000001 fall
  // through to the centre distance.
  if (std::fabs(a.distance - b.distance) > eps) return a.distance < b.distance;
  if (std::fabs(a.centreDistance - b.centreDistance) > eps) return a.centreDistance < b.centreDistance;
  return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

RaycastHit2D ToHit(const Candidate* best) {
  RaycastHit2D hit;
  // Without a best hit the default result remains, which reads as false.
  if (best) {
    hit.collider = best->collider;
    hit.point = best->point;
    hit.distance = best->distance;
  }
  return hit;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Candidate> found;
  for (auto* c : Candidates(layerMask))
    if (c->OverlapPoint(point)) found.push_back({c, 0, point, Vector2::Distance(c->worldCenter(), point)});
  std::stable_sort(found.begin(), found.end(), Better);
  std::vector<Collider2D*> out;
  for (auto& f : found) out.push_back(f.collider);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  Vector2 dir = direction.normalized();
  // A negative distance becomes 0, leaving only colliders met at the origin.
  float maxDistance = std::max(0.0f, distance);
  std::vector<Candidate> found;
  for (auto* c : Candidates(layerMask)) {
    float t = 0;
    // normalized() gives exact zero for a missing or tiny direction; t then stays 0 and the hit
    // point is the origin.
    bool hit = dir == Vector2::zero() ? c->OverlapPoint(origin) : c->IntersectRay(origin, dir, maxDistance, t);
    if (!hit) continue;
    Vector2 p = origin + dir * t;
    found.push_back({c, t, p, Vector2::Distance(c->worldCenter(), p)});
  }
  // Points into found, so nothing may be added to found from here on.
  const Candidate* best = nullptr;
  for (auto& f : found)
    if (!best || Better(f, *best)) best = &f;
  return ToHit(best);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  Vector3 dir = ray.direction.normalized();
  // Almost parallel to the collider planes, where dividing by dir.z would be useless, so the
  // search continues in x and y.
  if (std::fabs(dir.z) < 1e-6f) return Raycast(Vector2(ray.origin), Vector2(dir), distance, layerMask);
  std::vector<Candidate> found;
  for (auto* c : Candidates(layerMask)) {
    // Distance to the collider's plane: from z = -10 towards z = 0 with dir.z = 0.5, t is 20. A
    // negative t means the plane lies behind the origin.
    float t = (c->transform()->position().z - ray.origin.z) / dir.z;
    if (t < 0 || t > distance) continue;
    Vector2 p = Vector2(ray.GetPoint(0) + dir * t);
    // Only the crossing point is tested, so the collider acts as a flat shape at its own depth.
    if (c->OverlapPoint(p)) found.push_back({c, t, p, Vector2::Distance(c->worldCenter(), p)});
  }
  const Candidate* best = nullptr;
  for (auto& f : found)
    if (!best || Better(f, *best)) best = &f;
  return ToHit(best);
}

}  // namespace Engine

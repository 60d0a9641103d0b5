/*
 * Records the object's path as timed points, oldest first; LateUpdate adds the new point, then
 * drops expired ones from the front.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

std::vector<Vector3> TrailRenderer::Positions() const {
  std::vector<Vector3> out;
  out.reserve(_points.size());
  for (auto& p : _points) out.push_back(p.position);
  return out;
}

void TrailRenderer::DropOld(double now) {
  // The head is kept while emitting so that a time of 0 still marks where the object is.
  size_t keepFrom = 0;
  while (keepFrom < _points.size() && now - _points[keepFrom].born > std::max(0.0f, time) + 1e-9) ++keepFrom;
  // The newest point survives even when expired, as with an object at rest for longer than time.
  if (emitting && keepFrom == _points.size() && !_points.empty()) keepFrom = _points.size() - 1;
  _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(keepFrom));
}

void TrailRenderer::LateUpdate() {
  double now = World::Current().GetTime().time;
  if (emitting) {
    Vector3 here = transform()->position();
    if (_points.empty() || Vector3::Distance(_points.back().position, here) >= minVertexDistance)
      _points.push_back({here, now});
  }
  // Runs when not emitting too, so a stopped trail shrinks away to nothing.
  DropOld(now);
}

}  // namespace Engine

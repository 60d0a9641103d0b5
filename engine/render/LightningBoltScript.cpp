/*
 * Builds the bolt's points by repeated splitting and hands them to the line renderer, either on a
 * timer or on request.
 */
#include "engine/render/LightningBoltScript.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

Vector3 LightningBoltScript::StartPoint() const {
  return StartObject ? StartObject->transform()->position() + StartPosition : StartPosition;
}

Vector3 LightningBoltScript::EndPoint() const {
  return EndObject ? EndObject->transform()->position() + EndPosition : EndPosition;
}

void LightningBoltScript::Trigger() {
  auto* line = GetComponent<LineRenderer>();
  if (!line) {
    Debug::LogError(Format("LightningBoltScript on {0} needs a LineRenderer", gameObject()->name));
    return;
  }
  Vector3 a = StartPoint(), b = EndPoint();
  float offset = ChaosFactor * Vector3::Distance(a, b);
  std::vector<Vector3> points = {a, b};
  // The cap keeps the path at 257 points or fewer, as the count nearly doubles per generation.
  int generations = std::clamp(Generations, 1, 8);
  for (int g = 0; g < generations; ++g) {
    std::vector<Vector3> next;
    next.reserve(points.size() * 2);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      Vector3 p = points[i], q = points[i + 1];
      Vector2 dir = Vector2(q.x - p.x, q.y - p.y).normalized();
      // Perpendicular to the segment in the xy plane; z stays at the midpoint's value.
      Vector3 side(-dir.y, dir.x, 0);
      next.push_back(p);
      next.push_back((p + q) * 0.5f + side * Random::Range(-offset, offset));
    }
    // The loop adds only each segment's start, so the last point is added here.
    next.push_back(points.back());
    points = std::move(next);
    offset *= 0.5f;
  }
  line->SetPositions(std::move(points));
}

void LightningBoltScript::Update() {
  if (ManualMode) return;
  _timer -= Time::deltaTime();
  if (_timer <= 0) {
    Trigger();
    // Restarts from the full Duration and drops any overshoot, so a long frame redraws once; 0
    // redraws on each update.
    _timer = std::max(Duration, 0.0f);
  }
}

}  // namespace Engine

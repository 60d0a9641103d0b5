#pragma once
// Shakes and punches: a Vector3 value (position, scale or angles) that wanders around its start
// along a path of waypoints and comes back to the start exactly at the end.
//
// Both have round(vibrato * duration) waypoints (at least one), evenly spaced in time, joined by
// straight lines, then a last stretch back to the start.
// - Shake: each waypoint lies at full strength in a direction about opposite the previous one
//   (turned 180 degrees, plus up to `randomness` degrees either way; the first is random). On a
//   2D plane x and y follow the direction's cosine and sine; z swings with the cosine of the turn
//   from the first direction, so a z-only shake swings to both sides. With fade-out the strength
//   falls linearly from full at the first waypoint to 1/n of it at the last.
// - Punch: the first waypoint is the punch itself, then the path swings to the other side and
//   back, each swing `elasticity` times the punch and shrinking linearly to the end.
// Random numbers come from Engine::Random when the tween starts, so a seeded run repeats exactly.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/PropertyTween.h"

namespace Engine {

class VibrateTween : public PropertyTween<Vector3> {
 public:
  // A shake around the start value.
  struct ShakeSettings {
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
  };
  // A punch from the start value towards an offset and back.
  struct PunchSettings {
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1;
  };

  VibrateTween(Getter getter, Setter setter, const ShakeSettings& shake);
  VibrateTween(Getter getter, Setter setter, const PunchSettings& punch);

 protected:
  void Startup() override;
  void Render(int loop, double t) override;

 private:
  int WaypointCount() const;
  bool _isShake;
  ShakeSettings _shake;
  PunchSettings _punch;
  std::vector<Vector3> _path;  // offsets: the start, the waypoints, the start again
};

}  // namespace Engine

/*
 * Builds a list of offsets once at the start and then walks along it by eased progress. The
 * constructors only store settings; Startup needs the final _duration, from which WaypointCount
 * derives the number of points, and Render reads the path that Startup left behind.
 */
#include "engine/tween/VibrateTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace Engine {

VibrateTween::VibrateTween(Getter getter, Setter setter, const ShakeSettings& shake)
    : PropertyTween<Vector3>(std::move(getter), std::move(setter)), _isShake(true), _shake(shake) {
  _ease = Ease::Linear;
}

VibrateTween::VibrateTween(Getter getter, Setter setter, const PunchSettings& punch)
    : PropertyTween<Vector3>(std::move(getter), std::move(setter)), _isShake(false), _punch(punch) {
  _ease = Ease::Linear;
}

// Vibrato 10 over 0.25 gives 2.5, rounded to 3. The minimum of 1 keeps the divisions by n valid at
// duration 0.
int VibrateTween::WaypointCount() const {
  const int vibrato = _isShake ? _shake.vibrato : _punch.vibrato;
  return std::max(1, static_cast<int>(std::lround(vibrato * _duration)));
}

void VibrateTween::Startup() {
  PropertyTween<Vector3>::Startup();
  const int n = WaypointCount();
  // The loops fill only entries 1 to n, so both ends stay zero.
  _path.assign(static_cast<size_t>(n) + 2, Vector3::zero());
  if (_isShake) {
    const float randomness = std::clamp(_shake.randomness, 0.0f, 180.0f);
    const float first = Random::Range(0.0f, 360.0f);
    float angle = first;
    for (int k = 1; k <= n; ++k) {
      if (k > 1) {
        angle += 180;
        // With randomness 0 no number is drawn, which leaves the generator's sequence untouched.
        if (randomness > 0) angle += Random::Range(-randomness, randomness);
      }
      const float strength = _shake.fadeOut ? static_cast<float>(n - k + 1) / static_cast<float>(n) : 1.0f;
      const float a = angle * Mathf::Deg2Rad;
      const float turn = (angle - first) * Mathf::Deg2Rad;
      _path[static_cast<size_t>(k)] = Vector3(_shake.strength.x * std::cos(a), _shake.strength.y * std::sin(a),
                                              _shake.strength.z * std::cos(turn)) *
                                      strength;
    }
  } else {
    for (int k = 1; k <= n; ++k) {
      // With n = 5 and elasticity 1, the signed factors are 1, -0.8, 0.6, -0.4 and 0.2.
      const float swing =
          k == 1 ? 1.0f : _punch.elasticity * (1.0f - static_cast<float>(k - 1) / static_cast<float>(n));
      _path[static_cast<size_t>(k)] = _punch.punch * (k % 2 == 1 ? swing : -swing);
    }
  }
}

void VibrateTween::Render(int, double t) {
  if (_path.size() < 2) return;
  const float segments = static_cast<float>(_path.size() - 1);
  const float u = std::clamp(EasedProgress(t), 0.0f, 1.0f) * segments;
  // At full progress u equals the last index; the cap keeps i + 1 in range and the Lerp then lands
  // on the last point.
  const size_t i = std::min(static_cast<size_t>(u), _path.size() - 2);
  Write(Vector3::Lerp(_path[i], _path[i + 1], u - static_cast<float>(i)));
}

}  // namespace Engine

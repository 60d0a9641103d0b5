#pragma once
// Shakes a transform for a short time with a random displacement whose amplitude falls off as
// the shake runs (0.7 * 110 units at the start, falling by 0.9 per second). Shakes running at
// once share the remaining time and amplitude; each shake ends with its target back where it
// rested before the first of them started.
//
// The rest position is read in world space and the displacement written into the local
// position around the target's local rest point, so the two agree for any parent.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/routine/Coroutine.h"

namespace MF {

class Shaker : public Engine::Component {
 public:
  // Starts one shake of the target lasting about duration / 0.9 seconds.
  void Shake(Engine::Transform* shakeTransform, float duration);

  // Seconds of shaking left, lowered by 0.9 per second.
  float ShakeDuration() const { return _shakeDuration; }
  // The current amplitude factor.
  float ShakeAmount() const { return _shakeAmount; }

  void OnDisable() override;

 private:
  // Where a target rests, shared by the shakes running on it.
  struct Rest {
    int64_t id = 0;
    Engine::Vector3 world;
    Engine::Vector3 local;
    int shakes = 0;
  };

  Engine::Coroutine ShakeRoutine(Engine::Ref<Engine::Transform> target);
  Rest& RestOf(Engine::Transform& target);
  void Release(int64_t id);

  float _shakeDuration = 0;
  float _shakeAmount = 0.7f;
  float _shakeAmountDefault = 0.7f;
  float _decreaseFactor = 0.9f;
  std::vector<Rest> _rests;
};

}  // namespace MF

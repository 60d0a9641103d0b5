#include "Scripts/Utilities/Shaker.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace MF {

namespace {
// Units of displacement per unit of amplitude.
constexpr float kShakeScale = 110.0f;
}  // namespace

void Shaker::Shake(Engine::Transform* shakeTransform, float duration) {
  if (!shakeTransform) return;
  _shakeDuration = duration;
  StartCoroutine(ShakeRoutine(Engine::Ref<Engine::Transform>(shakeTransform)));
}

Shaker::Rest& Shaker::RestOf(Engine::Transform& target) {
  const int64_t id = target.GetInstanceID();
  auto found = std::find_if(_rests.begin(), _rests.end(), [id](const Rest& r) { return r.id == id; });
  if (found == _rests.end()) {
    _rests.push_back({id, target.position(), target.localPosition, 0});
    found = std::prev(_rests.end());
  }
  ++found->shakes;
  return *found;
}

void Shaker::Release(int64_t id) {
  auto found = std::find_if(_rests.begin(), _rests.end(), [id](const Rest& r) { return r.id == id; });
  if (found != _rests.end() && --found->shakes <= 0) _rests.erase(found);
}

Engine::Coroutine Shaker::ShakeRoutine(Engine::Ref<Engine::Transform> target) {
  // A shake that starts while another runs on the same target must not take the displaced
  // position for the rest position.
  const Rest rest = RestOf(*target);
  const int64_t id = rest.id;
  co_await Engine::WaitForEndOfFrame();
  while (_shakeDuration > 0) {
    Engine::Transform* t = target.get();
    if (!t) {
      Release(id);
      co_return;
    }
    float amount = _shakeAmount;
    if (amount == 0) {
      amount = _shakeAmountDefault;
      _shakeAmount = amount;
    }
    const Engine::Vector3 r = Engine::Random::insideUnitSphere();
    t->localPosition = {rest.local.x + amount * kShakeScale * r.x, rest.local.y + amount * kShakeScale * r.y,
                        rest.local.z};
    const float step = Engine::Time::deltaTime() * _decreaseFactor;
    _shakeDuration -= step;
    _shakeAmount -= step;
    co_await Engine::WaitForEndOfFrame();
  }
  _shakeDuration = 0;
  _shakeAmount = 0;  // the next shake starts from the default amplitude
  if (Engine::Transform* t = target.get()) t->SetPosition(rest.world);
  Release(id);
}

void Shaker::OnDisable() {
  // Running shakes stop where they are; their rest points are forgotten with them.
  StopAllCoroutines();
  _rests.clear();
}

}  // namespace MF

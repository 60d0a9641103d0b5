/*
 * Sends a group of icons from a popup at the reward's position to that reward's counter. The four
 * public calls pick popup, icons and target, then share one routine that resets the icons and
 * gives each a pop-in, a scatter, a spin and a flight. The flights of one call share an arrival
 * count, and the last to land hides the popup. Bullet and zombie rewards use the same popup and
 * icons, so either one cuts the other short. Disabling the component kills whatever is still
 * running.
 */
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {
constexpr float kPopInTime = 0.1f;
constexpr float kScatterTime = 1;
constexpr float kSpinTime = 1.4f;
constexpr float kFlightTime = 1.1f;
constexpr float kArrivalScale = 0.6f;
constexpr float kArrivalTime = 0.5f;
// Each icon starts its scatter and spin this much after the one before, and its flight this much.
constexpr float kScatterStagger = 0.01f;
// With ten icons the last flight starts 0.54 seconds in and, at 1.1 seconds a flight, lands at
// about 1.64; the popup stays up until then.
constexpr float kFlightStagger = 0.06f;
// The scatter's spread in world units: the game scene's world is small, the menu's is in pixels.
constexpr int kGameSpread = 2;
constexpr int kMenuSpread = 200;

Engine::Vector3 TargetPosition(const Engine::Ref<Engine::Transform>& target) {
  // Without a target the icons fly to the default vector; the animation still plays.
  return target ? target->position() : Engine::Vector3{};
}
}  // namespace

void MoneyEarnAnimation::PlayBulletAnimation(Engine::Vector3 startPosition) {
  PlayAnimation(startPosition, TargetPosition(_bulletTargetTransform), _bulletPopUp.get(), _bulletTransforms, false);
}

void MoneyEarnAnimation::PlayAntidoteAnimation(Engine::Vector3 startPosition) {
  PlayAnimation(startPosition, TargetPosition(_antidoteTargetTransform), _antidotePopUp.get(), _antidoteTransforms,
                false);
}

void MoneyEarnAnimation::PlayEnerygAnimation(Engine::Vector3 startPosition) {
  PlayAnimation(startPosition, TargetPosition(_enegryTargetTransform), _energyPopUp.get(), _energyTransforms, false);
}

void MoneyEarnAnimation::PlayZombieMoneyAnimation(Engine::Vector3 startPosition) {
  PlayAnimation(startPosition, TargetPosition(_bulletTargetTransform), _bulletPopUp.get(), _bulletTransforms, true);
}

void MoneyEarnAnimation::PlayAnimation(Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                                       Engine::Transform* popUp,
                                       const std::vector<Engine::Ref<Engine::Transform>>& moneyTransforms,
                                       bool isZombie) {
  if (!popUp) return;
  // Zombie rewards come many times a level: forget the handles of flights already over.
  std::erase_if(_tweens, [](const Engine::TweenHandle& tween) { return !tween.IsActive(); });
  popUp->SetPosition(startPosition);
  popUp->gameObject()->SetActive(true);
  popUp->localScale = Engine::Vector3::one() * (isZombie ? 0.5f : 1.0f);
  std::vector<Engine::Ref<Engine::Transform>> icons;
  for (const auto& ref : moneyTransforms) {
    if (!ref) continue;
    // A new call restarts every icon: the earlier flights never arrive.
    Engine::Tweens::Kill(ref.get());
    ref->localPosition = Engine::Vector3{};
    icons.push_back(ref);
  }
  if (icons.empty()) return;

  // Each call has its own count, kept alive by the callbacks that share it, so a restart never
  // inherits arrivals from the flights it killed.
  auto arrived = std::make_shared<size_t>(0);
  const int spread = _isInGame ? kGameSpread : kMenuSpread;
  // Held as a checked handle because the popup may be gone before the last flight lands.
  Engine::Ref<Engine::GameObject> popUpObject(popUp->gameObject());
  for (size_t i = 0; i < icons.size(); ++i) {
    Engine::Transform* icon = icons[i].get();
    const float index = static_cast<float>(i);
    icon->localScale = Engine::Vector3{};
    _tweens.push_back(Engine::Tweens::Scale(icon, 1, kPopInTime));
    // One value serves both axes, so the icons spread along a diagonal: a draw of 50 shifts the
    // icon by (50, 50).
    const auto r = static_cast<float>(_scatterRandom.RangeInt(-spread, spread));
    // Additive because the flight moves the same icon while the scatter still runs: icon 5
    // scatters from 0.05 to 1.05 seconds and flies from 0.3 to 1.4.
    _tweens.push_back(
        Engine::Tweens::MoveBy(icon, {r, r, 0}, kScatterTime).SetAdditive().SetDelay(kScatterStagger * index));
    _tweens.push_back(Engine::Tweens::Rotate(icon, {0, 0, 360}, kSpinTime, Engine::RotateMode::Beyond360)
                          .SetDelay(kScatterStagger * index));
    _tweens.push_back(Engine::Tweens::Move(icon, endPosition, kFlightTime)
                          .SetEase(Engine::Ease::InBack)
                          .SetDelay(kFlightStagger * index)
                          .OnComplete([this, icons, arrived, popUpObject] {
                            // The icons shrink in arrival order, whichever icon's flight just ended.
                            if (*arrived < icons.size())
                              _tweens.push_back(
                                  Engine::Tweens::Scale(icons[*arrived].get(), kArrivalScale, kArrivalTime));
                            ++*arrived;
                            if (*arrived == icons.size() && popUpObject) popUpObject->SetActive(false);
                          }));
  }
}

// The flight callbacks hold a bare pointer to this component and add to its tween list, so none
// may outlive it.
void MoneyEarnAnimation::OnDisable() {
  for (auto& tween : _tweens) tween.Kill();
  _tweens.clear();
}

}  // namespace MF

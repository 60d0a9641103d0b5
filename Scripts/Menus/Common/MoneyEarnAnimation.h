#pragma once
// The little reward animation of both scenes: a popup of coins, bottles or energy icons at the
// place a reward was earned, each icon flying to its counter in the header.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace MF {

class MoneyEarnAnimation : public Engine::Component {
 public:
  // True for the game scene's instance.
  bool _isInGame = false;
  Engine::Ref<Engine::Transform> _bulletPopUp, _antidotePopUp, _energyPopUp;
  Engine::Ref<Engine::Transform> _bulletTargetTransform, _antidoteTargetTransform, _enegryTargetTransform;
  std::vector<Engine::Ref<Engine::Transform>> _bulletTransforms, _antidoteTransforms, _energyTransforms;

  // Each flies its kind's icons from a world position to its counter at full size.
  void PlayBulletAnimation(Engine::Vector3 startPosition);
  void PlayAntidoteAnimation(Engine::Vector3 startPosition);
  void PlayEnerygAnimation(Engine::Vector3 startPosition);
  // A zombie's reward: bullets at half size.
  void PlayZombieMoneyAnimation(Engine::Vector3 startPosition);

  void OnDisable() override;

 private:
  // Shows the popup at the start and flies each icon from its centre to the end position.
  void PlayAnimation(Engine::Vector3 startPosition, Engine::Vector3 endPosition, Engine::Transform* popUp,
                     const std::vector<Engine::Ref<Engine::Transform>>& moneyTransforms, bool isZombie);

  std::vector<Engine::TweenHandle> _tweens;
  // The icons' scatter has a generator of its own: a coin flight during a level must not take
  // values from the game's seeded source, or every seeded game would change with a cosmetic effect.
  Engine::XorShiftRandom _scatterRandom;
};

}  // namespace MF

/*
 * Turns a hit on an obstacle into its kind's sound, 20 points and the end of its object, either at
 * once or through a break animation that scores and destroys when it finishes.
 */
#include "Scripts/Game/Grid/Obstacle.h"

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/BreakAnimation.h"
#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF {

bool Obstacle::CanPopWithNeighbour() const {
  switch (_obstacleType) {
    case Type::Bubble:
    case Type::Grass:
    case Type::Chain:
    case Type::Totem: return false;
    default: return true;
  }
}

void Obstacle::PlayBreakAnimation() {
  Engine::Ref<Engine::GameObject> self(gameObject());
  // The callback holds a reference to the object instead of this component, so if the object is
  // gone before the animation ends, it neither scores nor destroys.
  PlayBreak(*this, _sprite ? _sprite->gameObject() : nullptr, _spineController.get(), "animation", [self] {
    if (!self) return;
    BoardServices::IncreaseScore(20);
    Engine::Object::Destroy(self.get());
  });
}

void Obstacle::ClearAtOnce() {
  BoardServices::IncreaseScore(20);
  Engine::Object::Destroy(gameObject());
}

void Obstacle::Pop() {
  switch (_obstacleType) {
    case Type::Bubble:
      MF::PlaySound(AudioNames::BubblePop);
      PlayBreakAnimation();
      break;
    case Type::Ice:
      MF::PlaySound(AudioNames::IceBreak);
      PlayBreakAnimation();
      break;
    case Type::Grass:
      MF::PlaySound(AudioNames::GrassPop);
      PlayBreakAnimation();
      break;
    case Type::Chain: ClearAtOnce(); break;
    case Type::Totem:
      MF::PlaySound(AudioNames::GrassPop);
      ClearAtOnce();
      break;
    default: PlayBreakAnimation(); break;
  }
}

bool Obstacle::NeighbourPop(const PopDirection& popDirection) {
  (void)popDirection;
  // Ice goes through the same break as a direct hit, so true can be returned while its object
  // still exists and its 20 points are pending.
  if (_obstacleType == Type::Ice) Pop();
  return true;
}

}  // namespace MF

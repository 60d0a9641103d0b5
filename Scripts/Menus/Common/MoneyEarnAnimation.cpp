#include "Scripts/Menus/Common/MoneyEarnAnimation.h"

namespace MF {

// Placeholder bodies until the animation is built.
void MoneyEarnAnimation::PlayBulletAnimation(Engine::Vector3) {}
void MoneyEarnAnimation::PlayAntidoteAnimation(Engine::Vector3) {}
void MoneyEarnAnimation::PlayEnerygAnimation(Engine::Vector3) {}
void MoneyEarnAnimation::PlayZombieMoneyAnimation(Engine::Vector3) {}
void MoneyEarnAnimation::OnDisable() {}

}  // namespace MF

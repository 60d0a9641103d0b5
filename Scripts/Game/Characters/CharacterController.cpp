#include "Scripts/Game/Characters/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MF {

void CharacterController::InitializeCharacter(int heroIndex, int heroLevel, float maxHealth, float health) {
  (void)heroIndex;
  (void)heroLevel;
  _totalHealth = maxHealth;
  _currentHealth = health;
}
void CharacterController::PlayerMove(const Dictionary::ChainDict& chainDict, Boost::BoostType boostType) {
  (void)chainDict;
  (void)boostType;
  AllAttacksFinished.Invoke();
}
void CharacterController::Damage(float damage) { _currentHealth -= damage; }
void CharacterController::AddHealth(int amount) { (void)amount; }
void CharacterController::HealthPreview(int amount) { (void)amount; }
void CharacterController::Resurrect() {}
float CharacterController::PositionX() const { return transform()->position().x; }

}  // namespace MF

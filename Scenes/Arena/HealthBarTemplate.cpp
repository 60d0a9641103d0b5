#include "Scenes/Arena/HealthBarTemplate.h"

#include "Scripts/Game/Arena/HealthBar.h"
#include "engine/core/GameObject.h"

namespace MF::Scenes {

HealthBar* AddHealthBar(Engine::GameObject* parent, float x, float y, float width) {
  (void)parent;
  (void)x;
  (void)y;
  (void)width;
  return nullptr;
}

}  // namespace MF::Scenes

#pragma once
// The health bar shown above the hero and every zombie.
namespace Engine {
class GameObject;
}
namespace MF {
class HealthBar;
}

namespace MF::Scenes {

// Builds a health bar (health fill over its preview fill, and the test-level text) as a child of
// parent, centred at its local (x, y), and returns its component.
HealthBar* AddHealthBar(Engine::GameObject* parent, float x, float y, float width);

}  // namespace MF::Scenes

/*
 * Creates the rect root under the parent and builds the template onto it, closing the world's
 * build bracket even when the build throws.
 */
#include "engine/ui/InstantiateRect.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

GameObject* InstantiateRect(const Template& tpl, Transform* parent) {
  World& world = World::Current();
  world.BeginBuild();
  auto* root = GameObject::CreateWith<RectTransform>(tpl.name() + "(Clone)", parent);
  try {
    tpl.Build(*root);
  } catch (...) {
    world.EndBuild();
    throw;
  }
  world.EndBuild();
  return root;
}

}  // namespace Engine

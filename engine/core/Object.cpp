/*
 * Static entry points that destroy, preserve and instantiate world objects. Destruction is
 * forwarded to the current World and does nothing when there is none, while Instantiate needs a
 * current World and brackets the template's builder between BeginBuild and EndBuild.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

void Object::Destroy(Object* obj) {
  if (auto* w = World::TryCurrent()) w->Destroy(obj);
}

void Object::Destroy(Object* obj, float delay) {
  if (auto* w = World::TryCurrent()) w->DestroyAfter(obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  // A component stands for its owner, so the root check and the flags apply to the game object.
  if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  if (!go) return;
  if (go->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  go->_persistent = true;
  go->_sceneIndex = -1;
}

GameObject* Object::Instantiate(const Template& tpl, Transform* parent) {
  World& w = World::Current();
  w.BeginBuild();
  GameObject* root = GameObject::Create(tpl.name() + "(Clone)", parent);
  try {
    tpl.Build(*root);
  } catch (...) {
    // EndBuild must pair with BeginBuild even when the builder throws.
    w.EndBuild();
    throw;
  }
  w.EndBuild();
  return root;
}

GameObject* Object::Instantiate(const Template& tpl, const Vector3& position, Transform* parent) {
  World& w = World::Current();
  w.BeginBuild();
  GameObject* root = GameObject::Create(tpl.name() + "(Clone)", parent);
  // Placed before Build, so the builder already sees the final position.
  root->transform()->SetPosition(position);
  try {
    tpl.Build(*root);
  } catch (...) {
    w.EndBuild();
    throw;
  }
  w.EndBuild();
  return root;
}

}  // namespace Engine

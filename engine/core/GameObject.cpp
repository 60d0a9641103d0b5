/*
 * Creates game objects, attaches their components and looks them up again. Creation ends in
 * CreateWithTransform, which hands the object to the current World first and then attaches the
 * transform as its first component. The static searches scan that same World's object list,
 * skipping destroyed and inactive entries, and return raw pointers that do not own the object.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return CreateWithTransform(name, parent, std::make_shared<Transform>());
}

GameObject* GameObject::CreateWithTransform(const std::string& name, Transform* parent, std::shared_ptr<Transform> t) {
  World& world = World::Current();
  auto go = std::shared_ptr<GameObject>(new GameObject());
  go->name = name;
  GameObject* raw = world.AddObject(go);
  // Set before Attach, so code run by component registration can already use transform().
  raw->_transform = t.get();
  raw->Attach(std::move(t));
  // Passing false keeps the fresh local values, which now count relative to the parent.
  if (parent) raw->_transform->SetParent(parent, false);
  return raw;
}

void GameObject::Attach(std::shared_ptr<Component> c) {
  c->_gameObject = this;
  // Taken before the move below empties c.
  Component* raw = c.get();
  _components.push_back(std::move(c));
  World::Current().RegisterComponent(raw);
}

bool GameObject::activeInHierarchy() const {
  // A single inactive ancestor is enough to make the result false.
  for (const Transform* t = _transform; t; t = t->parent())
    if (!t->gameObject()->_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (_activeSelf == value) return;
  _activeSelf = value;
  World::Current().RefreshActive(this);
}

GameObject* GameObject::Find(const std::string& name) {
  for (auto& go : World::Current().Objects())
    if (!go->IsDestroyed() && go->name == name && go->activeInHierarchy()) return go.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (auto& go : World::Current().Objects())
    if (!go->IsDestroyed() && go->tag == tag && go->activeInHierarchy()) return go.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& go : World::Current().Objects())
    if (!go->IsDestroyed() && go->tag == tag && go->activeInHierarchy()) out.push_back(go.get());
  return out;
}

}  // namespace Engine

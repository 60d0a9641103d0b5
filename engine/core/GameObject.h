#pragma once
// A named object in the world: tag, layer, active flag, a transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;
class World;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates an active object with a plain transform, under parent when given.
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  // Creates an object whose transform is of type TTransform (for example a UI rect transform).
  template <class TTransform>
  static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // The object's transform (never null).
  Transform* transform() const { return _transform; }
  // The object's own active flag.
  bool activeSelf() const { return _activeSelf; }
  // True when this object and all its parents are active.
  bool activeInHierarchy() const;
  // Activates or deactivates the object; components get OnEnable/OnDisable, routines stop.
  void SetActive(bool value);
  // True when the object has this tag.
  bool CompareTag(const std::string& t) const { return tag == t; }
  // Index of the scene the object belongs to (-1 for objects kept across loads).
  int sceneBuildIndex() const { return _sceneIndex; }

  // Adds a component; Awake/OnEnable follow at once unless a scene or template is being built.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // The first live component of type T, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  // Every live component of type T.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  // Searches this object, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  // Searches this object, then its parents.
  template <class T>
  T* GetComponentInParent() const;
  // Every T in this object and its descendants, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // The first active object with this name, or nullptr.
  static GameObject* Find(const std::string& name);
  // The first active object with this tag, or nullptr.
  static GameObject* FindWithTag(const std::string& tag);
  // Every active object with this tag, in creation order.
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  // Components in the order they were added (the transform first).
  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

 private:
  friend class World;
  friend class Transform;
  friend class Object;
  GameObject() = default;
  void Attach(std::shared_ptr<Component> c);
  static GameObject* CreateWithTransform(const std::string& name, Transform* parent, std::shared_ptr<Transform> t);

  Transform* _transform = nullptr;
  bool _activeSelf = true;
  bool _persistent = false;
  int _sceneIndex = -1;
  std::vector<std::shared_ptr<Component>> _components;
};

template <class TTransform>
GameObject* GameObject::CreateWith(const std::string& name, Transform* parent) {
  return CreateWithTransform(name, parent, std::make_shared<TTransform>());
}

}  // namespace Engine

#include "engine/core/Transform.h"

namespace Engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : _transform->children())
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = _transform; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* c : GetComponents<T>()) out.push_back(c);
  for (Transform* child : _transform->children())
    for (auto* c : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool inc) const {
  return _gameObject->GetComponentInChildren<T>(inc);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return _gameObject->GetComponentsInChildren<T>(inc);
}

}  // namespace Engine

#pragma once
// Base of everything that lives in the world (game objects and components).
// An object is marked destroyed at once and freed at the end of the frame; weak handles
// (Ref<T>) read as empty from the moment it is marked.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class Template;
struct Vector3;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() : _instanceId(++s_nextInstanceId) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // True once Destroy was called on this object (or its game object).
  bool IsDestroyed() const { return _destroyed; }
  // A number unique to this object within the process.
  int64_t GetInstanceID() const { return _instanceId; }

  // Marks a game object or component for destruction at the end of the frame.
  static void Destroy(Object* obj);
  // Destroys after a delay in game seconds.
  static void Destroy(Object* obj, float delay);
  // Keeps a root game object (or a component's object) alive across scene loads.
  static void DontDestroyOnLoad(Object* obj);
  // Builds a template under a parent (or at the root) and returns its root object.
  static GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr);
  // Builds a template at a world position.
  static GameObject* Instantiate(const Template& tpl, const Vector3& position, Transform* parent);

 protected:
  friend class World;
  bool _destroyed = false;

 private:
  int64_t _instanceId;
  static inline int64_t s_nextInstanceId = 0;
};

}  // namespace Engine

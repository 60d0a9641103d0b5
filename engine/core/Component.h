#pragma once
// A behaviour attached to a game object. The world calls its lifecycle methods:
// Awake and OnEnable when its object first becomes active (after the whole scene or template is
// built), Start before its first Update, Update/LateUpdate/FixedUpdate every frame while it is
// enabled and its object is active, OnDisable/OnDestroy when it goes away.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"

namespace Engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  // The object this component is attached to.
  GameObject* gameObject() const { return _gameObject; }
  // Its object's transform; null for a component not attached to an object.
  Transform* transform() const;
  // Whether the component itself is switched on.
  bool enabled() const { return _enabled; }
  // Switches the component on or off (OnEnable/OnDisable follow when its object is active).
  void SetEnabled(bool value);
  // True when enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Its object's name (a component has none of its own).
  const std::string& name() const;
  // Its object's tag (a component has none of its own).
  const std::string& tag() const;
  // True when the object has this tag.
  bool CompareTag(const std::string& t) const;
  // Bits that some engine types set in their constructors, so that walks run every frame can find
  // them without a dynamic_cast; zero for every other component (engine/ui/UITypeMarks.h names them).
  uint8_t typeMarks() const { return _typeMarks; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  CoroutineHandle StartCoroutine(Coroutine routine);
  // Stops one routine of this component.
  void StopCoroutine(const CoroutineHandle& handle);
  // Stops every routine of this component.
  void StopAllCoroutines();

  // Calls the named method after delay game seconds.
  void Invoke(const std::string& methodName, float delay);
  // Calls the named method after delay, then every rate seconds.
  void InvokeRepeating(const std::string& methodName, float delay, float rate);
  // Cancels every delayed call of this component.
  void CancelInvoke();
  // Cancels the delayed calls of one method.
  void CancelInvoke(const std::string& methodName);
  // True while a delayed call of any method is pending.
  bool IsInvoking() const;
  // True while a delayed call of this method is pending.
  bool IsInvoking(const std::string& methodName) const;

  // Lifecycle callbacks, overridden by behaviours.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;
  // Sets a bit of typeMarks (a constructor of the type the bit stands for calls it).
  void AddTypeMark(uint8_t bit) { _typeMarks = static_cast<uint8_t>(_typeMarks | bit); }
  // Makes a method callable by name through Invoke.
  void RegisterMethod(const std::string& name, std::function<void()> method);
  // Holds a subscription until the component is next disabled or destroyed, when it ends by
  // itself (before OnDisable runs, so nothing OnDisable sets off reaches the component): an
  // OnEnable that subscribes needs no OnDisable that unsubscribes.
  void WhileEnabled(Subscription subscription);

 private:
  friend class World;
  friend class GameObject;
  friend class InvokeScheduler;
  // Runs a registered method; false when none has that name.
  bool CallMethod(const std::string& name);
  // Ends the subscriptions held by WhileEnabled (before OnDisable and after OnDestroy).
  void EndEnabledSubscriptions();

  GameObject* _gameObject = nullptr;
  uint8_t _typeMarks = 0;
  uint64_t _order = 0;  // creation order across the world
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableCalled = false;  // OnEnable delivered and not yet matched by OnDisable
  bool _pendingStart = false;
  bool _destroyNotified = false;  // OnDestroy delivered
  std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> _methods;
  std::vector<Subscription> _enabledSubscriptions;
};

}  // namespace Engine

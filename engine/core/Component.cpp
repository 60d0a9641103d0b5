/*
 * Passes a component's requests on to the current world: changes of the enabled flag to the world
 * itself, coroutines to its routine scheduler, delayed calls to its invoke scheduler. The
 * component itself keeps just its flags, a table of named methods and its held subscriptions.
 * Invoke hands over a name without checking it; CallMethod later looks that name up in the table
 * RegisterMethod fills.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  // The flag changes before the world is told, so code run from there already reads the new value.
  // Without an object, only the flag changes.
  _enabled = value;
  if (_gameObject) World::Current().ApplyComponentState(this);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyed && _gameObject && _gameObject->activeInHierarchy();
}

const std::string& Component::name() const { return _gameObject->name; }
const std::string& Component::tag() const { return _gameObject->tag; }
bool Component::CompareTag(const std::string& t) const { return _gameObject->tag == t; }

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  // The enabled flag is not tested: a disabled component on an active object can still start a
  // routine.
  if (_destroyed || !_gameObject || !_gameObject->activeInHierarchy()) {
    Debug::LogError(Format("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                           _gameObject ? _gameObject->name : std::string("?")));
    return {};
  }
  return World::Current().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const CoroutineHandle& handle) { World::Current().Routines().Stop(handle); }
void Component::StopAllCoroutines() { World::Current().Routines().StopAll(this); }

void Component::Invoke(const std::string& methodName, float delay) {
  if (_destroyed) return;
  // A rate of 0 means a single call; InvokeRepeating refuses 0, so the two kinds stay distinct.
  // Unlike coroutines, an inactive object is accepted here.
  World::Current().Invokes().Add(this, methodName, delay, 0);
}

void Component::InvokeRepeating(const std::string& methodName, float delay, float rate) {
  if (_destroyed) return;
  if (rate <= 0) {
    Debug::LogError("InvokeRepeating: the repeat rate must be greater than zero.");
    return;
  }
  World::Current().Invokes().Add(this, methodName, delay, rate);
}

void Component::CancelInvoke() { World::Current().Invokes().Cancel(this); }
void Component::CancelInvoke(const std::string& methodName) {
  if (!methodName.empty()) World::Current().Invokes().Cancel(this, methodName);
}
bool Component::IsInvoking() const { return World::Current().Invokes().Has(this); }
bool Component::IsInvoking(const std::string& methodName) const {
  return !methodName.empty() && World::Current().Invokes().Has(this, methodName);
}

void Component::WhileEnabled(Subscription subscription) { _enabledSubscriptions.push_back(std::move(subscription)); }

void Component::EndEnabledSubscriptions() {
  // Moved out first: a handler that ends may lead to another subscription being added.
  std::vector<Subscription> ending = std::move(_enabledSubscriptions);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly. Subscriptions
  // added while the old ones end land in this list and survive.
  _enabledSubscriptions.clear();
  ending.clear();
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
  // The table is made on first use, so components without named methods carry just a null pointer.
  // Registering a name again replaces its method.
  if (!_methods) _methods = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
  (*_methods)[name] = std::move(method);
}

bool Component::CallMethod(const std::string& name) {
  if (!_methods) return false;
  auto it = _methods->find(name);
  if (it == _methods->end()) return false;
  auto fn = it->second;  // the method may register or replace methods
  fn();
  return true;
}

}  // namespace Engine

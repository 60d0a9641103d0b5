#include "Scripts/InputSystem/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/BuiltInInputActions.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionMap.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace MF {

namespace {
constexpr const char* kMapName = "Player";
// A jump of the pointer across the whole screen still costs a bounded number of look-ups.
constexpr int kMaxSweepSteps = 256;
}  // namespace

void PlayerController::Awake() { _inputActions = LoadInputActionsOrBuiltIn("InputActions"); }

Engine::InputAction* PlayerController::Action(const char* name) const {
  Engine::InputActionMap* map = _inputActions ? _inputActions->FindActionMap(kMapName) : nullptr;
  return map ? map->FindAction(name) : nullptr;
}

void PlayerController::OnEnable() {
  try {
    Engine::InputActionMap* map = _inputActions ? _inputActions->FindActionMap(kMapName) : nullptr;
    if (!map) throw std::runtime_error("the input actions have no \"Player\" map");
    map->Enable();
    Engine::InputAction* pointerDown = Action("PointerDown");
    Engine::InputAction* contact = Action("Contact");
    if (!pointerDown || !contact) throw std::runtime_error("the \"Player\" map lacks PointerDown or Contact");
    // Attached on every enable and detached on every disable, so input works again after a
    // disable and re-enable, and never reaches a disabled controller.
    WhileEnabled(pointerDown->started.Subscribe([this](const auto&) { OnPointerPressed(); }));
    WhileEnabled(pointerDown->canceled.Subscribe([this](const auto&) { OnPointerReleased(); }));
    WhileEnabled(contact->started.Subscribe([this](const auto& c) { OnContactBegan(c); }));
    WhileEnabled(contact->canceled.Subscribe([this](const auto& c) { OnContactEnded(c); }));
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("PlayerController OnEnable: ") + e.what());
  }
}

void PlayerController::OnDisable() {
  try {
    if (Engine::InputActionMap* map = _inputActions ? _inputActions->FindActionMap(kMapName) : nullptr) map->Disable();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("PlayerController OnDisable: ") + e.what());
  }
  // A press that was held when the controller went away must not resume on its return.
  _checkPointer = false;
  _hasLastPick = false;
  _lastReported = nullptr;
}

void PlayerController::Start() { _mainCam = Engine::Camera::main(); }

Engine::Camera* PlayerController::Camera() {
  if (!_mainCam) _mainCam = Engine::Camera::main();
  return _mainCam.get();
}

Engine::Vector2 PlayerController::PointerPos() const {
  Engine::InputAction* position = Action("PointerPosition");
  return position ? position->ReadValue<Engine::Vector2>() : Engine::Vector2{};
}

void PlayerController::OnPointerPressed() {
  _checkPointer = true;
  // The path of this press starts where it was pressed, even when the pointer moves on within
  // the same frame.
  _lastReported = nullptr;
  _lastPick = PointerPos();
  _hasLastPick = true;
}

void PlayerController::OnPointerReleased() {
  if (_checkPointer && _canPlay) Sweep(PointerPos(), false);
  _checkPointer = false;
  _hasLastPick = false;
  _lastReported = nullptr;
  PointerDown.Invoke();
}

void PlayerController::OnContactBegan(const Engine::InputAction::CallbackContext& context) {
  TouchStart.Invoke(PointerPos(), static_cast<float>(context.startTime));
}

void PlayerController::OnContactEnded(const Engine::InputAction::CallbackContext& context) {
  TouchEnd.Invoke(PointerPos(), static_cast<float>(context.time));
}

void PlayerController::Update() {
  if (!_checkPointer) return;
  if (!_canPlay) {
    // The path resumes where the pointer is when input comes back on, not where it was.
    _hasLastPick = false;
    _lastReported = nullptr;
    return;
  }
  Sweep(PointerPos(), true);
}

Engine::Collider2D* PlayerController::Pick(Engine::Vector2 screen) {
  Engine::Camera* camera = Camera();
  if (!camera) return nullptr;
  const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast(Engine::Vector2(ray.origin), Engine::Vector2(ray.direction), ray.direction.magnitude(),
                                 Engine::LayerMask::GetMask(_targetLayer));
  return hit.collider;
}

void PlayerController::Report(Engine::Collider2D* collider) {
  _lastReported = collider;
  // Touching the board stops a running hint.
  if (HintManager* hints = References::HintManager()) hints->OnInput();
  BlockPointed.Invoke(collider->GetComponent<Block>());
}

void PlayerController::Sweep(Engine::Vector2 to, bool alwaysAtEnd) {
  const Engine::Vector2 from = _hasLastPick ? _lastPick : to;
  _lastPick = to;
  _hasLastPick = true;
  int steps = 1;
  if (Engine::Camera* camera = Camera()) {
    const Engine::Vector3 a = camera->ScreenToWorldPoint({from.x, from.y, 0});
    const Engine::Vector3 b = camera->ScreenToWorldPoint({to.x, to.y, 0});
    const float distance = Engine::Vector2::Distance(Engine::Vector2(a), Engine::Vector2(b));
    if (_pickSpacing > 0 && std::isfinite(distance))
      steps = std::clamp(static_cast<int>(std::ceil(distance / _pickSpacing)), 1, kMaxSweepSteps);
  }
  // A handler may switch input off, disable the controller or end the press; the walk stops then.
  auto live = [this] { return _checkPointer && _canPlay && enabled() && !IsDestroyed(); };
  bool reportedOnTheWay = false;
  for (int i = 1; i < steps && live(); ++i) {
    Engine::Collider2D* hit = Pick(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    if (hit && hit != _lastReported.get()) {
      Report(hit);
      reportedOnTheWay = true;
    }
  }
  if (!live()) return;
  // The block under the pointer once per frame: not again when the walk has just announced it.
  Engine::Collider2D* end = Pick(to);
  const bool repeat = end == _lastReported.get();
  if (end && (!repeat || (alwaysAtEnd && !reportedOnTheWay))) Report(end);
}

}  // namespace MF

#pragma once
// Turns the pointer (mouse, touch or pen) into the board's input: while the pointer is pressed it
// announces, every frame, the block under it; on release it announces the end of the press; and
// for the menus it announces the start and end of a touch contact with the pointer position.
//
// A fast drag can cross several cells between two frames. The pointer's whole path counts: each
// frame the stretch from the last looked-up position to the current one is walked in short steps,
// and every block met on the way is announced in the order met, so a fast drag draws the same
// chain a slow drag along the same path would. The block under the current position is announced
// every frame, also when the pointer holds still; on release the last stretch is walked before the
// release is announced.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace MF {

class Block;

class PlayerController : public Engine::Component {
 public:
  // The pointer press ended (raised on release, despite its name).
  static inline Engine::Event<> PointerDown;
  // The block under the pressed pointer (nullptr for an object without a block).
  static inline Engine::Event<Block*> BlockPointed;
  // A contact began: pointer position in screen pixels and the input's start time.
  static inline Engine::Event<Engine::Vector2, float> TouchStart;
  // A contact ended: pointer position in screen pixels and the input's time.
  static inline Engine::Event<Engine::Vector2, float> TouchEnd;

  // Longest step, in world units, between two look-ups along the pointer's path in one frame.
  float _pickSpacing = 0.1f;

  // The pointer's current position in screen pixels.
  Engine::Vector2 PointerPos() const;
  // Whether the board takes input.
  bool CanPlay() const { return _canPlay; }
  void SetCanPlay(bool value) { _canPlay = value; }
  // Name of the physics layer whose objects count as pointed blocks.
  const std::string& TargetLayer() const { return _targetLayer; }
  void SetTargetLayer(const std::string& value) { _targetLayer = value; }
  // True while the pointer is pressed.
  bool IsPointerPressed() const { return _checkPointer; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnPointerPressed();
  void OnPointerReleased();
  void OnContactBegan(const Engine::InputAction::CallbackContext& context);
  void OnContactEnded(const Engine::InputAction::CallbackContext& context);
  // Announces the blocks met from the last looked-up position to `to`; the block under `to` is
  // announced even when it was the last one announced when alwaysAtEnd.
  void Sweep(Engine::Vector2 to, bool alwaysAtEnd);
  // The collider under a screen point on the target layer, or nullptr.
  Engine::Collider2D* Pick(Engine::Vector2 screen);
  // Announces one hit.
  void Report(Engine::Collider2D* collider);
  Engine::Camera* Camera();
  Engine::InputAction* Action(const char* name) const;

  std::string _targetLayer = "Block";
  std::unique_ptr<Engine::InputActionAsset> _inputActions;
  Engine::Ref<Engine::Camera> _mainCam;
  bool _checkPointer = false;
  bool _canPlay = true;
  // Where the last look-up of this press happened; none before the first one.
  bool _hasLastPick = false;
  Engine::Vector2 _lastPick;
  Engine::Ref<Engine::Collider2D> _lastReported;
};

}  // namespace MF

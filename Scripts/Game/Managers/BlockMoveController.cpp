/*
 * Ties hearing the pointer to being enabled: OnEnable subscribes handlers to two static events,
 * and OnDisable must drop both because they capture this.
 */
#include "Scripts/Game/Managers/BlockMoveController.h"

#include "Scripts/InputSystem/PlayerController.h"

namespace MF {

void BlockMoveController::OnEnable() {
  _pointerDown = PlayerController::PointerDown.Subscribe([this] { OnPointerDown(); });
  _blockPointed = PlayerController::BlockPointed.Subscribe([this](Block* block) { OnBlockPointed(block); });
}

void BlockMoveController::OnDisable() {
  _pointerDown.Reset();
  _blockPointed.Reset();
}

}  // namespace MF

/*
 * Subscribes the board to pointer input on enabling: PointerDown leads to Complete, and
 * BlockPointed to PointToBlock.
 */
#include "Scripts/Game/Managers/BlockMoveController.h"

#include "Scripts/InputSystem/PlayerController.h"

namespace MF {

void BlockMoveController::OnEnable() {
  WhileEnabled(PlayerController::PointerDown.Subscribe([this] { OnPointerDown(); }));
  WhileEnabled(PlayerController::BlockPointed.Subscribe([this](Block* block) { OnBlockPointed(block); }));
}

}  // namespace MF

// Gravity, refill and the diagonal slide of the board. Every move is logical at once (a block
// belongs to its new cell the moment it is moved) and its tween follows.
#include <algorithm>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/CanBlockMoveVisitor.h"
#include "engine/log/Debug.h"

namespace MF {

namespace {
constexpr PopDirection Falling{false, false, false, true};
// Guards of loops that real boards cannot drive that far.
constexpr int MaxClimbs = 100;
constexpr int MaxSlidePasses = 1000;
constexpr int MaxSlideTries = 99;
constexpr int MaxDiagonalSteps = 1000;

bool IsMovable(Block& block) {
  CanBlockMoveVisitor visitor;
  block.Accept(visitor);
  return visitor.IsMovable();
}
}  // namespace

void Grid::UpdateGrid() {
  try {
    bool moved = false;
    for (int c = 0; c < _width; ++c)
      if (MoveBlocksDownInCloumn(c)) moved = true;
    if (moved) {
      StartCoroutine(HandleHorizontalMovement());
      return;
    }
    UpdateGridCompleted.Invoke();
    CheckLevelSolution();
  } catch (const std::exception& e) {
    MF::Report("Grid UpdateGrid", e);
  }
}

void Grid::RefillReporting(const char* breadcrumb) {
  try {
    UpdateGrid();
  } catch (const std::exception& e) {
    MF::Report(breadcrumb, e);
  }
}

void Grid::ArenaBeginHandler() { RefillReporting("Grid ArenaBeginHandler"); }
// A collected item's flight may end in the next turn. A refill then would move pieces under the
// pointer and out from under the chain being drawn, so it waits until the chain is let go and the
// release's listeners have read the board.
void Grid::CollectiblePopped() {
  if (!ChainBeingDrawn()) {
    RefillReporting("Grid CollectiblePopped");
    return;
  }
  if (!_heldRefill.IsRunning()) _heldRefill = StartCoroutine(RefillAfterChain());
}

bool Grid::ChainBeingDrawn() {
  const DrawChain* drawer = References::DrawChain();
  return drawer && drawer->GetChainCount() > 0;
}

Engine::Coroutine Grid::RefillAfterChain() {
  co_await Engine::WaitWhile([] { return ChainBeingDrawn(); });
  co_await Engine::WaitForNextFrame();
  RefillReporting("Grid CollectiblePopped");
}

Slot* Grid::GetFirstEmptySlot(int column) const {
  for (int r = 0; r < _height; ++r)
    if (Slot* s = GetSlot(column, r); s && s->CanAcceptBlock(Falling)) return s;
  return nullptr;
}

Slot* Grid::GetFirstEmptySlotAboveImmoveableSlot(int column, int row) const {
  for (int r = row + 1; r < _height; ++r)
    if (Slot* s = GetSlot(column, r); s && s->CanAcceptBlock(Falling)) return s;
  return nullptr;
}

Grid::SlotSupplierInfo Grid::GetSupplierSlot(const Slot* slot) const {
  const auto [column, row] = GetSlotRowCol(slot);
  if (column < 0 || row >= _height - 1) return {};
  CanBlockMoveVisitor visitor;
  for (int r = row + 1; r < _height; ++r) {
    Slot* s = GetSlot(column, r);
    if (!s || !s->IsVisible()) continue;
    Block* block = s->Block();
    if (!block) {
      if (!s->IsMoveAllowed()) return {s, false};
      continue;
    }
    block->Accept(visitor);
    if (!visitor.IsMoveAllowed()) return {s, false};
    if (visitor.IsMovable()) return {s, true};
  }
  return {};
}

bool Grid::MoveBlocksDownInCloumn(int column) {
  Slot* target = GetFirstEmptySlot(column);
  bool result = false;
  while (target) {
    SlotSupplierInfo info = GetSupplierSlot(target);
    for (int climbs = 0; !info.IsMoveAllowed; ++climbs) {
      if (climbs == MaxClimbs) {
        Engine::Debug::LogError("safe0");
        return result;
      }
      // The cells under the blocker stay empty for the slide; an empty blocking cell may itself
      // still take a block from above.
      const int blockedRow = GetSlotRowCol(info.Slot).second;
      target = !info.Slot->Block() && info.Slot->CanAcceptBlock(Falling)
                   ? info.Slot
                   : GetFirstEmptySlotAboveImmoveableSlot(column, blockedRow);
      if (!target) return result;
      info = GetSupplierSlot(target);
    }
    if (!info.Slot) {
      if (!SpawnRefillBlock(target)) return result;
      result = true;
    } else if (Block* block = info.Slot->Block()) {
      block->Move(target, FallTime);
      result = true;
    }
    // Nothing landed (a block that refuses to move): asking for the same cell again would spin.
    if (!target->Block()) return result;
    target = GetFirstEmptySlot(column);
  }
  return result;
}

Engine::Coroutine Grid::HandleHorizontalMovement() {
  co_await Engine::WaitForSeconds(FirstSlideDelay);
  for (int pass = 0;; ++pass) {
    if (pass == MaxSlidePasses) {
      Engine::Debug::LogError("first while");
      break;
    }
    // One entry per row; boards taller than the usual seven get one for each of their rows.
    _isLeftTurn.assign(static_cast<size_t>(std::max(7, _height)), true);
    bool moved = false;
    for (int c = 1; c <= _width - 2; ++c)
      for (int r = 1; r < _height; ++r) {
        Slot* slot = GetSlot(c, r);
        if (!slot || !slot->Block() || !IsMovable(*slot->Block())) continue;
        for (int tries = 1;; ++tries) {
          const bool left = _isLeftTurn[static_cast<size_t>(r)];
          const bool movedFirst = MoveBlockHorizontally(slot, c, r, left);
          const bool movedSecond = MoveBlockHorizontally(slot, c, r, !left);
          if (!movedFirst && !movedSecond) break;
          moved = true;
          if (tries == MaxSlideTries) {
            Engine::Debug::LogError("safe5");
            break;
          }
        }
      }
    co_await Engine::WaitForSeconds(SlidePassDelay);
    if (!moved) break;
  }
  UpdateGridCompleted.Invoke();
  CheckLevelSolution();
}

bool Grid::MoveBlockHorizontally(Slot* slot, int column, int row, bool isLeft) {
  const int step = isLeft ? -1 : 1;
  PopDirection direction;
  direction.Left = isLeft;
  direction.Right = !isLeft;
  direction.Bottom = true;
  Slot* target = GetSlot(column + step, row - 1);
  if (!target || !target->CanAcceptBlockHorizontal(direction)) return false;
  for (int k = 2;; ++k) {
    if (k == MaxDiagonalSteps) {
      Engine::Debug::LogError("2 while");
      break;
    }
    Slot* next = GetSlot(column + k * step, row - k);
    if (!next || !next->CanAcceptBlockHorizontal(direction)) break;
    target = next;
  }
  Block* block = slot ? slot->Block() : nullptr;
  if (!block) return false;
  block->Move(target, SlideTime);
  if (row >= 0 && row < static_cast<int>(_isLeftTurn.size()))
    _isLeftTurn[static_cast<size_t>(row)] = !_isLeftTurn[static_cast<size_t>(row)];
  MoveBlocksDownInCloumn(column);
  MoveBlocksDownInCloumn(GetSlotRowCol(target).first);
  return true;
}

}  // namespace MF

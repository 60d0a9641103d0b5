#include "GrimletLevels/Scripts/MiniRocket.h"

#include <stdexcept>

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

void MiniRocket::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void MiniRocket::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  BoardServices::PlaySound(AudioNames::Rocket);
  OnPopBegin();
  PlayPopEffect();
}

void MiniRocket::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin(replaceBlock);
  PlayPopEffect();
}

void MiniRocket::PlayPopEffect() {
  if (_direction == Direction::None) return;
  const Engine::Vector3 by =
      _direction == Direction::Vertical ? Engine::Vector3{0, _popMovelength} : Engine::Vector3{_popMovelength, 0};
  FlyEffect(_effectObject1.get(), by, RocketAnimTime(), _effectTween1);
  FlyEffect(_effectObject2.get(), by * -1.0f, RocketAnimTime(), _effectTween2);
  BoardServices::IncreaseScore(30);
}

std::optional<Block::BlockList> MiniRocket::AdditionalBlocksToPop() {
  Slot* slot = GetSlot();
  Grid* grid = slot ? slot->Grid() : nullptr;
  if (!grid) return BlockList{};
  switch (_direction) {
    case Direction::Horizontal: return UnmarkedBlocksIn(grid->GetTwoSlotsHorizontal(slot));
    case Direction::Vertical: return UnmarkedBlocksIn(grid->GetTwoSlotsVertical(slot));
    case Direction::None: break;
  }
  throw std::logic_error("A mini rocket without an axis has no cells to pop");
}

void MiniRocket::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

}  // namespace MF

/*
 * Counts neighbour hits, fires on the third and starts over. _popCount drives this cycle, while
 * CanBePopped is the loaded flag that AdditionalBlocksToPop tests, so the line has to be collected
 * before CanonPop clears the flag.
 */
#include "GrimletLevels/Scripts/Canon.h"

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF {

void Canon::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Canon::Initialize() {
  Block::Initialize();
  CanBePopped = false;
}

void Canon::NeighbourPopped(const PopDirection& popDirection) {
  Block::NeighbourPopped(popDirection);
  PopNeighbour();
}

void Canon::NeighbourPopped() {
  Block::NeighbourPopped();
  PopNeighbour();
}

void Canon::PopNeighbour() {
  ++_popCount;
  if (_popCount >= 3) {
    CanonPop();
    return;
  }
  // The count is 1 or 2 here, so the index stays at 0 or 1; the second hit also loads the canon.
  if (auto* marker = _canonBalls[static_cast<size_t>(_popCount - 1)].get()) marker->SetActive(true);
  CanBePopped = _popCount == 2;
}

void Canon::CanonPop() {
  CanBePopped = false;
  for (auto& ball : _canonBalls)
    if (ball) ball->SetActive(false);
  _popCount = 0;
  MF::PlaySound(AudioNames::Rocket);
  // A firing along an axis earns 61 in all, this point plus 60 for the line; without an axis it
  // earns 1 and nothing flies.
  BoardServices::IncreaseScore(1);
  const float length = 3.0f;
  switch (_type) {
    case Type::Vertical:
      FlyEffect(_effectObject1.get(), {0, 40}, length, _effectTween1);
      FlyEffect(_effectObject2.get(), {0, -40}, length, _effectTween2);
      BoardServices::IncreaseScore(60);
      break;
    case Type::Horizontal:
      FlyEffect(_effectObject1.get(), {40, 0}, length, _effectTween1);
      FlyEffect(_effectObject2.get(), {-40, 0}, length, _effectTween2);
      BoardServices::IncreaseScore(60);
      break;
    case Type::None: break;
  }
}

void Canon::OnDisable() {
  StopAllCoroutines();
  for (auto* t : {&_effectTween1, &_effectTween2, &_effectTween3, &_effectTween4}) t->Kill();
}

std::optional<Block::BlockList> Canon::AdditionalBlocksToPop() {
  BlockList out;
  Slot* slot = GetSlot();
  Grid* grid = slot ? slot->Grid() : nullptr;
  // An unloaded canon, one outside a grid or one without an axis gives an empty list, not an empty
  // optional.
  if (!CanBePopped || !grid || _type == Type::None) return out;
  const auto line = _type == Type::Vertical ? grid->GetAllSlotsVertical(slot) : grid->GetAllSlotsHorizontal(slot);
  for (auto& b : UnmarkedBlocksIn(line)) {
    // The line may contain this canon, which must not be listed as a piece popped in addition to
    // itself.
    if (b.get() == this) continue;
    // A canon in the line is loaded on the spot and brings its own line along.
    if (auto* other = As<Canon>(b.get())) other->CanBePopped = true;
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace MF

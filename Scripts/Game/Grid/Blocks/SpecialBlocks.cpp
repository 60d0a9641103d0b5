// Rocket and magnet: what each takes along when it pops, the rocket's flying halves and the
// magnet's firing, one target at a time.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/render/LightningBoltScript.h"
#include "engine/render/LineRenderer.h"

namespace MF {

// The upper bound is exclusive: 1 to 3 gives Horizontal, Vertical or Bilinear, while the small
// rocket's range stops before Bilinear.
Rocket::Type Rocket::GetRandomType() { return static_cast<Type>(Engine::Random::Range(1, 4)); }
Rocket::Type Rocket::GetRandomSmallRocket() { return static_cast<Type>(Engine::Random::Range(1, 3)); }

void RocketBlock::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  MF::PlaySound(AudioNames::Rocket);
  OnPopBegin();
  PlayPopEffect();
}

void RocketBlock::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin(replaceBlock);
  PlayPopEffect();
}

void RocketBlock::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void RocketBlock::Highlight() {
  SetIsHighlighted(true);
  SetHighlightedAnim(true);
}

void Rocket::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

// Each half flies 40 units from the centre in its own direction, over RocketAnimTime. A two-way
// rocket uses all four halves and earns 110, not twice the 60 of a single line.
void Rocket::PlayPopEffect() {
  const float length = RocketAnimTime();
  switch (_type) {
    case Type::Horizontal:
      FlyEffect(_effectObject1.get(), {40, 0}, length, _effectTween1);
      FlyEffect(_effectObject2.get(), {-40, 0}, length, _effectTween2);
      BoardServices::IncreaseScore(60);
      break;
    case Type::Vertical:
      FlyEffect(_effectObject1.get(), {0, 40}, length, _effectTween1);
      FlyEffect(_effectObject2.get(), {0, -40}, length, _effectTween2);
      BoardServices::IncreaseScore(60);
      break;
    case Type::Bilinear:
      FlyEffect(_effectObject1.get(), {40, 0}, length, _effectTween1);
      FlyEffect(_effectObject2.get(), {-40, 0}, length, _effectTween2);
      FlyEffect(_effectObject3.get(), {0, 40}, length, _effectTween3);
      FlyEffect(_effectObject4.get(), {0, -40}, length, _effectTween4);
      BoardServices::IncreaseScore(110);
      break;
    case Type::None: break;
  }
}

// A rocket outside a slot or grid takes nothing along and returns an empty list. The throw is
// reached only by a rocket whose type names no axis.
std::optional<Block::BlockList> Rocket::AdditionalBlocksToPop() {
  Slot* slot = GetSlot();
  Grid* grid = slot ? slot->Grid() : nullptr;
  if (!grid) return BlockList{};
  switch (_type) {
    case Type::Horizontal: return UnmarkedBlocksIn(grid->GetAllSlotsHorizontal(slot));
    case Type::Vertical: return UnmarkedBlocksIn(grid->GetAllSlotsVertical(slot));
    case Type::Bilinear: {
      BlockList out = UnmarkedBlocksIn(grid->GetAllSlotsHorizontal(slot));
      for (auto& b : UnmarkedBlocksIn(grid->GetAllSlotsVertical(slot))) out.push_back(std::move(b));
      return out;
    }
    case Type::None: break;
  }
  throw std::logic_error("A rocket without an axis has no line to pop");
}

void Rocket::Initialize() {
  // Selection scales the sprite, so its scale is the one kept as InitialScale, while BaseScale
  // keeps the piece's own. Without a sprite both come from the piece.
  InitialScale = Sprite ? Sprite->transform()->localScale : transform()->localScale;
  BaseScale = transform()->localScale;
}

void Rocket::Select() { SelectSprite(true); }
void Rocket::Deselect() { DeselectSprite(true); }
void Rocket::Dehighlight() { DehighlightSprite(Engine::Vector3::zero()); }

// The length check holds back showing only; hiding goes through at any length. With two pieces in
// the chain a request to show does nothing, with three it lights the line.
void Rocket::SetHighlightedAnim(bool activate) {
  // The line shows only once the chain is long enough to pop.
  if (activate && BoardServices::ChainLength() <= 2) return;
  ShowLineEffect(_lineAnimObject.get(), activate);
  if (_type == Type::Bilinear) ShowLineEffect(_lineAnimObject2.get(), activate);
}

void Rocket::ChangeLayer(const std::string& layerName, const std::string& sortLayerName) {
  Block::ChangeLayer(layerName, sortLayerName);
  SetLineEffectLayer(_lineAnimObject.get(), sortLayerName);
  SetLineEffectLayer(_lineAnimObject2.get(), sortLayerName);
}

void Rocket::OnEnable() {
  // Reacts to every change of chain length: when a chain shrinks from 3 to 2 the condition turns
  // false and the line is hidden again. The callback captures this, so OnDisable has to drop the
  // subscription.
  _chainChanged = DrawChain::ChainChanged.Subscribe(
      [this](const Dictionary::BlockDict&, int length) { SetHighlightedAnim(length > 2 && IsHighlighted()); });
}

void Rocket::OnDisable() {
  _chainChanged.Reset();
  StopAllCoroutines();
  for (auto* t : {&_effectTween1, &_effectTween2, &_effectTween3, &_effectTween4, &_rotateTween, &_scaleTween})
    t->Kill();
}

Magnet::Type Magnet::GetRandomType() { return static_cast<Type>(Engine::Random::Range(1, 6)); }

void Magnet::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Magnet::Pop() {
  // Popped again while striking (a rocket's line, a combo): the firing ends with its own plain
  // pop. Popping now would destroy the magnet and its routine, leaving its targets armed for good.
  if (_striking) return;
  if (Fires()) {
    MF::PlaySound(AudioNames::Boost);
    if (!_animCor.IsRunning()) _animCor = StartCoroutine(PopAnim());
    return;
  }
  PlainPop(nullptr);
}

// At the head of a long chain the firing wins: the reward description is dropped.
void Magnet::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (_striking) return;
  if (Fires()) {
    if (!_animCor.IsRunning()) _animCor = StartCoroutine(PopAnim());
    return;
  }
  PlainPop(&replaceBlock);
}

void Magnet::PlainPop(const Factory::BlockMakeParams* replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  // The pieces this magnet armed when it joined the pop set ignore every pop but a magnet's, and
  // the turn waits for their flights. A magnet that pops plainly (it has fired before, or another
  // magnet took it) lets them pop with it; otherwise they would stay for good and the battle
  // would never begin. This comes before the magnet's own pop, which takes it off the board.
  const BlockList armed = std::move(_armed);
  _armed.clear();
  for (const auto& piece : armed)
    if (piece && piece.get() != this && piece->PopFromMagnet() && !piece->HasPopped()) piece->MagnetPop();
  if (replaceBlock) OnPopBegin(*replaceBlock);
  else OnPopBegin();
  BoardServices::IncreaseScore(50);
}

void Magnet::MagnetPop() {
  // With the mark cleared Fires() is false, so Pop takes the plain path instead of starting a
  // second firing. A magnet that is still striking ignores this pop and ends through its own
  // routine.
  SetPopFromMagnet(false);
  Pop();
}

void Magnet::PopWithNoEffect(bool destroyBlock) {
  (void)destroyBlock;
  // A combo's magnet may be striking already: its pop would take it away under its routine, and
  // the targets it armed would wait for good. The routine's end pops it.
  if (_striking) return;
  OnPopBegin();
}

std::optional<Block::BlockList> Magnet::AdditionalBlocksToPop() {
  SetPopFromMagnet(true);
  Slot* slot = GetSlot();
  Grid* grid = slot ? slot->Grid() : nullptr;
  if (!grid) return BlockList{};
  BlockList out = UnmarkedBlocksIn(grid->GetAllSlotsWithBlock(static_cast<Kinds::Simple>(_type)));
  for (auto& b : out) b->SetPopFromMagnet(true);
  _armed = out;
  return out;
}

std::string Magnet::RoutineState(size_t boltCount, size_t i, size_t listed) const {
  return Engine::Format(
      "HasPopped: {0}_animCor: {1}\n_isAnimPlayed: {2}\nPopFromMagnet: {3}\ncount: {4}\nboltCount: {5}\ni: "
      "{6}\n_bolts.Len: {7}\nblocksToPop.Len: {8}\n",
      HasPopped(), static_cast<bool>(_animCor), _isAnimPlayed, PopFromMagnet(), _additionalBlockCount, boltCount, i,
      _bolts.size(), listed);
}

Engine::Coroutine Magnet::PopAnim() {
  const float wait = _animWaitTime;
  BlockList targets;
  const BlockList armedBefore = _armed;
  // The targets are asked for when the firing starts, after the chain has been let go, so the
  // magnet's own cell is among them.
  try {
    if (auto listed = AdditionalBlocksToPop()) targets = std::move(*listed);
  } catch (const std::exception& e) {
    // The magnet is not popped here although it has not popped yet: its pop takes it (and this
    // routine) off the board at once, and the pieces it armed when it joined the pop set would
    // wait for it for the rest of the level. The routine goes on with those pieces (below) and
    // ends with the magnet's own pop.
    targets.clear();
    MF::Report(Engine::Format("Magnet PopAnim 1\nHasPopped: {0}_animCor: {1}\n_isAnimPlayed: "
                              "{2}PopFromMagnet: {3}ex: {4} \n",
                              HasPopped(), static_cast<bool>(_animCor), _isAnimPlayed, PopFromMagnet(), e.what()),
               e);
  }
  // Pieces armed when the magnet joined the pop set wait for it (and the turn counts their
  // flights), even when it no longer finds them now: a combo may have moved it off its cell.
  for (const auto& piece : armedBefore)
    if (piece && piece->PopFromMagnet() && !piece->HasPopped() &&
        std::find(targets.begin(), targets.end(), piece) == targets.end())
      targets.push_back(piece);
  _isAnimPlayed = true;
  _striking = true;
  _additionalBlockCount = static_cast<int>(targets.size());
  for (size_t i = 0; i < targets.size(); ++i) {
    co_await Engine::WaitForSeconds(wait);
    Block* target = targets[i].get();
    if (!target) continue;
    try {
      StrikeWithBolt(i, *target);
    } catch (const std::exception& e) {
      // Not popped either (see above): the next target's wait follows.
      MF::Report("Magnet PopAnim 2\n" + RoutineState(i + 1, i, targets.size()) + "ex: " + e.what() + " \n", e);
    }
    co_await Engine::WaitForSeconds(wait);
  }
  _striking = false;
  size_t i = 0;
  try {
    for (; i < targets.size(); ++i)
      if (Block* target = targets[i].get()) target->MagnetPop();
    SetPopFromMagnet(false);
    Pop();
  } catch (const std::exception& e) {
    MF::Report("Magnet PopAnim 3\n" + RoutineState(_bolts.size(), i, targets.size()) + "ex: " + e.what() + " \n", e);
    // The routine ends here, so the magnet's plain pop no longer cuts anything short.
    if (!HasPopped()) PlainPop(nullptr);
  }
  _animCor = {};
}

void Magnet::StrikeWithBolt(size_t i, Block& target) {
  // Fills the list up to index i, since skipped targets can leave gaps: with one bolt made and i
  // at 3, three more are created.
  if (_boltTemplate)
    while (_bolts.size() <= i) _bolts.emplace_back(Engine::Object::Instantiate(_boltTemplate, transform()));
  if (Engine::GameObject* bolt = i < _bolts.size() ? _bolts[i].get() : nullptr) {
    bolt->SetActive(true);
    // Empties the line left by an earlier strike before the bolt is aimed and triggered anew.
    if (auto* line = bolt->GetComponent<Engine::LineRenderer>()) line->SetPositionCount(0);
    if (auto* effect = bolt->GetComponent<Engine::LightningBoltScript>()) {
      effect->ManualMode = false;
      effect->StartPosition = transform()->position();
      effect->EndPosition = target.transform()->position();
      effect->Trigger();
    }
  }
  // Runs with or without a bolt, and lifts the struck piece above even a selected one, which sorts
  // at 10.
  target.SetSortingOrder(100);
}

void Magnet::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  (void)replaceBlock;
  (void)playAnim;
  (void)increaseScore;
}

}  // namespace MF

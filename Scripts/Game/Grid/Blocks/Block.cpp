/*
 * Holds the behaviour the board's blocks share: the link to a slot, movement, selection looks,
 * popping and the hint animation. The link has two sides, the block's _slot and the slot's Block,
 * and code that takes a block off the board goes through UnlinkFromSlot so that the slot does not
 * keep it. A normal pop runs from OnPopBegin, which frees the slot, raises PopBegan and scores, to
 * OnPopFinish, which raises PopFinished; replacing a block goes through its own event. Initialize
 * has to record the resting scale first, since the selection and hint tweens are computed from it.
 */
#include "Scripts/Game/Grid/Blocks/Block.h"

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"

namespace MF {

using Engine::Vector3;
namespace Tweens = Engine::Tweens;

Block::PoppedEventArgs::PoppedEventArgs(MF::Block* block, Slot* slimeSlot) : _slimeSlot(slimeSlot), _block(block) {}
Slot* Block::PoppedEventArgs::SlimeSlot() const { return _slimeSlot.get(); }
Block::ReplacedEventArgs::ReplacedEventArgs(MF::Block* block, Slot* slimeSlot) : _slimeSlot(slimeSlot), _block(block) {}
Slot* Block::ReplacedEventArgs::SlimeSlot() const { return _slimeSlot.get(); }

Slot* Block::GetSlot() const { return _slot.get(); }
// Writes the block's side of the link only; Move sets both sides.
void Block::SetSlot(Slot* slot) { _slot = slot; }

int Block::SortingOrder() const { return Sprite ? Sprite->sortingOrder : 0; }
void Block::SetSortingOrder(int order) {
  if (Sprite) Sprite->sortingOrder = order;
}

bool Block::HasBranch() const {
  Slot* slot = GetSlot();
  return slot && slot->HasBranch();
}

Kinds::BranchWalls Block::GetBranchType() const {
  Slot* slot = GetSlot();
  return slot ? slot->GetBranchType() : Kinds::BranchWalls{};
}

// Clears the slot only while it still holds this block. If A has moved into slot 2 while B still
// refers to it, B's later move to slot 1 finds A in slot 2 and leaves A in place. The block's own
// _slot is not touched here.
void Block::UnlinkFromSlot() {
  if (Slot* slot = GetSlot(); slot && slot->Block() == this) slot->SetBlock(nullptr);
}

// The slot's Pop runs while the block is still linked, because OnPopBegin unlinks it. The popped
// flag is set before both, so a Move or MoveTo called from either of them is already refused.
void Block::PopThroughCell(const Factory::BlockMakeParams* replaceBlock, Engine::Animator* popAnim, const char* state) {
  SetHasPopped(true);
  if (Slot* slot = GetSlot()) slot->Pop();
  if (replaceBlock) OnPopBegin(*replaceBlock);
  else OnPopBegin();
  if (popAnim && state) popAnim->Play(state);
}

// Skips null slots, empty slots and blocks already highlighted, and keeps the order of the slots.
// It marks nothing itself, so a slot listed twice gives its block twice.
Block::BlockList Block::UnmarkedBlocksIn(const std::vector<Slot*>& slots) {
  BlockList out;
  for (Slot* slot : slots)
    if (Block* b = slot ? slot->Block() : nullptr; b && !b->IsHighlighted()) out.emplace_back(b);
  return out;
}

// Shows one half of a block at the block's current world position and slides it by the given
// offset. The handle is the caller's, and its previous flight is killed even when half is null.
void Block::FlyEffect(Engine::GameObject* half, Engine::Vector3 by, float length, Engine::TweenHandle& tween) {
  tween.Kill();
  if (!half) return;
  half->SetActive(true);
  half->transform()->SetPosition(transform()->position());
  tween = Tweens::MoveBy(half->transform(), by, length).SetEase(Engine::Ease::Linear);
}

void Block::Report(const std::string& breadcrumb, const std::exception& e) { MF::Report(breadcrumb, e); }

// ---- movement ----

void Block::Move(Slot* slot, float moveTime) {
  // The link changes at once and only the picture takes moveTime to arrive, so board logic sees
  // the new cell before the tween ends. A popped block stays where it is.
  if (!slot || HasPopped()) return;
  if (GetSlot() != slot) UnlinkFromSlot();
  _slot = slot;
  slot->SetBlock(this);
  SetIsVisible(slot->SlotType() != Slot::Type::Invisible);
  TweenHandle.Kill();
  TweenHandle = Tweens::Move(transform(), slot->Position(), moveTime).SetEase(Engine::Ease::OutSine);
}

// Slides the picture only: both sides of the slot link stay as they were. A null slot or a popped
// block returns early without running the callback. Each call lowers the sorting order by one and
// does not restore it.
void Block::MoveTo(Slot* slot, float moveTime, bool returnToPos, std::function<void()> callback) {
  if (!slot || HasPopped()) return;
  SetSortingOrder(SortingOrder() - 1);
  const Vector3 from = transform()->position();
  TweenHandle.Kill();
  Engine::Ref<Block> self(this);
  TweenHandle = Tweens::Move(transform(), slot->Position(), moveTime)
                    .SetEase(Engine::Ease::OutSine)
                    .OnComplete([self, from, returnToPos, callback] {
                      // The block may be gone when the tween completes, so only the reset depends
                      // on self; the callback runs either way.
                      if (returnToPos && self) self->transform()->SetPosition(from);
                      if (callback) callback();
                    });
}

// ---- selection ----

void Block::Highlight() { SetIsHighlighted(true); }

// The target is a multiple of InitialScale, not of the current scale, so selecting twice does not
// add up: a resting scale of 0.5 goes to 0.85 both times. Sorting order 10 draws the block above
// those left at 8 by Deselect and at 0 by Dehighlight.
void Block::Select() {
  SetIsHighlighted(true);
  SetIsSelected(true);
  Highlight();
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(transform(), InitialScale * 1.7f, 0.2f);
  _rotateTween.Kill();
  _rotateTween = Tweens::ShakeRotation(transform(), 1.0f, 20.0f, 10, 90.0f, true);
  SetSortingOrder(10);
}

// Ends the selection but leaves the block highlighted; Dehighlight is what clears both flags.
void Block::Deselect() {
  SetIsSelected(false);
  SetIsHighlighted(true);
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(transform(), InitialScale, 0.2f);
  _rotateTween.Kill();
  _rotateTween = Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f);
  _rotateTweenSprite.Kill();
  if (Sprite) _rotateTweenSprite = Tweens::LocalRotate(Sprite->transform(), Vector3::zero(), 0.2f);
  SetSortingOrder(8);
}

void Block::Dehighlight() {
  if (IsDestroyed()) return;
  try {
    // The flags are cleared before any tween is touched, so a failure further down still leaves
    // the block unmarked.
    SetIsHighlighted(false);
    SetIsSelected(false);
    if (transform()) {
      _scaleTween.Kill();
      _scaleTween = Tweens::Scale(transform(), InitialScale, 0.2f);
      _rotateTween.Kill();
      _rotateTween = Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f);
      if (Sprite) {
        _rotateTweenSprite.Kill();
        _rotateTweenSprite = Tweens::LocalRotate(Sprite->transform(), Vector3::zero(), 0.2f);
        SetSortingOrder(0);
      }
    }
  } catch (const std::exception& e) {
    std::string log = "Dehighlight\n";
    log += Engine::Format("transform: {0}\n", transform() != nullptr);
    log += Engine::Format("_scaleTween: {0}\n", _scaleTween.IsActive());
    log += Engine::Format("_rotateTween: {0}\n", _rotateTween.IsActive());
    log += Engine::Format("_rotateTweenSprite: {0}\n", _rotateTweenSprite.IsActive());
    log += Engine::Format("Sprite: {0}\n", static_cast<bool>(Sprite));
    Report(log, e);
    MF::Breadcrumb("");
  }
}

// ---- lifecycle ----

void Block::Release() {
  UnlinkFromSlot();
  Engine::Object::Destroy(gameObject());
}

// Must run while the block is at its resting scale. Selection returns to InitialScale, and the
// hint animation swings around BaseScale.
void Block::Initialize() {
  InitialScale = transform()->localScale;
  BaseScale = transform()->localScale;
}

void Block::ChangeLayer(const std::string& layerName, const std::string& sortLayerName) {
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  // A negative index means the layer name is unknown; the object layers are then kept, but the
  // sorting layer is still applied.
  if (layer >= 0) {
    gameObject()->layer = layer;
    if (Sprite) Sprite->gameObject()->layer = layer;
  }
  if (Sprite) Sprite->sortingLayerName = sortLayerName;
}

void Block::PopWithNoEffect(bool destroyBlock) {
  // The cast picks the OnPopFinish overload without arguments. PopBegan is not raised on this
  // path.
  PopWithNoEffectThen(destroyBlock, "PopWithNoEffect 4\n", static_cast<void (Block::*)()>(&Block::OnPopFinish));
}

// Pops without animation: marks, unlinks and scores. With destroyBlock false it stops there, and
// neither finish nor Destroy is called.
void Block::PopWithNoEffectThen(bool destroyBlock, const char* diagnosticHeader, void (Block::*finish)()) {
  if (IsDestroyed()) return;
  try {
    SetHasPopped(true);
    UnlinkFromSlot();
    BoardServices::IncreaseScore(1);
    if (destroyBlock) {
      (this->*finish)();
      Engine::Object::Destroy(gameObject());
    }
  } catch (const std::exception& e) {
    Slot* slot = GetSlot();
    std::string log = diagnosticHeader;
    log += Engine::Format("HasPopped: {0}\n", HasPopped());
    log += Engine::Format("destroyBlock: {0}\n", destroyBlock);
    log += Engine::Format("gameObject: {0}\n", gameObject() != nullptr);
    log += Engine::Format("_slot: {0}\n", slot != nullptr);
    if (slot) log += Engine::Format("_slot.Block: {0}\n", slot->Block() != nullptr);
    log += Engine::Format("LevelData: {0}\n", BoardServices::CurrentLevel() != nullptr);
    Report(log + "ex: " + e.what() + " \n", e);
    MF::Breadcrumb("");
    // Repeats the essential steps after a failure, so that a block due for destruction does not
    // stay on the board half popped.
    SetHasPopped(true);
    if (!IsDestroyed() && destroyBlock) {
      (this->*finish)();
      Engine::Object::Destroy(gameObject());
    }
  }
}

void Block::NeighbourPopped(const PopDirection& popDirection) {
  if (Slot* slot = GetSlot()) slot->NeighbourPop(popDirection);
}

void Block::NeighbourPopped() {
  if (Slot* slot = GetSlot()) slot->NeighbourPop(PopDirection{});
}

// Maps each existing neighbour to the side on which it lies, seen from this block. A block in the
// bottom left corner of a full board gives two entries, one with Right and one with Top. Without a
// slot or a grid the result is empty.
Dictionary::NeighbourPopDict Block::EffectedBlocks() {
  Dictionary::NeighbourPopDict result;
  Slot* slot = GetSlot();
  MF::Grid* grid = slot ? slot->Grid() : nullptr;
  if (!grid) return result;
  auto add = [&result](Slot* neighbour, auto setFlag) {
    if (!neighbour) return;
    PopDirection dir;
    // Starts from the flags already stored for that slot, so a neighbour reached from two sides
    // would keep both.
    result.TryGetValue(neighbour, dir);
    setFlag(dir);
    result.Set(neighbour, dir);
  };
  add(grid->GetRightNeighbour(slot), [](PopDirection& d) { d.Right = true; });
  add(grid->GetLeftNeighbour(slot), [](PopDirection& d) { d.Left = true; });
  add(grid->GetTopNeighbour(slot), [](PopDirection& d) { d.Top = true; });
  add(grid->GetBottomNeighbour(slot), [](PopDirection& d) { d.Bottom = true; });
  return result;
}

// ---- pop and replace events ----

void Block::BeginPop(const PoppedEventArgs& args) {
  // Unlinking comes before the event, so PopBegan listeners no longer find this block in its slot.
  UnlinkFromSlot();
  PopBegan.Invoke(this, args);
  BoardServices::IncreaseScore(1);
}

void Block::OnPopBegin() { BeginPop(PoppedEventArgs(this)); }
void Block::OnPopBegin(Slot* slimeSlot) { BeginPop(PoppedEventArgs(this, slimeSlot)); }
void Block::OnPopBegin(const Factory::BlockMakeParams& replaceBlockParams) {
  BeginPop(PoppedEventArgs(this, replaceBlockParams));
}

void Block::OnPopFinish() { PopFinished.Invoke(this, PoppedEventArgs(this)); }
void Block::OnPopFinish(Slot* slimeSlot) { PopFinished.Invoke(this, PoppedEventArgs(this, slimeSlot)); }
void Block::OnPopFinish(const Factory::BlockMakeParams& replaceBlockParams) {
  PopFinished.Invoke(this, PoppedEventArgs(this, replaceBlockParams));
}

// Only raises the event: the slot link and the score are not changed here. This overload passes
// false for increaseScore.
void Block::OnReplace(const Factory::BlockMakeParams& params, bool playAnim) {
  ReplaceBlock.Invoke(this, ReplacedEventArgs(this, params, playAnim, false));
}
void Block::OnReplace(const Factory::BlockMakeParams& params, bool playAnim, bool increaseScore) {
  ReplaceBlock.Invoke(this, ReplacedEventArgs(this, params, playAnim, increaseScore));
}

void Block::FinishPop() { OnPopFinish(); }
void Block::FinishPop(const Factory::BlockMakeParams& params) { OnPopFinish(params); }

// ---- effects ----

void Block::Shake() {
  TweenShake1Handle.Kill();
  Engine::Ref<Block> self(this);
  TweenShake1Handle = Tweens::ShakeScale(transform(), 0.04f, 0.05f, 10, 0.0f, true).OnComplete([self] {
    if (!self) return;
    self->TweenShake2Handle.Kill();
    self->TweenShake2Handle = Tweens::ShakeScale(self->transform(), 1.0f, Vector3(0.01f, 0.01f, 0.0f), 3, 0.0f, true)
                                  .SetLoops(-1)
                                  .SetEase(Engine::Ease::Linear);
  });
}

void Block::GetOnTopLayer() { SetSortingOrder(100); }

void Block::HintShake() {
  if (!CanShake) return;
  try {
    _t1.Kill();
    _t1 = Tweens::Scale(transform(), BaseScale * 1.1f, 1.0f).SetEase(Engine::Ease::OutElastic);
    _t2.Kill();
    Engine::Ref<Block> self(this);
    _t2 = Tweens::Scale(transform(), BaseScale * 0.9f, 1.0f)
              .SetEase(Engine::Ease::InElastic)
              .SetDelay(1.05f)
              .OnComplete([self] {
                if (self) self->HintShake();
              });
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    Report("Block | HintShake", e);
  }
}

void Block::OnInput() {
  try {
    // The scale is reset only on the first input after hints were allowed. Later calls find
    // CanShake false and leave the scale to the selection tweens.
    if (CanShake) transform()->localScale = BaseScale;
    CanShake = false;
    _t1.Kill();
    _t2.Kill();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    Report("Block | OnInput", e);
  }
}

// Stops the two hint tweens only; movement, selection and shake tweens go on.
void Block::KillTween() {
  _t1.Kill();
  _t2.Kill();
}

// Frees the slot and ends the tweens and coroutines that would otherwise go on working on a
// destroyed block.
void Block::OnDestroy() {
  UnlinkFromSlot();
  KillTween();
  StopAllCoroutines();
  for (auto* t :
       {&TweenHandle, &TweenShake1Handle, &TweenShake2Handle, &_rotateTween, &_scaleTween, &_rotateTweenSprite})
    t->Kill();
}

}  // namespace MF

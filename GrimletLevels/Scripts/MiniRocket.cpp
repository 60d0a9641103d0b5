/*
 * Gives a mini rocket its pop reach and its flying halves, both laid along _direction, and its
 * looks while it is in a chain. Initialize records the rotation that Dehighlight goes back to, so
 * it has to run first. Between OnEnable and OnDisable the piece listens to chain changes and
 * switches its line effect to match.
 */
#include "GrimletLevels/Scripts/MiniRocket.h"

#include <stdexcept>

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "engine/core/Transform.h"

namespace MF {

void MiniRocket::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void MiniRocket::PlayPopEffect() {
  if (_direction == Direction::None) return;
  // With the default length of 10 a vertical rocket sends one half by (0, 10) and the other,
  // through the factor -1, by (0, -10).
  const Engine::Vector3 by =
      _direction == Direction::Vertical ? Engine::Vector3{0, _popMovelength} : Engine::Vector3{_popMovelength, 0};
  FlyEffect(_effectObject1.get(), by, RocketAnimTime(), _effectTween1);
  FlyEffect(_effectObject2.get(), by * -1.0f, RocketAnimTime(), _effectTween2);
  BoardServices::IncreaseScore(30);
}

std::optional<Block::BlockList> MiniRocket::AdditionalBlocksToPop() {
  Slot* slot = GetSlot();
  Grid* grid = slot ? slot->Grid() : nullptr;
  // Tested before the axis, so a piece outside a grid gives an empty list and never reaches the
  // throw below.
  if (!grid) return BlockList{};
  switch (_direction) {
    case Direction::Horizontal: return UnmarkedBlocksIn(grid->GetTwoSlotsHorizontal(slot));
    case Direction::Vertical: return UnmarkedBlocksIn(grid->GetTwoSlotsVertical(slot));
    case Direction::None: break;
  }
  throw std::logic_error("A mini rocket without an axis has no cells to pop");
}

void MiniRocket::Initialize() {
  InitialScale = Sprite ? Sprite->transform()->localScale : transform()->localScale;
  BaseScale = transform()->localScale;
  _initRotation = Sprite ? Sprite->transform()->localEulerAngles : Engine::Vector3::zero();
}

void MiniRocket::Select() { SelectSprite(false); }
void MiniRocket::Deselect() { DeselectSprite(false); }
void MiniRocket::Dehighlight() { DehighlightSprite(_initRotation); }

void MiniRocket::SetHighlightedAnim(bool activate) {
  // Only showing depends on the length; hiding goes through even when the chain is down to two
  // pieces.
  if (activate && BoardServices::ChainLength() <= 2) return;
  if (_direction != Direction::None) ShowLineEffect(_lineAnimObject.get(), activate);
}

void MiniRocket::ChangeLayer(const std::string& layerName, const std::string& sortLayerName) {
  Block::ChangeLayer(layerName, sortLayerName);
  SetLineEffectLayer(_lineAnimObject.get(), sortLayerName);
}

void MiniRocket::OnEnable() {
  // The mini rocket's line follows the chain only while it rides in it.
  _chainChanged = DrawChain::ChainChanged.Subscribe([this](const Dictionary::BlockDict&, int length) {
    if (DrawChain* drawer = References::DrawChain(); drawer && drawer->IsBlockInChain(this))
      SetHighlightedAnim(length > 2 && IsHighlighted());
  });
}

void MiniRocket::OnDisable() {
  // The handler captures this, so the subscription has to end before the piece goes away.
  _chainChanged.Reset();
  StopAllCoroutines();
  for (auto* t : {&_effectTween1, &_effectTween2, &_rotateTween, &_scaleTween}) t->Kill();
}

}  // namespace MF

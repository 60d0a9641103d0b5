// The collection of an item: the move that brings it to the bottom of its column, and its flight
// to the hero, after which the board refills the cell it left.
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Misc/References.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace Tweens = Engine::Tweens;

namespace {

// Where a collected item flies: the hero, or where the picture is when there is no hero.
Engine::Vector3 FlightTarget(const Engine::Transform& picture) {
  ArenaController* arena = References::ArenaController();
  CharacterController* hero = arena ? arena->GetCharacterController() : nullptr;
  return hero ? hero->transform()->position() : picture.position();
}

}  // namespace

void Collectibles::Move(Slot* slot, float moveTime) {
  if (!slot || HasPopped()) return;
  // Only a move from another cell collects: the level's own drop into the bottom cell does not.
  // A move killed half-way and started again for the same cell still came from elsewhere.
  Slot* from = GetSlot();
  _broughtByMove = from && (from != slot || _broughtByMove);
  Block::Move(slot, moveTime);
  SetIsVisible(slot->SlotType() == Slot::Type::Regular || slot->SlotType() == Slot::Type::HasItem);
  Engine::Ref<Collectibles> self(this);
  TweenHandle.OnComplete([self] {
    if (!self || !self->_broughtByMove) return;
    if (Slot* landed = self->GetSlot(); landed && landed->IsInLastRow()) self->PopCollectible();
  });
}

void Collectibles::PopCollectible() {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin();
  SetSortingOrder(51);
  Engine::Transform* picture = Sprite ? Sprite->transform() : transform();
  const float s = picture->localScale.x;
  if (_arrowObject) _arrowObject->SetActive(false);
  OnPopFinish();
  KillCollectTweens();
  _tween1 = Tweens::Scale(picture, 1.4f * s, 0);
  _tween2 = Tweens::Scale(picture, 3.1f * s, 0.5f).SetDelay(0.2f).SetEase(Engine::Ease::OutCubic);
  _tween3 = Tweens::Move(picture, FlightTarget(*picture), 0.5f).SetDelay(0.3f);
  Engine::Ref<Collectibles> self(this);
  _tween4 = Tweens::Scale(picture, 0.0f, 1.2f).SetDelay(0.25f).SetEase(Engine::Ease::InQuart).OnComplete([self] {
    CollectiblePopped.Invoke();
    if (self) Engine::Object::Destroy(self->gameObject());
  });
}

void Collectibles::OnDisable() { KillCollectTweens(); }

void Collectibles::OnDestroy() {
  Block::OnDestroy();
  KillCollectTweens();
}

void Collectibles::KillCollectTweens() {
  for (auto* t : {&_tween1, &_tween2, &_tween3, &_tween4}) t->Kill();
}

}  // namespace MF

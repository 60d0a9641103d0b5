// The rules every blocker shares, the blockers' visits and their hit stages.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Brick.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/Blocks/WhiteRock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/BreakAnimation.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"

namespace MF {

void BlockerBlock::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  (void)replaceBlock;
  Pop();
}

void BlockerBlock::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  (void)replaceBlock;
  (void)playAnim;
  (void)increaseScore;
}

void BlockerBlock::NeighbourPopped(const PopDirection& popDirection) {
  Block::NeighbourPopped(popDirection);
  NeighbourHit();
}

void BlockerBlock::NeighbourPopped() {
  Block::NeighbourPopped();
  NeighbourHit();
}

void Stone::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }
void WhiteRock::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }
void TeddyBear::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }
void Slime::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }
void Brick::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

namespace {

// Hides the piece's picture and plays its break; when the break has played, `done` runs and the
// piece's object goes.
void PlayPieceBreak(Block& block, SpineController* spine, const std::string& animation, std::function<void()> done) {
  Engine::GameObject* picture = block.Sprite ? block.Sprite->gameObject() : nullptr;
  Engine::Ref<Block> piece(&block);
  PlayBreak(block, picture, spine, animation, [piece, done = std::move(done)] {
    if (done) done();
    if (piece) Engine::Object::Destroy(piece->gameObject());
  });
}

// Shows a blocker's picture for its new stage (nothing when the scene gives no such picture).
void ShowStage(Block& block, const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites, size_t stage) {
  if (block.Sprite && stage < sprites.size() && sprites[stage]) block.Sprite->sprite = sprites[stage];
}

// The break of a stone or a white rock: once only, and no pop end is announced.
void BreakRock(Block& rock, SpineController* spine) {
  if (rock.HasPopped()) return;
  rock.SetHasPopped(true);
  MF::PlaySound(AudioNames::StoneBreak);
  rock.OnPopBegin();
  PlayPieceBreak(rock, spine, "animation", nullptr);
}

// One hit on a stone or a white rock (stages numbered from Full = 0): earns 20; a stage before
// lastStanding moves on and shows its picture; the hit on lastStanding breaks the rock at once,
// for another 20 and the pop's own points.
template <class Stage>
void HitRock(Block& rock, Stage& stage, Stage lastStanding, Stage broken,
             const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites, SpineController* spine) {
  BoardServices::IncreaseScore(20);
  const int now = static_cast<int>(stage);
  if (now < static_cast<int>(lastStanding)) {
    stage = static_cast<Stage>(now + 1);
    ShowStage(rock, sprites, static_cast<size_t>(now + 1));
    return;
  }
  if (stage == lastStanding) {
    stage = broken;
    HitRock(rock, stage, lastStanding, broken, sprites, spine);
    return;
  }
  BreakRock(rock, spine);
}

}  // namespace

void Stone::Pop() {
  HitRock(*this, _type, Type::DamagedMore, Type::Broken, References::StoneSprites(), _spineController.get());
}

void WhiteRock::Pop() {
  HitRock(*this, _type, Type::Damaged, Type::Broken, References::WhiteRockSprites(), _spineController.get());
}

void TeddyBear::Pop() {
  BoardServices::IncreaseScore(20);
  if (_type == Type::Closed) {
    Open();
    return;
  }
  if (HasPopped()) return;
  SetHasPopped(true);
  if (_spineController) _spineController->SetSpriteOrder(51);
  PlayPieceBreak(*this, _spineController.get(), "3", [this] { OnPopFinish(); });
  OnPopBegin();
}

void TeddyBear::Open() {
  _type = Type::Open;
  if (_spineController) _spineController->SetAnimation("2", 0, 0, false);
}

void TeddyBear::NeighbourHit() {
  if (_type == Type::Closed) Open();
  else Pop();
}

void Slime::Initialize() {
  Block::Initialize();
  if (!_spineController) return;
  _spineController->SetAnimation("animation_01", 0, 0, false);
  _spineController->AddAnimation("animation_02", 0, true, 0.2f);
}

void Slime::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  BoardServices::IncreaseScore(20);
  Slot* own = GetSlot();
  PlayPieceBreak(*this, _spineController.get(), "animation_03",
                 [this, own = Engine::Ref<Slot>(own)] { OnPopFinish(own.get()); });
  OnPopBegin(own);
}

void Collectibles::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Collectibles::Pop() { BoardServices::IncreaseScore(5); }

void Collectibles::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  (void)replaceBlock;
  (void)playAnim;
  (void)increaseScore;
}

Collectibles::Type Collectibles::GetType(const std::string& type, const std::string& index) {
  auto random = [] { return static_cast<Type>(Engine::Random::Range(1, 8)); };
  if (type == "0") {
    if (index == "0") return Type::Steak;
    if (index == "1") return Type::Wheat;
    if (index == "2") return Type::Cheese;
    if (index == "3") return Type::Donut;
    return random();
  }
  if (type == "1") return Type::Whistle;
  if (index == "0") return Type::FirstAid;
  if (index == "1") return Type::Pill;
  return random();
}

}  // namespace MF

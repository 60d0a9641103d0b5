// The blockers' description, visits and the rules every blocker shares: none is ever swapped for
// another piece, and a pop with a replacement is a plain pop for them. Their hit stages build on
// these.
#include <functional>
#include <utility>

#include "Scripts/Game/Grid/Blocks/Brick.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/Blocks/WhiteRock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "engine/core/Random.h"
#include "engine/routine/Coroutine.h"

namespace MF {

#define MF_BLOCKER_COMMON(K)                                                                         \
  void K::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }                                    \
  void K::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {                              \
    (void)replaceBlock;                                                                              \
    Pop();                                                                                           \
  }                                                                                                  \
  void K::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) { \
    (void)replaceBlock;                                                                              \
    (void)playAnim;                                                                                  \
    (void)increaseScore;                                                                             \
  }

MF_BLOCKER_COMMON(Stone)
MF_BLOCKER_COMMON(WhiteRock)
MF_BLOCKER_COMMON(TeddyBear)
MF_BLOCKER_COMMON(Slime)
MF_BLOCKER_COMMON(Brick)
#undef MF_BLOCKER_COMMON

#define MF_BLOCKER_NEIGHBOUR_HIT(K)                           \
  void K::NeighbourPopped(const PopDirection& popDirection) { \
    Block::NeighbourPopped(popDirection);                     \
    NeighbourHit();                                           \
  }                                                           \
  void K::NeighbourPopped() {                                 \
    Block::NeighbourPopped();                                 \
    NeighbourHit();                                           \
  }

MF_BLOCKER_NEIGHBOUR_HIT(Stone)
MF_BLOCKER_NEIGHBOUR_HIT(WhiteRock)
MF_BLOCKER_NEIGHBOUR_HIT(TeddyBear)
MF_BLOCKER_NEIGHBOUR_HIT(Slime)
#undef MF_BLOCKER_NEIGHBOUR_HIT

namespace {

// How long a break plays before the piece goes.
constexpr float kBreakLength = 0.5f;

// Swaps the piece's picture for its break animation; when the break has played, `done` runs and
// the piece's object goes.
void PlayBreak(Block& block, Engine::GameObject* breakAnimation, std::function<void()> done) {
  if (block.Sprite) block.Sprite->gameObject()->SetActive(false);
  if (breakAnimation) breakAnimation->SetActive(true);
  auto routine = [](Engine::Ref<Block> piece, std::function<void()> then) -> Engine::Coroutine {
    co_await Engine::WaitForSeconds(kBreakLength);
    if (!piece) co_return;
    if (then) then();
    if (piece) Engine::Object::Destroy(piece->gameObject());
  };
  block.StartCoroutine(routine(Engine::Ref<Block>(&block), std::move(done)));
}

// The break of a stone or a white rock: once only, and no pop end is announced.
void BreakRock(Block& rock, Engine::GameObject* breakAnimation) {
  if (rock.HasPopped()) return;
  rock.SetHasPopped(true);
  BoardServices::PlaySound(AudioNames::StoneBreak);
  rock.OnPopBegin();
  PlayBreak(rock, breakAnimation, nullptr);
}

}  // namespace

// Each hit earns 20; the last stage's hit breaks the stone at once, for another 20 and the pop's 1.
void Stone::Pop() {
  BoardServices::IncreaseScore(20);
  switch (_type) {
    case Type::Full: _type = Type::DamagedLittle; return;
    case Type::DamagedLittle: _type = Type::DamagedMore; return;
    case Type::DamagedMore:
      _type = Type::Broken;
      Pop();
      return;
    default: break;
  }
  BreakRock(*this, _spineController.get());
}

void Stone::NeighbourHit() { Pop(); }

void WhiteRock::Pop() {
  BoardServices::IncreaseScore(20);
  switch (_type) {
    case Type::Full: _type = Type::Damaged; return;
    case Type::Damaged:
      _type = Type::Broken;
      Pop();
      return;
    default: break;
  }
  BreakRock(*this, _spineController.get());
}

void WhiteRock::NeighbourHit() { Pop(); }

void TeddyBear::Pop() {
  BoardServices::IncreaseScore(20);
  if (_type == Type::Closed) {
    _type = Type::Open;
    return;
  }
  if (HasPopped()) return;
  SetHasPopped(true);
  SetSortingOrder(51);
  PlayBreak(*this, _spineController.get(), [this] { OnPopFinish(); });
  OnPopBegin();
}

// A neighbour opens a closed bear without points; an open one takes a full hit.
void TeddyBear::NeighbourHit() {
  if (_type == Type::Closed) _type = Type::Open;
  else Pop();
}

void Slime::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  BoardServices::IncreaseScore(20);
  Slot* own = GetSlot();
  PlayBreak(*this, _spineController.get(), [this, own = Engine::Ref<Slot>(own)] { OnPopFinish(own.get()); });
  OnPopBegin(own);
}

void Slime::NeighbourHit() { Pop(); }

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

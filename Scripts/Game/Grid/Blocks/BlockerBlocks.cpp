// The blockers' description, visits and the rules every blocker shares: none is ever swapped for
// another piece, and a pop with a replacement is a plain pop for them. Their hit stages build on
// these.
#include "Scripts/Game/Grid/Blocks/Brick.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/Blocks/WhiteRock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "engine/core/Random.h"

namespace MF {

#define MF_BLOCKER_COMMON(K)                                                                      \
  void K::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }                                 \
  void K::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {                           \
    (void)replaceBlock;                                                                           \
    Pop();                                                                                        \
  }                                                                                               \
  void K::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) { \
    (void)replaceBlock;                                                                           \
    (void)playAnim;                                                                               \
    (void)increaseScore;                                                                          \
  }

MF_BLOCKER_COMMON(Stone)
MF_BLOCKER_COMMON(WhiteRock)
MF_BLOCKER_COMMON(TeddyBear)
MF_BLOCKER_COMMON(Slime)
MF_BLOCKER_COMMON(Brick)
#undef MF_BLOCKER_COMMON

// The hit stages of these four come with their own behaviour; until then a hit changes nothing.
void Stone::Pop() {}
void WhiteRock::Pop() {}
void TeddyBear::Pop() {}
void Slime::Pop() {}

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

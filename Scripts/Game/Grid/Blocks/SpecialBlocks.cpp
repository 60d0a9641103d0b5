// Rocket and magnet: their description, visits and plain pops. Their effects (the lines a rocket
// clears, the magnet's firing) build on these.
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "engine/core/Random.h"

namespace MF {

Rocket::Type Rocket::GetRandomType() { return static_cast<Type>(Engine::Random::Range(1, 4)); }
Rocket::Type Rocket::GetRandomSmallRocket() { return static_cast<Type>(Engine::Random::Range(1, 3)); }

void Rocket::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Rocket::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  BoardServices::PlaySound(AudioNames::Rocket);
  OnPopBegin();
}

void Rocket::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin(replaceBlock);
}

void Rocket::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

Magnet::Type Magnet::GetRandomType() { return static_cast<Type>(Engine::Random::Range(1, 6)); }

void Magnet::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Magnet::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin();
  BoardServices::IncreaseScore(50);
}

void Magnet::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin(replaceBlock);
  BoardServices::IncreaseScore(50);
}

void Magnet::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  (void)replaceBlock;
  (void)playAnim;
  (void)increaseScore;
}

}  // namespace MF

#include "GrimletLevels/Scripts/MiniRocket.h"

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

void MiniRocket::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void MiniRocket::Pop() {
  if (HasPopped()) return;
  SetHasPopped(true);
  BoardServices::PlaySound(AudioNames::Rocket);
  OnPopBegin();
}

void MiniRocket::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin(replaceBlock);
}

void MiniRocket::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

}  // namespace MF

#include "GrimletLevels/Scripts/Canon.h"

#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

void Canon::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Canon::Initialize() {
  Block::Initialize();
  CanBePopped = false;
}

}  // namespace MF

#pragma once
// One node of the hint search in its tree form: a slot on the chain being tried, the node it was
// reached from, the nodes tried from it so far, the chain's colour and the chain's length up to it.
#include <memory>
#include <vector>

#include "Scripts/Game/Grid/Blocks/BlockKinds.h"

namespace MF {

class Slot;

struct HintTree {
  // The slot this node stands on.
  Slot* Node = nullptr;
  // The node the chain came from; none at the start block.
  HintTree* Parent = nullptr;
  // The neighbours already stepped onto from this node.
  std::vector<std::unique_ptr<HintTree>> Children;
  // The chain's colour; None while the chain has met only rockets.
  Kinds::Simple InitialBlockType = Kinds::Simple::None;
  // Blocks on the chain from the start up to this node.
  int ChainLength = 1;
};

}  // namespace MF

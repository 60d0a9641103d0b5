#pragma once
// A question asked of a block: the block calls the overload for its own kind (Block::Accept) and
// the visitor keeps the answer for the caller to read. One overload per kind of the kinds list;
// each does nothing unless a visitor overrides it.
#include "Scripts/Game/Visitors/BlockKindList.h"

namespace MF {

#define MF_BLOCK_FORWARD(Class, ...) class Class;
MF_BLOCK_KINDS(MF_BLOCK_FORWARD)
#undef MF_BLOCK_FORWARD

class BlockVisitor {
 public:
  virtual ~BlockVisitor() = default;
#define MF_BLOCK_VISIT_DEFAULT(Class, ...) \
  virtual void Visit(Class& block) { (void)block; }
  MF_BLOCK_KINDS(MF_BLOCK_VISIT_DEFAULT)
#undef MF_BLOCK_VISIT_DEFAULT
};

}  // namespace MF

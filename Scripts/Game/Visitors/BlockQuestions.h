#pragma once
// Small questions asked of a block, answered through the visitors so that no caller needs to
// know the block classes: the kind, a simple block's colour, the colours of a pop set, and the
// block as one kind (nullptr for any other). Each takes null and answers as for no block.
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/ChainDict.h"

namespace MF {

// The block's kind; None for null.
Factory::BlockMakeType KindOf(const Block* block);
// A simple block's colour; None for null and for every other kind (a magnet's colour is not one).
Kinds::Simple ColourOf(const Block* block);
// The simple blocks of a pop set counted by colour, in the order each colour first occurs.
Dictionary::ChainDict CountColours(const Dictionary::BlockDict& blocks);

namespace Detail {
// Finds the block when it is of kind K exactly (the kinds list has no kind under another).
template <class K>
class AsKindVisitor : public BlockVisitor {
 public:
  K* Found = nullptr;
  void Visit(K& block) override { Found = &block; }
};
}  // namespace Detail

// The block as kind K, or nullptr for null and every other kind. Visiting only reads the block.
template <class K>
K* As(const Block* block) {
  if (!block) return nullptr;
  Detail::AsKindVisitor<K> visitor;
  const_cast<Block*>(block)->Accept(visitor);
  return visitor.Found;
}

}  // namespace MF

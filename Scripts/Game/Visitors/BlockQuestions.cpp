/*
 * Answers questions about a block by sending a BlockDataTypeVisitor through Accept and reading
 * back its kind and subtype; null yields default params.
 */
#include "Scripts/Game/Visitors/BlockQuestions.h"

#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"

namespace MF {

namespace {
// Visiting only reads the block: the question visitors keep their answers in themselves.
Factory::BlockMakeParams ParamsOf(const Block* block) {
  if (!block) return {};
  BlockDataTypeVisitor visitor;
  const_cast<Block*>(block)->Accept(visitor);
  return visitor.Params();
}
}  // namespace

Factory::BlockMakeType KindOf(const Block* block) { return ParamsOf(block).BlockType; }

Kinds::Simple ColourOf(const Block* block) {
  const Factory::BlockMakeParams params = ParamsOf(block);
  return params.BlockType == Factory::BlockMakeType::Simple ? params.SubType.SimpleBlockType() : Kinds::Simple::None;
}

// Kinds other than Simple are skipped: two blocks of one colour, one of another and a rocket give
// counts of 2 and 1.
Dictionary::ChainDict CountColours(const Dictionary::BlockDict& blocks) {
  Dictionary::ChainDict counts;
  for (const auto& key : blocks.Keys()) {
    const Factory::BlockMakeParams params = ParamsOf(key.get());
    if (params.BlockType == Factory::BlockMakeType::Simple) ++counts[params.SubType.SimpleBlockType()];
  }
  return counts;
}

}  // namespace MF

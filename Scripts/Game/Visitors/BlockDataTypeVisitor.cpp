/*
 * Generates one Visit overload per entry of the kinds list, each storing the entry's fixed kind
 * and the subtype read from the block.
 */
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"

#include "Scripts/Game/Visitors/AllBlockKinds.h"

namespace MF {

#define MF_BLOCK_DATA_VISIT(Class, MakeType, SubTypeReader, ...) \
  void BlockDataTypeVisitor::Visit(Class& b) {                   \
    _blockType = Factory::BlockMakeType::MakeType;               \
    _subType = b.SubTypeReader();                                \
  }
MF_BLOCK_KINDS(MF_BLOCK_DATA_VISIT)
#undef MF_BLOCK_DATA_VISIT

}  // namespace MF

#pragma once
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/SerializableDictionary/SerializableDictionary.h"

namespace MF::Dictionary {

// The second save version's flags of the block kinds seen.
class BlockTypeDict : public SerializableDictionary<Factory::BlockMakeType, bool> {
 public:
  BlockTypeDict() = default;
};

}  // namespace MF::Dictionary

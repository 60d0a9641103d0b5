#pragma once
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/SerializableDictionary/SerializableDictionary.h"

namespace MF::Dictionary {

// The number of popped coloured blocks per colour, in the order the colours were first added.
class ChainDict : public SerializableDictionary<Kinds::Simple, int> {
 public:
  ChainDict() = default;
};

}  // namespace MF::Dictionary

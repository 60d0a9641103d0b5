#pragma once
#include "Scripts/SerializableDictionary/HandleKey.h"
#include "Scripts/SerializableDictionary/SerializableDictionary.h"

namespace MF {
class Block;
}

namespace MF::Dictionary {

// The blocks a chain or a boost will pop (only the keys matter).
class BlockDict : public SerializableDictionary<HandleKey<MF::Block>, bool> {
 public:
  BlockDict() = default;
};

}  // namespace MF::Dictionary

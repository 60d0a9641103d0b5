#pragma once
#include "Scripts/SerializableDictionary/SerializableDictionary.h"

namespace MF::Dictionary {

// Per-level counts (level id to wins or losses) of the second save version's statistics.
class IntDict : public SerializableDictionary<int, int> {
 public:
  IntDict() = default;
};

}  // namespace MF::Dictionary

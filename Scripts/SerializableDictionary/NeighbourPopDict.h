#pragma once
#include "Scripts/Game/Grid/PopDirection.h"
#include "Scripts/SerializableDictionary/HandleKey.h"
#include "Scripts/SerializableDictionary/SerializableDictionary.h"

namespace MF {
class Slot;
}

namespace MF::Dictionary {

// The slots hit by neighbour pops, each with the direction of its hit.
class NeighbourPopDict : public SerializableDictionary<HandleKey<MF::Slot>, PopDirection> {
 public:
  NeighbourPopDict() = default;
};

}  // namespace MF::Dictionary

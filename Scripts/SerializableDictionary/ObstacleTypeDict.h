#pragma once
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/SerializableDictionary/SerializableDictionary.h"

namespace MF::Dictionary {

// The second save version's flags of the slot obstacle kinds seen.
class ObstacleTypeDict : public SerializableDictionary<Kinds::Obstacle, bool> {
 public:
  ObstacleTypeDict() = default;
};

}  // namespace MF::Dictionary

#pragma once
// A boost of the boost bar. For now its kinds, the announcement of a fired boost (which the
// battle's hand-over reads) and the price rule of a bought use; the boost bar itself comes with
// the boosts.
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF {

class Boost : public Engine::Component {
 public:
  // The boost kinds; a chain's own attack is None.
  enum class BoostType : int { None = 0, Bullet = 1, Bomb = 2, Freeze = 3, GreenBullet = 4, Red = 5 };

  // What a fired boost hands its listeners. Both dictionaries belong to the boost: listeners
  // read or copy them inside their handlers.
  class BoostUsedArgs {
   public:
    BoostUsedArgs(const Dictionary::BlockDict& blockDict, const Dictionary::NeighbourPopDict& effectedBlocks,
                  int realChainLength, Boost::BoostType type)
        : EffectedBlocksDict(effectedBlocks), BlockDict(blockDict), RealChainLength(realChainLength), BoostType(type) {}
    // The cells next to the struck blocks, each with the direction of its hit.
    const Dictionary::NeighbourPopDict& EffectedBlocksDict;
    // The blocks the boost pops.
    const Dictionary::BlockDict& BlockDict;
    // Their number.
    int RealChainLength;
    // The boost that fired.
    Boost::BoostType BoostType;
  };

  // A boost fired (sender: the boost), before its blocks pop.
  static inline Engine::Event<Boost*, const BoostUsedArgs&> BoostUsed;

  // The antidotes a bought use costs: 2 to the power of the uses already bought in the level,
  // held at the largest int once it would not fit (and 1 for a count below 0).
  static int GetBoostPrice(int usedBoostCount);

  // Makes the boost ready to fire at once (charging, the level tutorial). Not built yet.
  void MakeBoostReady() {}
};

}  // namespace MF

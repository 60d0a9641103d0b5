#pragma once
// The hand-over of a turn from the puzzle board to the battle: it accepts a finished chain (or a
// merged combo, or a fired boost), counts the popped coloured blocks by colour, flies them to the
// hero, and announces the battle phase when the last one has arrived.
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF {

class PhaseSwitcher : public Engine::Component {
 public:
  // What ArenaBegin hands on: the colour counts (the switcher's own, by reference), the chain's
  // length and the boost that fired (None for a chain).
  class ArenaBeginArgs {
   public:
    ArenaBeginArgs(const Dictionary::ChainDict& chainDict, int realChainLength)
        : Chain(chainDict), RealChainLength(realChainLength) {}
    ArenaBeginArgs(const Dictionary::ChainDict& chainDict, int realChainLength, Boost::BoostType type)
        : Chain(chainDict), RealChainLength(realChainLength), BoostType(type) {}
    const Dictionary::ChainDict& Chain;
    int RealChainLength = 0;
    Boost::BoostType BoostType = Boost::BoostType::None;
  };

  // A chain, combo or boost was accepted: the board locks.
  static inline Engine::Event<> Match3Ended;
  // The last flying block reached the hero: the board refills and the battle starts.
  static inline Engine::Event<PhaseSwitcher*, const ArenaBeginArgs&> ArenaBegin;

  int RealChainLength() const { return _realChainLength; }
  int BlockCountInChain() const { return _blockCountInChain; }
  bool ArenaBeginLock() const { return _arenaBeginLock; }
  const Dictionary::ChainDict& GetChainDict() const { return _chainDict; }
  // The boost sets the number of blocks it is about to pop.
  void SetBlockCountForBoost(int blockCount) { _blockCountInChain = blockCount; }

 private:
  Dictionary::ChainDict _chainDict;
  int _realChainLength = 0;
  int _blockCountInChain = 0;
  bool _arenaBeginLock = false;
  Boost::BoostType _boostType = Boost::BoostType::None;
};

}  // namespace MF

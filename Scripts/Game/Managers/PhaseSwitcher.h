#pragma once
// The hand-over of a turn from the puzzle board to the battle: it accepts a finished chain (or a
// merged combo, or a fired boost), counts the popped coloured blocks by colour, flies them to the
// hero, and announces the battle phase when the last one has arrived.
//
// A turn is locked from the accepted chain to the battle's start, so that nothing drawn in between
// starts a second turn. A turn whose pops fly nothing (no simple block among them) still has to
// start the battle and unlock: it does so a frame later, once its pops have begun and left their
// cells, so that the board never refills under cells still held.
#include <vector>

#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/TweenHandle.h"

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

  // The scale a flying block shrinks to on its way to the hero.
  static constexpr float FlightEndScale = 0.03f;

  // The point the popped blocks fly to (the hero); without one they end their flight in place.
  Engine::Ref<Engine::Transform> _characterPosTransform;

  int RealChainLength() const { return _realChainLength; }
  int BlockCountInChain() const { return _blockCountInChain; }
  bool ArenaBeginLock() const { return _arenaBeginLock; }
  const Dictionary::ChainDict& GetChainDict() const { return _chainDict; }
  // The boost sets the number of blocks it is about to pop.
  void SetBlockCountForBoost(int blockCount) { _blockCountInChain = blockCount; }

  // Long enough to start a battle turn: the same rule the chain drawer pops by.
  static bool IsChainBigEneough(int chainCount);

  // A release or a combo pop: accepts the turn unless one is running (handler of
  // DrawChain::DrawCompleted and DrawChain::ComboPopCompleted).
  void DrawCompleted(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args);
  // A fired boost: always accepted, without the lock (handler of Boost::BoostUsed).
  void BoostUsedHandler(Boost* sender, const Boost::BoostUsedArgs& args);
  // Any block starts popping: a simple one flies to the hero, the others' pops are finished
  // (handler of Block::PopBegan).
  void PopBegan(Block* sender, const Block::PoppedEventArgs& args);
  // The watchdog forced another state: the turn under way is given up, so the next chain is
  // accepted again instead of meeting a lock whose count can no longer reach 0.
  void AbandonTurn();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Clears and refills the colour counts from the simple blocks of a pop set, in its order.
  void BuildChainDict(const Dictionary::BlockDict& blockDict);
  // The number of simple blocks in a pop set.
  static int SimpleBlockCount(const Dictionary::BlockDict& blockDict);
  // Starts a simple block's flight to the hero.
  void FlyToHero(Block* block);
  // A simple block's pop is over (it reached the hero, or vanished in test-level mode): it is
  // finished and destroyed, and the last one of the turn starts the battle.
  void EndFlight(const Engine::Ref<Block>& block);
  // Counts one flight down; the one that passes from 1 to 0 starts the battle.
  void CountDown();
  // Raises ArenaBegin with the current turn's fields.
  void RaiseArenaBegin();
  // Pushes the turn on after a failure, so the level never waits for an event that won't come.
  void RecoverTurn(const Engine::Ref<Engine::GameObject>& blockObject);

  // A rocket's pop ends a flight's time after it began; its object goes once its effect is over.
  Engine::Coroutine FinishRocketPop(Engine::Ref<Block> block);
  // The clean-up after a failure: the block's object goes two frame ends later.
  Engine::Coroutine DestroyRemainingBlocks(Engine::Ref<Engine::GameObject> blockObject);
  // Test-level mode: the blocks vanish in place instead of flying.
  Engine::Coroutine DestroyGrimletsBlocks(Block::PoppedEventArgs args);
  // A turn without flights starts the battle once its pops have begun: a frame after a chain or
  // combo, and once every awaited block has started popping (or is gone) for a boost, whose
  // strike pops its blocks a while after it was accepted.
  Engine::Coroutine BeginArenaWithoutFlights(std::vector<Engine::Ref<Block>> awaited = {});

  Dictionary::ChainDict _chainDict;
  int _realChainLength = 0;
  int _blockCountInChain = 0;
  bool _arenaBeginLock = false;
  Boost::BoostType _boostType = Boost::BoostType::None;
  // The scale and move tweens of the flight started last.
  Engine::TweenHandle _tween1, _tween2;
  // The hand-over of a turn without flights, while it waits.
  Engine::CoroutineHandle _handOver;
};

}  // namespace MF

#pragma once
// The chain drawer: turns the pointer's reports into a chain of touching pieces of one colour,
// keeps the set of pieces a release would pop (the chain and everything its special pieces take
// along) and the cells those pops would hit, previews each change, and on release pops the chain
// (leaving a rocket, a two-way rocket or a magnet in the head's cell when the chain is long) or
// drops it. It also pops the pieces of a merged pair of special pieces for the board.
//
// The pop set and the hit map are handed to listeners by reference and emptied as soon as the
// event returns: a listener reads or copies them inside its handler.
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Managers/BlockMoveController.h"
#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"
#include "engine/routine/Coroutine.h"

namespace MF {

class Slot;

class DrawChain : public BlockMoveController {
 public:
  // A guard on pointer reports (see PointToBlock), not a mode of the drawer.
  enum class State : int { None = 0, Adding = 1, Added = 2, Idle = 3 };

  // What a release or a combo pop hands its listeners. Both dictionaries are the drawer's own
  // and are emptied when the raise returns.
  class DrawCompleteAgrs {
   public:
    DrawCompleteAgrs(const Dictionary::BlockDict& blockDict, const Dictionary::NeighbourPopDict& effectedBlocks,
                     int realChainLength, bool combo)
        : EffectedBlocksDict(effectedBlocks), BlockDict(blockDict), RealChainLength(realChainLength),
          FromComboMerge(combo) {}
    // The cells next to the pops, each with the direction of its hit.
    const Dictionary::NeighbourPopDict& EffectedBlocksDict;
    // Every piece that pops.
    const Dictionary::BlockDict& BlockDict;
    // The chain's length.
    int RealChainLength;
    // True for the pop of a merged pair of special pieces.
    bool FromComboMerge;
  };

  // The pop set changed: the pop set and the chain length.
  static inline Engine::Event<const Dictionary::BlockDict&, int> ChainChanged;
  // After every release, once every pop of the release has begun.
  static inline Engine::Event<DrawChain*, const DrawCompleteAgrs&> DrawCompleted;
  // A combo pop has gathered its pieces; they pop right after.
  static inline Engine::Event<DrawChain*, const DrawCompleteAgrs&> ComboPopCompleted;

  // The line drawn through the chain.
  Engine::Ref<Engine::LineRenderer> _lineRenderer;
  // The lightning bolt of the magnet combos (an object with a lightning-bolt effect).
  Engine::Template _boltTemplate;

  // ---- the chain ----
  void PointToBlock(Block* block) override;
  void Complete() override;
  int ChainLenght() const { return static_cast<int>(_chain.size()); }
  int GetChainCount() const { return ChainLenght(); }
  bool IsBlockInChain(const Block* block) const;
  // The chain colour's sound index: red 0, green 1, purple 2, blue 3, yellow 4, none 5.
  int GetChainType() const;
  // The line colour of a chain colour.
  static Engine::Color GetLineColor(SimpleBlock::Type type);
  // Long enough to pop: the tutorial's needed length while it runs, otherwise more than two.
  static bool IsChainBigEneough(int chainCount);
  // Pops a merged pair of special pieces' targets: the whole board for two magnets (wholeGrid),
  // two rockets' lines (no magnetSlot), or a magnet's colour turned into rockets.
  void ComboPop(std::vector<Slot*> slotsToPop, Slot* magnetSlot, Rocket::Type rocketType, bool wholeGrid);

  // ---- state views ----
  State GetState() const { return _state; }
  SimpleBlock::Type CurrentChainType() const { return _currentChainType; }
  // The chain in drawing order (the last is the head).
  std::vector<Block*> Chain() const;
  const Dictionary::BlockDict& BlockDict() const { return _blockDict; }

  void OnDestroy() override;

 private:
  void AddToBlocksToPop(Block* block, bool rocketHighlight);
  void RemoveBlocksToPop(Block* block);
  void GetEffectedBlocks();
  void SwapMiniRocket(Block* block);
  // Points at a piece outside the chain: adds it or refuses it.
  void AddBlock(Block* block);
  // Where the chain's step from the head to the piece goes.
  PopDirection StepDirection(Block* head, Block* block) const;
  // The head's cell gets the chain's reward piece when its pop begins.
  void PopHeadWithReward(Block* head, int chainLength);
  void DrawLineTo(Block* block);
  void DropLinePoint();
  void RaiseChainChanged();
  void Reset();
  // Pops every piece of the pop set.
  void PopAll();
  Engine::Coroutine MagnetMagnetPop(std::vector<Engine::Ref<Block>> blocks, Engine::Ref<Block> starter);
  Engine::Coroutine MagnetRocketPop(std::vector<Engine::Ref<Slot>> slots, std::vector<Engine::Ref<Block>> blocks,
                                    Engine::Ref<Block> magnet, Rocket::Type rocketType);
  // Gathers the chain's pop set and hit map for a combo pop; a failure is reported.
  void GatherCombo(const std::string& breadcrumb);
  // Announces the combo pop, removes the bolts, pops and resets; a failure is reported.
  void FinishCombo(const std::string& breadcrumb);
  // The drawer's collections for a combo pop's breadcrumb.
  std::string ComboState() const;
  Engine::GameObject* MakeBolt(Block* from, Block* to);
  void DestroyBolts();
  Block* Head() const;

  std::vector<Engine::Ref<Block>> _chain;
  Dictionary::BlockDict _blockDict;
  Dictionary::NeighbourPopDict _effectedBlocks;
  SimpleBlock::Type _currentChainType = SimpleBlock::Type::None;
  Dictionary::BlockDict _unremovableBlocks;
  bool _chainContainMiniRocket = false;
  int _miniRocketForwardLength = 0;
  State _state = State::None;
  std::vector<Engine::Ref<Engine::GameObject>> _bolts;
};

}  // namespace MF

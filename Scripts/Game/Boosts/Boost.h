#pragma once
// One boost button of the game scene, one component per boost kind. A boost charges while
// simple blocks of its colour pop; once charged the player fires it: a bolt strikes every block of
// its popping colour, the blocks pop and fly to the hero, and the hero makes a boost attack. The
// plus button beside it buys an immediate use for antidotes, at a price that doubles with every
// purchase in the level. In a remote test level a fired boost flies a picture to the board and
// leaves a special block there instead.
//
// A boost acts only while the level waits for the player's chain (the puzzle turn) and no chain
// is being drawn: a click at any other moment is refused and spends nothing. Input itself may be
// off then (the purchase turns it off before it fires, the test level's auto-fire runs before
// input comes back), so input is not part of the test.
#include <string>
#include <vector>

#include "Scripts/SerializableDictionary/BlockDict.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace MF {

class Block;
class PopUp;

class Boost : public Engine::Component {
 public:
  // The boost kinds; a chain's own attack is None.
  enum class BoostType : int { None = 0, Bullet = 1, Bomb = 2, Freeze = 3, GreenBullet = 4, Red = 5 };
  // Charging (InProgress, the initial state), charged, firing; NotAvailable only in a test level
  // that does not offer the kind.
  enum class State : int { None = 0, NotAvailable = 1, Ready = 2, InUse = 3, InProgress = 4 };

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

  // Score a fired boost adds to the level.
  static constexpr int FireScore = 80;
  // Seconds the test level's boost picture flies to the board.
  static constexpr float FlightTime = 1.4f;
  // Seconds the cover takes to follow the charge.
  static constexpr float CoverFillTime = 0.5f;

  // The antidotes a bought use costs: 2 to the power of the uses already bought in the level,
  // held at the largest int once it would not fit (and 1 for a count below 0).
  static int GetBoostPrice(int usedBoostCount);

  // Scene content.
  // The picture that flies to the board in a test level.
  Engine::Ref<Engine::Transform> _boostObject;
  // Shown while the boost is locked, and while it is available.
  std::vector<Engine::Ref<Engine::GameObject>> _lockObjects, _availableObjects;
  // One bolt per struck block.
  Engine::Template _boltTemplate;
  // Fire; buy (coloured); buy (black).
  Engine::Ref<Engine::Button> _boostButton, _plusButton, _plusBlackButton;
  // The charge cover over the button: fill 1 empty charge, 0 full.
  Engine::Ref<Engine::Image> _blackImage;
  // Pops needed to charge (set from the kind at the set-up).
  int _blockCount = 0;
  BoostType _boostType = BoostType::None;
  // Seconds between the strike and the pops.
  float _animWaitTime = 1.1f;
  // The purchase popup.
  Engine::Ref<PopUp> _popUp;

  // Fire (the boost button: false; a purchase: true, keeping the charge).
  void BoostClicked(bool plusClicked);
  // Opens the purchase popup (the plus buttons).
  void PlusClicked();
  // Charged: ready to fire at once (charging, the level tutorial).
  void MakeBoostReady();
  // A block starts popping: a simple block of the charging colour charges the boost.
  void PopBeganHandler(Block* block);
  // The board settled: the buttons are usable only when there is something to strike.
  void GridCompletedHandler();
  // A puzzle turn starts: in a test level a ready boost fires itself.
  void Match3StartedHandler();
  // The blocks of the popping colour, in board order, without those in the chain being drawn;
  // with prepareBlocks each is marked to pop as by a magnet. Throws for a kind outside 1 to 5.
  std::vector<Block*> GetBlocksToPop(bool prepareBlocks) const;
  // The neighbour hits of a set of struck blocks; a cell hit twice keeps its first direction.
  static Dictionary::NeighbourPopDict GetEffectedBlocks(const Dictionary::BlockDict& blockDict);
  // Lock or available objects by level (or by the test level's list), and the charge size.
  void SetBoostAvailability();
  void SetBoostBlockCount();

  // True while the level waits for the player's chain and none is being drawn.
  static bool CanBoostAct();

  State GetState() const { return _state; }
  int Progress() const { return _progress; }
  bool IsBoostUsed() const { return _boostUsed; }
  // The bolts of the strike under way.
  const std::vector<Engine::Ref<Engine::GameObject>>& Bolts() const { return _bolts; }

  void Start() override;
  void OnDisable() override;

 private:
  void StartUnguarded();
  void PopBeganUnguarded(Block* block);
  // The plus buttons' interactable flag (the coloured one only outside a test level).
  void SetPlusButtons(bool interactable);
  // The cover's fill follows the charge.
  void TweenCover();
  // The strike: bolts, the announcement, the wait, the pops.
  Engine::Coroutine PopAnim();
  // The test level's firing: the picture flies to a top cell and leaves a special block there.
  void FireAtTestLevel();
  void LandAtTestLevel(Engine::Ref<class Slot> slot);
  // The purchase popup's buttons.
  void BuyClicked(int price);
  void ClosePurchase();
  // The grid blocker over the board during the purchase.
  static void RaiseGridBlocker(bool raise);
  // The breadcrumb of a failed set-up.
  std::string StartFailureLog(const std::exception& e) const;

  std::vector<Engine::Ref<Engine::GameObject>> _bolts;
  int _progress = 0;
  Engine::TweenHandle _tween, _grimletsTween;
  bool _boostUsed = false;
  State _state = State::InProgress;
};

}  // namespace MF

#pragma once
// The level manager of the game scene. It owns the level's state machine (GameManager::State):
// every phase change of a level is a request to that machine, granted only for registered pairs.
// It starts the level, counts goals and moves, locks and unlocks the board between the puzzle
// turn and the battle, and decides win and loss; the board, the arena and the HUD do the work,
// the manager only reacts to their events and calls them at fixed points.
//
// The manager is split by job: GameManager.cpp (creation, subscriptions, transitions),
// GameManagerLevelStart.cpp, GameManagerTurn.cpp (the road of one move), GameManagerGoals.cpp,
// GameManagerLevelEnd.cpp, GameManagerStateInfo.cpp and GameManagerHud.cpp.
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "Scripts/SerializableDictionary/NeighbourPopDict.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace MF::Configuration {
struct VazuvadavorConfiguration;
}

namespace MF {

class Grid;
class HintManager;
class Zombie;
class StateChecker;
struct StateCheckerSetStateArgs;

class GameManager : public Engine::Component {
 public:
  // The parameter an action with a parameter receives; EventParam<T> carries one value.
  template <class T = void>
  class EventParam;

  // The parameter of every transition into LevelEnded.
  struct LevelEndParams {
    bool IsWon = false;
    bool OutOfMoves = false;
    LevelEndParams() = default;
    LevelEndParams(bool isWon, bool outOfMove) : IsWon(isWon), OutOfMoves(outOfMove) {}
  };

  // Arguments of LevelEnded.
  struct GameManagerEventArgs {
    bool IsLevelWon = false;
    bool IsOutOfMoves = false;
    GameManagerEventArgs(bool levelWon, bool outOfMoves) : IsLevelWon(levelWon), IsOutOfMoves(outOfMoves) {}
  };

  // Arguments of ArenaPhase: the popped blocks per colour, the chain's length, the boost that
  // fired (None for a chain).
  struct ArenaPhaseArgs {
    Dictionary::ChainDict Chain;
    int RealChainLength = 0;
    Boost::BoostType BoostType = Boost::BoostType::None;
    ArenaPhaseArgs(Dictionary::ChainDict chainDict, int realChainLength, Boost::BoostType type)
        : Chain(std::move(chainDict)), RealChainLength(realChainLength), BoostType(type) {}
  };

  class State;

  // Raised by the state machine after each granted state change.
  static inline Engine::Event<> StateChanged;
  // The start of each puzzle turn after the first.
  static inline Engine::Event<> Match3Started;
  // The start of a battle phase.
  static inline Engine::Event<GameManager*, const ArenaPhaseArgs&> ArenaPhase;
  // The level was won or lost (sender: the manager).
  static inline Engine::Event<GameManager*, const GameManagerEventArgs&> LevelEnded;

  // The overlay's alpha while the board is locked, and the time its fades take.
  static constexpr float GridBlockerAlpha = 0.74f;
  static constexpr float GridBlockerFadeTime = 0.2f;
  // The moves a continue adds.
  static constexpr int ContinueMoves = 5;

  GameManager();
  ~GameManager() override;

  // The live manager, or nullptr.
  static GameManager* Instance() { return s_instance.get(); }

  // Counted up and read by the boosts to price the next boost bought in this scene.
  int UsedBoostCount = 0;
  // The scene's hint manager, whose countdown restarts with each release and each new turn; the
  // scene registry's when unset.
  Engine::Ref<MF::HintManager> HintManager;

  // Scene settings: the state the machine is created with (the level start needs None), the
  // overlay over the board, the almanac (the zombies' star values; the configuration registry's
  // when unset) and the two boost bars.
  void SetInitialStateType(int type) { _initialStateType = type; }
  void SetGridBlocker(Engine::Image* image);
  void SetConfiguration(std::shared_ptr<const Configuration::VazuvadavorConfiguration> conf) {
    _conf = std::move(conf);
  }
  void SetBoostCanvases(Engine::GameObject* boostCanvas, Engine::GameObject* grimletsBoostCanvas);

  // The state machine (created in Awake).
  State* GetState() const { return _state.get(); }
  // The machine's current state (State::Type; defined with State).
  auto CurrentState() const;
  // The machine's history of states, oldest first (defined with State).
  const auto& LastStates() const;
  // The dark overlay over the board.
  Engine::Image* GridBlocker() const;
  // Why the last level end happened: "none", "out_of_moves" or "hero_death".
  const std::string& LoseReason() const { return _loseReason; }
  // The board of the level (filled at level start).
  Grid* GetGrid() const;

  // Ends the level when every goal is met or the moves are used up; true when the level is over
  // (also called by the arena when its last wave is cleared).
  bool CheckGameEnd();
  // Ends the level as won when every goal is met; true when it did.
  bool CheckGoalCompletion();
  // A continue: five more moves, the hero revived, the next puzzle turn.
  void ContinueCurrentLevel();
  // Loads the game scene again, which starts the level anew.
  void ReplayCurrentLevel();
  // Forces the level back into the puzzle turn.
  void FixState();
  // A multi-line report of the level's state, for diagnostics.
  std::string GetGameStateInfo() const;

  // Event handlers (public so that tests and the scene may drive them directly).
  void BlockPopBeganHandler(Block* sender, const Block::PoppedEventArgs& args);
  void BlockReplaceHandler(Block* sender, const Block::ReplacedEventArgs& args);
  void SlotPopHandler(Slot* sender, const Slot::PoppedEventArgs& args);
  void DrawCompletedHandler(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args);
  // A boost fired: its neighbour hits land as a chain's do (subscribed once the boosts exist).
  void BoostUsedHandler(const Dictionary::NeighbourPopDict& effectedBlocksDict);
  void Match3EndHandler();
  void ArenaBeginHandler(PhaseSwitcher* sender, const PhaseSwitcher::ArenaBeginArgs& args);
  void ArenaFinishedHandler();
  void ComboCheckCompleted(bool isComboFound);
  void ZombieKillHandler(Zombie* zombie);
  void HeroKillHandler();

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Registers the level's transitions and the watchdog's state action on a new machine.
  void RegisterTransitions(State& state);
  // Subscribes the manager's events, in the order the flow relies on.
  void Subscribe();
  // The watchdog's repair: hands the state it asks for to the machine's forced entry.
  void SetStateHandler(StateChecker* sender, const StateCheckerSetStateArgs& args);

  // Transition actions.
  void OnNewGameBegan();
  void OnNewLevelCreated();
  void OnLevelReplay();
  void OnLevelTryAgin() {}
  void OnMatch3Start();
  void OnLevelBegan() {}
  void OnMatch3ToArena();
  void OnArenaStart(EventParam<>& param);
  void OnComboCheck();
  void OnLevelEnded(EventParam<>& param);

  // Level start (GameManagerLevelStart.cpp).
  void GenerateLevel();
  // GenerateLevel, or, when the level cannot be built, LeaveUnbuiltLevel and false
  // (GameManagerLevelFailure.cpp).
  bool TryGenerateLevel();
  // Leaves a level that could not be built: to the menu, or for a new player the error on screen.
  void LeaveUnbuiltLevel(const std::string& why);
  void CalculateMaxScore(Level::LevelData& level) const;
  void SetPreCombos();
  void SetCrashKeys() const;

  // The road of one move (GameManagerTurn.cpp).
  // Passes each hit to the slot's block, or to the slot itself when it holds none.
  static void PassNeighbourHits(const Dictionary::NeighbourPopDict& effectedBlocksDict);
  // The combo check's fade-out is over: the overlay hides and the board looks for combos.
  void StartComboCheck();
  void ShowGridBlocker(bool show) const;
  void SetGridBlockerAlpha(float alpha) const;
  static void SetCanPlay(bool canPlay);
  // Restarts the hint countdown, when the scene has a hint manager.
  void RestartHintCountdown() const;

  // Level end (GameManagerLevelEnd.cpp).
  // The level's end can be requested only from these states: the puzzle turn, the hand-over
  // and the battle.
  bool IsLevelInPlay() const;
  void EndLevelByHeroDeath();
  // A hero death the combo check could not act on ends the level now; true when it did.
  bool EndLevelForPendingHeroDeath();

  // HUD calls (GameManagerHud.cpp).
  void UpdateMainHud(bool initialize);
  void RefreshMovesText();
  void BeginGoalIntro(std::function<void()> onComplete);

  static inline Engine::Ref<GameManager> s_instance;
  int _initialStateType = 0;  // State::Type::None: a scene that started elsewhere could never start a level
  std::unique_ptr<State> _state;
  Engine::Ref<Grid> _grid;
  Engine::Ref<Engine::Image> _gridBlocker;
  std::shared_ptr<const Configuration::VazuvadavorConfiguration> _conf;
  Engine::Ref<Engine::GameObject> _boostCanvas, _grimletsBoostCanvas;
  std::string _loseReason = "none";
  Engine::TweenHandle _tween1, _tween2;
  // The hero died while the combo check ran, when the level's end cannot be granted.
  bool _heroDeathPending = false;
};

template <>
class GameManager::EventParam<void> {
 public:
  virtual ~EventParam() = default;
};

template <class T>
class GameManager::EventParam : public GameManager::EventParam<void> {
 public:
  explicit EventParam(T value) : param(std::move(value)) {}
  T param;
};

}  // namespace MF

#include "Scripts/Game/Managers/GameManagerState.h"

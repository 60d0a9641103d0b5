#pragma once
// The level manager of the game scene. It owns the level's state machine (GameManager::State):
// every phase change of a level is a request to that machine, granted only for registered pairs.
// The level flow itself (goals, moves, win and loss) hangs off the transition actions.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace MF {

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
  // The start of a battle phase.
  static inline Engine::Event<GameManager*, const ArenaPhaseArgs&> ArenaPhase;
  // The level is over, won or lost.
  static inline Engine::Event<GameManager*, const GameManagerEventArgs&> LevelEnded;

  GameManager();
  ~GameManager() override;

  // The live manager, or nullptr.
  static GameManager* Instance() { return s_instance.get(); }

  // The state the machine is created with (a scene setting; the level start needs None).
  void SetInitialStateType(int type) { _initialStateType = type; }
  // The state machine (created in Awake).
  State* GetState() const { return _state.get(); }
  // The machine's current state (State::Type; defined with State).
  auto CurrentState() const;
  // The machine's history of states, oldest first (defined with State).
  const auto& LastStates() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  // Registers the level's transitions and the watchdog's state action on a new machine.
  void RegisterTransitions(State& state);
  // The watchdog's repair: hands the state it asks for to the machine's forced entry.
  void SetStateHandler(StateChecker* sender, const StateCheckerSetStateArgs& args);

  // Transition actions; the level flow fills them in.
  void OnNewGameBegan() {}
  void OnNewLevelCreated() {}
  void OnLevelReplay() {}
  void OnLevelTryAgin() {}
  void OnMatch3Start() {}
  void OnLevelBegan() {}
  void OnMatch3ToArena() {}
  void OnArenaStart(EventParam<>& param) { (void)param; }
  void OnComboCheck() {}
  void OnLevelEnded(EventParam<>& param) { (void)param; }

  static inline Engine::Ref<GameManager> s_instance;
  int _initialStateType = 0;  // State::Type::None: a scene that started elsewhere could never start a level
  std::unique_ptr<State> _state;
  Engine::Subscription _setState;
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

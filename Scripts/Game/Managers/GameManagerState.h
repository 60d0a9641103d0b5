#pragma once
// The table-driven state machine of a level. It holds the current state, three tables of
// actions and the last ten states. A request is granted only when its (current, target) pair was
// registered; the new state is set before the action runs, so an action may itself request the
// next state (the inner request then completes first). Refused requests change nothing and are
// reported to the crash reporter.
#include "Scripts/Game/Managers/GameManager.h"

namespace MF {

class GameManager::State {
 public:
  // The states of a level; the values are fixed.
  enum class Type {
    None = 0,
    MainMenu = 1,
    LevelStarting = 2,
    LevelReplay = 3,
    TryAgain = 4,
    Match3Playing = 5,
    Math3ToArena = 6,
    ArenaPlaying = 7,
    ComboCheck = 8,
    LevelEnded = 9,
    LevelWon = 10,
    BoostUsed = 11,
  };

  using Action = std::function<void()>;
  using ParamAction = std::function<void(EventParam<>&)>;

  // Raised after every transition attempt, granted or refused, and after every granted SetState.
  static inline Engine::Event<> CheckGridIntegrity;

  explicit State(Type type) : _type(type) {}

  // Registers (or replaces, with a warning) the plain action of a pair.
  void AddTransition(Type source, Type target, Action action);
  // Registers (or replaces, with a warning) the action with a parameter of a pair.
  void AddTransition(Type source, Type target, ParamAction action);
  // Registers (or replaces, with a warning) the action of a forced entry into state.
  void SetTransition(Type state, Action action);

  // A plain request; false (reported) when the pair has no plain registration.
  bool TransitionTo(Type target);
  // A request with a parameter; false (reported) when the pair has no registration with a parameter.
  template <class T>
  bool TransitionTo(Type target, T param);
  // Forced entry through a state action from any state; false, silently, when target has none.
  bool SetState(Type target);

  // Appends to the history only (the oldest goes beyond 10) and updates the crash-report key "State".
  void SetOldStates(Type newState);
  // The history as "1: None  --  2: LevelStarting  --  ", oldest first.
  std::string GetLastStateInfo() const;

  Type StateType() const { return _type; }
  const std::deque<Type>& LastStates() const { return _lastStates; }

  // The state's name as written in logs and reports.
  static const char* Name(Type type);

 private:
  using Pair = std::pair<Type, Type>;
  static std::string KeyText(const Pair& pair);
  // Runs a granted transition whose action is given as a callable.
  template <class F>
  void Enter(Type target, F&& runAction);
  void ReportRefusal(Type target);

  Type _type;
  std::deque<Type> _lastStates;
  std::map<Type, Action> _stateActionPairs;
  std::map<Pair, Action> _transitionActionPairs;
  std::map<Pair, ParamAction> _transitionActionPairsWithParams;
};

inline auto GameManager::CurrentState() const { return _state->StateType(); }

inline const auto& GameManager::LastStates() const { return _state->LastStates(); }

template <class F>
void GameManager::State::Enter(Type target, F&& runAction) {
  _type = target;
  runAction();  // an exception leaves the new state set and skips the history and the events
  SetOldStates(target);
  GameManager::StateChanged.Invoke();
  CheckGridIntegrity.Invoke();
}

template <class T>
bool GameManager::State::TransitionTo(Type target, T param) {
  auto it = _transitionActionPairsWithParams.find({_type, target});
  if (it == _transitionActionPairsWithParams.end()) {
    ReportRefusal(target);
    CheckGridIntegrity.Invoke();
    return false;
  }
  ParamAction action = it->second;
  Enter(target, [&] {
    if (action) {
      EventParam<T> carrier(std::move(param));
      action(carrier);
    }
  });
  return true;
}

}  // namespace MF

/*
 * Registers the actions of the level's state machine and grants or refuses requests against them.
 * A request finds only what was registered before it: the action is looked up, copied and handed
 * to Enter, which changes the state, runs it and then writes the history. A missing pair goes to
 * ReportRefusal, while a missing forced entry just returns false. The history feeds both the crash
 * key and the refusal report, so either shows the road that led to a failure.
 */
#include "Scripts/Game/Managers/GameManagerState.h"

#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF {

const char* GameManager::State::Name(Type type) {
  switch (type) {
    case Type::None: return "None";
    case Type::MainMenu: return "MainMenu";
    case Type::LevelStarting: return "LevelStarting";
    case Type::LevelReplay: return "LevelReplay";
    case Type::TryAgain: return "TryAgain";
    case Type::Match3Playing: return "Match3Playing";
    case Type::Math3ToArena: return "Math3ToArena";
    case Type::ArenaPlaying: return "ArenaPlaying";
    case Type::ComboCheck: return "ComboCheck";
    case Type::LevelEnded: return "LevelEnded";
    case Type::LevelWon: return "LevelWon";
    case Type::BoostUsed: return "BoostUsed";
  }
  return "Unknown";
}

std::string GameManager::State::KeyText(const Pair& pair) {
  return Engine::Format("({0}, {1})", Name(pair.first), Name(pair.second));
}

void GameManager::State::AddTransition(Type source, Type target, Action action) {
  Pair key{source, target};
  // The assignment below replaces an older action without a sign, so the warning is the only trace
  // of a pair registered twice.
  if (_transitionActionPairs.contains(key))
    Engine::Debug::LogWarning(Engine::Format("Key {0} already exists, overriding value.", KeyText(key)));
  _transitionActionPairs[key] = std::move(action);
}

void GameManager::State::AddTransition(Type source, Type target, ParamAction action) {
  Pair key{source, target};
  // Only this table is checked. The same pair may also stand in the plain table, and the form of
  // the request decides which of the two is searched.
  if (_transitionActionPairsWithParams.contains(key))
    Engine::Debug::LogWarning(Engine::Format("Key {0} already exists, overriding value.", KeyText(key)));
  _transitionActionPairsWithParams[key] = std::move(action);
}

void GameManager::State::SetTransition(Type state, Action action) {
  if (_stateActionPairs.contains(state))
    Engine::Debug::LogWarning(Engine::Format("Key {0} already exists, overriding value.", Name(state)));
  _stateActionPairs[state] = std::move(action);
}

bool GameManager::State::TransitionTo(Type target) {
  auto it = _transitionActionPairs.find({_type, target});
  if (it == _transitionActionPairs.end()) {
    // Nothing has changed yet, so the report still names the state the request came from.
    ReportRefusal(target);
    CheckGridIntegrity.Invoke();
    return false;
  }
  Action action = it->second;  // the action may re-register pairs
  Enter(target, [&] {
    // A pair may be registered with an empty action; the transition is then granted and only
    // changes the state.
    if (action) action();
  });
  return true;
}

bool GameManager::State::SetState(Type target) {
  auto it = _stateActionPairs.find(target);
  if (it == _stateActionPairs.end()) return false;
  Action action = it->second;
  Enter(target, [&] {
    if (action) action();
  });
  return true;
}

void GameManager::State::SetOldStates(Type newState) {
  // With ten entries the oldest goes first, so the push below brings the count back to ten.
  if (_lastStates.size() > 9) _lastStates.pop_front();
  // Enter comes here after the action has run. If the action of A requests B, B is recorded before
  // A, so the last entry need not be the current state.
  _lastStates.push_back(newState);
  CrashKey("State", GetLastStateInfo());
}

std::string GameManager::State::GetLastStateInfo() const {
  std::string text;
  int number = 1;
  for (Type t : _lastStates) text += Engine::Format("{0}: {1}  --  ", number++, Name(t));
  return text;
}

void GameManager::State::ReportRefusal(Type target) {
  std::string log = "TransitionTo | GameManager\n";
  log += Engine::Format("currentState: {0}\n", Name(_type));
  log += Engine::Format("targetStateType: {0}\n", Name(target));
  log += GetLastStateInfo();
  Report(log, std::runtime_error("No valid state transition"));
}

}  // namespace MF

#include "Scripts/Game/Managers/GameManager.h"

#include "Scripts/Game/Managers/StateChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF {

using Type = GameManager::State::Type;

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(Engine::Format(
        "Additional GameManager object is trying to be created. Destroying instance {0}...", gameObject()->name));
    Engine::Object::Destroy(gameObject());
    return;
  }
  s_instance = this;
  _state = std::make_unique<State>(static_cast<Type>(_initialStateType));
  RegisterTransitions(*_state);
  _setState = StateChecker::SetState.Subscribe(
      [this](StateChecker* sender, const StateChecker::SetStateArgs& args) { SetStateHandler(sender, args); });
}

void GameManager::OnDestroy() {
  _setState.Reset();
  if (s_instance.get() == this) s_instance.Reset();
}

void GameManager::SetStateHandler(StateChecker* sender, const StateCheckerSetStateArgs& args) {
  (void)sender;
  _state->SetState(args.NewState);
}

void GameManager::RegisterTransitions(State& s) {
  s.AddTransition(Type::None, Type::LevelStarting, [this] { OnNewGameBegan(); });
  s.AddTransition(Type::LevelEnded, Type::LevelStarting, [this] { OnNewLevelCreated(); });
  s.AddTransition(Type::LevelEnded, Type::LevelReplay, [this] { OnLevelReplay(); });
  s.AddTransition(Type::LevelEnded, Type::TryAgain, [this] { OnLevelTryAgin(); });
  s.AddTransition(Type::LevelReplay, Type::Match3Playing, [this] { OnMatch3Start(); });
  s.AddTransition(Type::LevelStarting, Type::Match3Playing, [this] { OnLevelBegan(); });
  s.AddTransition(Type::Match3Playing, Type::Math3ToArena, [this] { OnMatch3ToArena(); });
  s.AddTransition(Type::Math3ToArena, Type::ArenaPlaying,
                  State::ParamAction([this](EventParam<>& p) { OnArenaStart(p); }));
  s.AddTransition(Type::ArenaPlaying, Type::ComboCheck, [this] { OnComboCheck(); });
  s.AddTransition(Type::ComboCheck, Type::Match3Playing, [this] { OnMatch3Start(); });
  s.AddTransition(Type::ComboCheck, Type::Math3ToArena, [this] { OnMatch3ToArena(); });
  auto ended = State::ParamAction([this](EventParam<>& p) { OnLevelEnded(p); });
  s.AddTransition(Type::Math3ToArena, Type::LevelEnded, ended);
  s.AddTransition(Type::Match3Playing, Type::LevelEnded, ended);
  s.AddTransition(Type::ArenaPlaying, Type::LevelEnded, ended);
  s.SetTransition(Type::Match3Playing, [this] { OnMatch3Start(); });
}

}  // namespace MF

/*
 * Sets up the level's control flow around a single live manager. Awake claims the instance, builds
 * the state machine, fills it with the allowed phase changes and their actions, and only then
 * subscribes to the board, arena and boost events, since the handlers work through that machine.
 * Start makes the first request, which sets the level going. From then on events arrive at the
 * handlers, and the transition table decides whether a phase change they ask for is granted.
 */
#include "Scripts/Game/Managers/GameManager.h"

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Managers/StateChecker.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"

namespace MF {

using Type = GameManager::State::Type;

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::SetGridBlocker(Engine::Image* image) { _gridBlocker = image; }

void GameManager::SetBoostCanvases(Engine::GameObject* boostCanvas, Engine::GameObject* grimletsBoostCanvas) {
  _boostCanvas = boostCanvas;
  _grimletsBoostCanvas = grimletsBoostCanvas;
}

Engine::Image* GameManager::GridBlocker() const { return _gridBlocker.get(); }
Grid* GameManager::GetGrid() const { return _grid.get(); }

void GameManager::Awake() {
  // A second manager leaves here without a state machine or subscriptions, so a popped block is
  // not counted twice while the duplicate waits to be destroyed.
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(Engine::Format(
        "Additional GameManager object is trying to be created. Destroying instance {0}...", gameObject()->name));
    Engine::Object::Destroy(gameObject());
    return;
  }
  s_instance = this;
  // With the default value 0 the machine begins in None, and the pair None to LevelStarting is
  // what lets the request in Start through.
  _state = std::make_unique<State>(static_cast<Type>(_initialStateType));
  RegisterTransitions(*_state);
  Subscribe();
  auto features = Configs::FeatureConfiguration();
  if (features && features->HexlingsLevelTest) {
    if (auto* canvas = _boostCanvas.get()) canvas->SetActive(false);
    if (auto* canvas = _grimletsBoostCanvas.get()) canvas->SetActive(true);
  }
}

void GameManager::Start() {
  // The duplicate has no state machine, so going on would dereference a null _state.
  if (s_instance.get() != this) return;  // a second manager that is going away
  auto* save = Save::SaveGame::Instance();
  // Energy is charged only above level 20: level 20 starts free, level 21 pays.
  if (save && save->GameData().LevelID > 20) save->EnergyData().RemoveEnergy();
  _state->TransitionTo(Type::LevelStarting);
  SetCrashKeys();
}

void GameManager::OnDisable() {
  _tween1.Kill();
  _tween2.Kill();
}

void GameManager::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the reference to the manager still running
  // the level.
  if (s_instance.get() == this) s_instance.Reset();
}

void GameManager::Subscribe() {
  WhileEnabled(
      Block::PopBegan.Subscribe([this](Block* b, const Block::PoppedEventArgs& a) { BlockPopBeganHandler(b, a); }));
  WhileEnabled(Block::ReplaceBlock.Subscribe(
      [this](Block* b, const Block::ReplacedEventArgs& a) { BlockReplaceHandler(b, a); }));
  WhileEnabled(ArenaController::ArenaActionsFinished.Subscribe([this] { ArenaFinishedHandler(); }));
  WhileEnabled(DrawChain::DrawCompleted.Subscribe(
      [this](DrawChain* d, const DrawChain::DrawCompleteAgrs& a) { DrawCompletedHandler(d, a); }));
  WhileEnabled(Boost::BoostUsed.Subscribe(
      [this](Boost*, const Boost::BoostUsedArgs& a) { BoostUsedHandler(a.EffectedBlocksDict); }));
  WhileEnabled(PhaseSwitcher::ArenaBegin.Subscribe(
      [this](PhaseSwitcher* p, const PhaseSwitcher::ArenaBeginArgs& a) { ArenaBeginHandler(p, a); }));
  WhileEnabled(PhaseSwitcher::Match3Ended.Subscribe([this] { Match3EndHandler(); }));
  WhileEnabled(Zombie::Die.Subscribe([this](Zombie* z) { ZombieKillHandler(z); }));
  WhileEnabled(CharacterController::Die.Subscribe([this] { HeroKillHandler(); }));
  WhileEnabled(Slot::PopBegan.Subscribe([this](Slot* sl, const Slot::PoppedEventArgs& a) { SlotPopHandler(sl, a); }));
  WhileEnabled(Grid::ComboMergeCompleted.Subscribe([this](bool found) { ComboCheckCompleted(found); }));
  WhileEnabled(StateChecker::SetState.Subscribe(
      [this](StateChecker* sender, const StateChecker::SetStateArgs& args) { SetStateHandler(sender, args); }));
  WhileEnabled(State::CheckGridIntegrity.Subscribe([] {}));
}

void GameManager::SetStateHandler(StateChecker* sender, const StateCheckerSetStateArgs& args) {
  (void)sender;
  // Uses the forced entry because TransitionTo grants only registered pairs, and a repair may
  // start from a state with no pair to the wanted one.
  _state->SetState(args.NewState);
}

void GameManager::RegisterTransitions(State& s) {
  s.AddTransition(Type::None, Type::LevelStarting, [this] { OnNewGameBegan(); });
  s.AddTransition(Type::LevelEnded, Type::LevelStarting, [this] { OnNewLevelCreated(); });
  s.AddTransition(Type::LevelEnded, Type::LevelReplay, [this] { OnLevelReplay(); });
  s.AddTransition(Type::LevelEnded, Type::TryAgain, [this] { OnLevelTryAgin(); });
  // A continue takes two steps: LevelEnded to LevelReplay, whose action adds the moves and then
  // itself requests this pair.
  s.AddTransition(Type::LevelReplay, Type::Match3Playing, [this] { OnMatch3Start(); });
  s.AddTransition(Type::LevelStarting, Type::Match3Playing, [this] { OnLevelBegan(); });
  // One move runs Match3Playing, Math3ToArena, ArenaPlaying, ComboCheck, then either back to
  // Match3Playing or into Math3ToArena for another battle.
  s.AddTransition(Type::Match3Playing, Type::Math3ToArena, [this] { OnMatch3ToArena(); });
  s.AddTransition(Type::Math3ToArena, Type::ArenaPlaying,
                  State::ParamAction([this](EventParam<>& p) { OnArenaStart(p); }));
  s.AddTransition(Type::ArenaPlaying, Type::ComboCheck, [this] { OnComboCheck(); });
  s.AddTransition(Type::ComboCheck, Type::Match3Playing, [this] { OnMatch3Start(); });
  s.AddTransition(Type::ComboCheck, Type::Math3ToArena, [this] { OnMatch3ToArena(); });
  // OnLevelEnded casts its parameter to LevelEndParams by reference, so a request for LevelEnded
  // must carry one or the cast throws. The three source states match IsLevelInPlay; change both
  // together. ComboCheck is absent, which is why a hero death there is held as pending.
  auto ended = State::ParamAction([this](EventParam<>& p) { OnLevelEnded(p); });
  s.AddTransition(Type::Math3ToArena, Type::LevelEnded, ended);
  s.AddTransition(Type::Match3Playing, Type::LevelEnded, ended);
  s.AddTransition(Type::ArenaPlaying, Type::LevelEnded, ended);
  // Belongs to the forced entry rather than to a pair: FixState enters Match3Playing this way from
  // any state.
  s.SetTransition(Type::Match3Playing, [this] { OnMatch3Start(); });
}

}  // namespace MF

// Win and loss, the continue that gives five more moves, and the replay.
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/StringFormat.h"

namespace MF {

using Type = GameManager::State::Type;

namespace {

void SendLossEvent(const char* cause) {
  auto level = BoardServices::CurrentLevel();
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("LevelLost:Level_{0}:{1}", level ? level->LevelID : 0, cause),
                               AnalyticsController::NoValue);
}

}  // namespace

bool GameManager::IsLevelInPlay() const {
  const Type s = CurrentState();
  return s == Type::Match3Playing || s == Type::Math3ToArena || s == Type::ArenaPlaying;
}

bool GameManager::CheckGoalCompletion() {
  // Only a level in play can be won: the kills of a level's end (or of a combo check, which the
  // next puzzle turn judges) decide nothing.
  if (!IsLevelInPlay()) return false;
  auto level = BoardServices::CurrentLevel();
  if (!level) return false;
  for (const auto& goal : level->Goals)
    if (!goal->IsCompleted()) return false;
  _state->TransitionTo(Type::LevelEnded, LevelEndParams(true, false));
  return true;
}

bool GameManager::CheckGameEnd() {
  // An ended level stays over: nothing may start another turn from it.
  if (CurrentState() == Type::LevelEnded) return true;
  if (CheckGoalCompletion()) return true;
  auto level = BoardServices::CurrentLevel();
  if (!level || level->RemainingMoves > 0) return false;
  if (_state->TransitionTo(Type::LevelEnded, LevelEndParams(false, true))) SendLossEvent("Moves");
  return true;
}

void GameManager::HeroKillHandler() {
  RunGuarded("GM HeroKillHandler", [&] {
    // The combo check has no way to the level's end: the death waits for the check to finish.
    if (CurrentState() == Type::ComboCheck) {
      _heroDeathPending = true;
      return;
    }
    EndLevelByHeroDeath();
  });
}

void GameManager::EndLevelByHeroDeath() {
  _heroDeathPending = false;
  if (_state->TransitionTo(Type::LevelEnded, LevelEndParams(false, false))) SendLossEvent("Death");
}

bool GameManager::EndLevelForPendingHeroDeath() {
  if (!_heroDeathPending) return false;
  EndLevelByHeroDeath();
  return true;
}

void GameManager::OnLevelEnded(EventParam<>& param) {
  const auto& params = dynamic_cast<EventParam<LevelEndParams>&>(param).param;
  ShowGridBlocker(false);
  auto* save = Save::SaveGame::Instance();
  if (save) {
    save->GameData().HasStartedPlaying = false;
    save->StatsData().LevelEnded(params.IsWon);
  }
  _loseReason = params.IsWon ? "none" : params.OutOfMoves ? "out_of_moves" : "hero_death";
  LevelEnded.Invoke(this, GameManagerEventArgs(params.IsWon, params.OutOfMoves));
}

void GameManager::ContinueCurrentLevel() {
  if (auto* save = Save::SaveGame::Instance()) save->SetIsLevelContinued(true);
  _state->TransitionTo(Type::LevelReplay);
}

void GameManager::OnLevelReplay() {
  if (auto level = BoardServices::CurrentLevel()) level->RemainingMoves += ContinueMoves;
  RefreshMovesText();
  if (auto* arena = References::ArenaController()) arena->Replay();
  _state->TransitionTo(Type::Match3Playing);
}

// Through the loading screen, like every other way into a level, so the replay shows its bar and tip
// and the crash reports name the scene being loaded.
void GameManager::ReplayCurrentLevel() { SceneLoader::LoadGame(); }

void GameManager::FixState() { _state->SetState(Type::Match3Playing); }

}  // namespace MF

// The road of one move: the chain's neighbour hits, the hand-over to the battle under the
// overlay, the battle phase, the combo check and the next puzzle turn.
#include <typeinfo>
#include <vector>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/InGameSettingController.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace MF {

using Type = GameManager::State::Type;

void GameManager::SetCanPlay(bool canPlay) {
  // The open settings panel holds the input; closing it gives the input back to the turn.
  if (canPlay && InGameSettingController::IsPanelOpen()) return;
  if (auto* player = References::PlayerController()) player->SetCanPlay(canPlay);
}

void GameManager::RestartHintCountdown() const {
  MF::HintManager* hints = HintManager.get();
  if (!hints) hints = References::HintManager();
  if (hints) hints->ShowHint();
}

void GameManager::ShowGridBlocker(bool show) const {
  if (auto* blocker = _gridBlocker.get()) blocker->gameObject()->SetActive(show);
}

void GameManager::SetGridBlockerAlpha(float alpha) const {
  if (auto* blocker = _gridBlocker.get()) blocker->color.a = alpha;
}

void GameManager::PassNeighbourHits(const Dictionary::NeighbourPopDict& effectedBlocksDict) {
  // A hit may pop a piece and change the board, so the cells are taken first.
  std::vector<std::pair<Engine::Ref<Slot>, PopDirection>> hits;
  for (const auto& [slot, direction] : effectedBlocksDict) hits.emplace_back(slot.get(), direction);
  for (const auto& [ref, direction] : hits) {
    Slot* slot = ref.get();
    if (!slot) continue;
    if (Block* block = slot->Block()) block->NeighbourPopped(direction);
    else slot->NeighbourPop(direction);
  }
}

void GameManager::DrawCompletedHandler(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) {
  (void)sender;
  try {
    if (DrawChain::IsChainBigEneough(args.RealChainLength)) PassNeighbourHits(args.EffectedBlocksDict);
    // Every release restarts the idle countdown, a given-up chain too: the player was not idle.
    RestartHintCountdown();
  } catch (const std::exception& e) {
    Breadcrumb("GM DrawCompletedHandler");
    Report(Engine::Format("RealChainLength: {0}", args.RealChainLength), e);
  }
}

void GameManager::BoostUsedHandler(const Dictionary::NeighbourPopDict& effectedBlocksDict) {
  RunGuarded("GM BoostUsedHandler", [&] {
    _state->SetOldStates(Type::BoostUsed);
    PassNeighbourHits(effectedBlocksDict);
  });
}

void GameManager::Match3EndHandler() {
  RunGuarded("GM Match3EndHandler", [&] { _state->TransitionTo(Type::Math3ToArena); });
}

void GameManager::OnMatch3ToArena() {
  RunGuarded("GM OnMatch3ToArena", [&] {
    if (EndLevelForPendingHeroDeath()) return;
    ShowGridBlocker(true);
    SetGridBlockerAlpha(0);
    SetCanPlay(false);
    _tween2.Kill();
    _tween2 = Engine::Tweens::Value(0, GridBlockerAlpha, GridBlockerFadeTime,
                                    [this](float alpha) { SetGridBlockerAlpha(alpha); });
  });
}

void GameManager::ArenaBeginHandler(PhaseSwitcher* sender, const PhaseSwitcher::ArenaBeginArgs& args) {
  (void)sender;
  RunGuarded("GM ArenaBeginHandler", [&] { _state->TransitionTo(Type::ArenaPlaying, args); });
}

void GameManager::OnArenaStart(EventParam<>& param) {
  RunGuarded("GM OnArenaStart", [&] {
    auto& args = dynamic_cast<EventParam<PhaseSwitcher::ArenaBeginArgs>&>(param).param;
    ArenaPhase.Invoke(this, ArenaPhaseArgs(args.Chain, args.RealChainLength, args.BoostType));
  });
}

void GameManager::ArenaFinishedHandler() {
  RunGuarded("GM ArenaFinishedHandler", [&] { _state->TransitionTo(Type::ComboCheck); });
}

void GameManager::OnComboCheck() {
  RunGuarded("GM OnComboCheck", [&] {
    SetCanPlay(false);
    _tween1.Kill();
    // A missing overlay is simply not written: the fade still ends and the check still starts.
    _tween1 = Engine::Tweens::Value(GridBlockerAlpha, 0, GridBlockerFadeTime,
                                    [this](float alpha) { SetGridBlockerAlpha(alpha); });
    _tween1.OnComplete([this] { StartComboCheck(); });
  });
}

void GameManager::StartComboCheck() {
  RunGuarded("GM OnComboCheck", [&] {
    ShowGridBlocker(false);
    if (Grid* grid = _grid.get()) grid->ComboCheck();
  });
}

void GameManager::ComboCheckCompleted(bool isComboFound) {
  // A merge found: its pops end the puzzle phase again and the cycle repeats without a move.
  if (isComboFound) return;
  RunGuarded("GM ComboCheckCompleted", [&] {
    auto level = BoardServices::CurrentLevel();
    if (!level) return;
    level->RemainingMoves -= 1;
    _state->TransitionTo(Type::Match3Playing);
    if (level->RemainingMoves <= 0) level->RemainingMoves = 0;
    RefreshMovesText();
  });
}

void GameManager::OnMatch3Start() {
  RunGuarded("GM OnMatch3Start", [&] {
    if (EndLevelForPendingHeroDeath()) return;
    if (CheckGameEnd()) return;
    Match3Started.Invoke();
    SetCanPlay(true);
    ShowGridBlocker(false);
    if (Grid* grid = _grid.get()) {
      grid->CheckPossibleSlimes();
      // The board was last checked for a drawable chain when it settled; the slime that just
      // spread, or a chain a zombie threw during the battle, may have taken the last one away.
      grid->CheckLevelSolution();
    }
  });
}

}  // namespace MF

// The level flow's calls to the HUD. Each reaches the HUD only while one is alive (a level can run
// without one, headless); the goal intro's end is what the level start waits for, so without a
// HUD it comes at once.
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/UI/HudManager.h"

namespace MF {

void GameManager::UpdateMainHud(bool initialize) {
  HudManager* hud = HudManager::Instance();
  if (!hud) return;
  if (initialize) hud->InitializeHud();
  else hud->SetGoals(false);
}

void GameManager::RefreshMovesText() {
  if (HudManager* hud = HudManager::Instance()) hud->SetRemainingMoves(false);
}

void GameManager::BeginGoalIntro(std::function<void()> onComplete) {
  if (HudManager* hud = HudManager::Instance()) {
    hud->SetInitialGoalAnim(std::move(onComplete));
    return;
  }
  if (onComplete) onComplete();
}

}  // namespace MF

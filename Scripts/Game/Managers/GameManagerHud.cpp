// The level flow's calls to the HUD. The HUD comes with its own work; until then each call does
// nothing but what the flow waits for (the goal intro's end).
#include "Scripts/Game/Managers/GameManager.h"

namespace MF {

void GameManager::UpdateMainHud(bool initialize) { (void)initialize; }

void GameManager::RefreshMovesText() {}

void GameManager::BeginGoalIntro(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

}  // namespace MF

/*
 * Rechecks both chests on enable and once more on start, skipping a chest that is not set.
 */
#include "Scripts/Menus/Home/HomeMenuController.h"

#include "Scripts/Menus/Chests/Chest.h"

namespace MF {

void HomeMenuController::CheckChests() {
  if (_zombieChest) _zombieChest->CheckChestProgress();
  if (_starChest) _starChest->CheckChestProgress();
}

void HomeMenuController::OnEnable() { CheckChests(); }

void HomeMenuController::Start() { CheckChests(); }

}  // namespace MF

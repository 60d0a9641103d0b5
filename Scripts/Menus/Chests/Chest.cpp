/*
 * Compares the saved progress with a chest's price, shows the result on its widgets, and turns a
 * tap into an opening. A tap checks readiness again, starts the chest screen and then takes the
 * price from the player data in memory. Nothing here writes the save file; the chest screen does
 * that after dealing its cards.
 */
#include "Scripts/Menus/Chests/Chest.h"

#include <algorithm>
#include <string>

#include "Scripts/Menus/Chests/ChestOpener.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF {

namespace {

// The level grows with the chests already opened: none opened gives 10, three opened give 3 * 10 +
// 10 = 40.
int NextZombieChestLevel(const Save::PlayerData& player) {
  return player.OpenedZombieChestCount * Chest::ZombieChestLevelStep + Chest::ZombieChestLevelStep;
}

}  // namespace

bool Chest::IsReady() const {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return false;
  switch (_type) {
    case ChestType::Star: return save->PlayerData().TotalStars >= StarChestPrice;
    // The comparison is strict: with no chest opened, LevelID 10 is not enough and 11 is.
    case ChestType::Zombie: return NextZombieChestLevel(save->PlayerData()) < save->GameData().LevelID;
    case ChestType::None: break;
  }
  return false;
}

void Chest::CheckChestProgress() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save || _type == ChestType::None) return;
  const bool ready = IsReady();
  if (_type == ChestType::Star) {
    const int stars = save->PlayerData().TotalStars;
    if (_starCountText) _starCountText->text = ready ? std::string("20/20") : Engine::Format("{0}/20", stars);
    // The cast comes before the division, so 7 stars fill 0.35 instead of an integer 0. From 20
    // stars on, the counter and the fill stay at their full value.
    if (_starFillImage) _starFillImage->fillAmount = ready ? 1.0f : static_cast<float>(stars) / StarChestPrice;
  } else if (_levelText) {
    const std::string format = Localization::Text("reachLevel");
    _levelText->text = Engine::Format(format, NextZombieChestLevel(save->PlayerData()));
  }
  if (_button) _button->interactable = ready;
  if (_animator) _animator->Play(ready ? "Ready" : "Idle");
}

void Chest::ChestClicked() {
  // A second tap that arrives before the button was refreshed finds the chest paid already.
  if (!IsReady()) return;
  ChestOpener* opener = ReferencesMenu::ChestOpener();
  if (!opener) {
    // Paying without a screen to hand out the rewards would lose the chest.
    Engine::Debug::LogError("Chest | ChestClicked: no chest screen; the chest stays closed");
    return;
  }
  opener->OpenChest(_type);
  ResetChest();
}

void Chest::ResetChest() {
  if (_animator) _animator->Play("Idle");
  if (_button) _button->interactable = false;
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  auto& player = save->PlayerData();
  // Surplus stars carry over: 27 become 7. The clamp keeps the total from going below zero.
  if (_type == ChestType::Star) player.TotalStars = std::max(0, player.TotalStars - StarChestPrice);
  else if (_type == ChestType::Zombie) ++player.OpenedZombieChestCount;
}

}  // namespace MF

/*
 * Lets board pieces reach the save game, configuration, HUD, scene and chain drawer through free
 * functions that hold no state. Each call looks its source up afresh and, when that is absent,
 * returns a neutral value or does nothing.
 */
#include "Scripts/Game/Grid/BoardServices.h"

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/SaveGame/StatsData.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/World.h"

namespace MF::BoardServices {

std::shared_ptr<Level::LevelData> CurrentLevel() {
  auto* save = Save::SaveGame::Instance();
  return save ? save->LevelData() : nullptr;
}

void IncreaseScore(int amount) {
  if (auto level = CurrentLevel()) level->IncreaseScore(amount);
}

bool HexlingsLevelTest() {
  auto features = Configs::FeatureConfiguration();
  return features && features->HexlingsLevelTest;
}

// Without a save the 0 matches no row of the level-test extras, so refills draw from the plain
// base list.
int GameLevelID() {
  auto* save = Save::SaveGame::Instance();
  return save ? save->GameData().LevelID : 0;
}

// Returns a copy indexed by level id; when it is empty, the refill rule finds no losses and adds
// no favoured colour.
std::vector<int> LevelLosses() {
  auto* save = Save::SaveGame::Instance();
  return save ? save->StatsData().LevelLoseDict : std::vector<int>{};
}

void RefreshGoal(int index) {
  if (auto* hud = HudManager::Instance()) hud->UpdateSingleGoal(index);
}

int ActiveSceneIndex() {
  auto* world = Engine::World::TryCurrent();
  return world ? world->ActiveSceneIndex() : -1;
}

// With no drawer the 0 fails the rocket's more-than-2 test, so its line effect stays hidden.
int ChainLength() {
  DrawChain* drawer = References::DrawChain();
  return drawer ? drawer->ChainLenght() : 0;
}

}  // namespace MF::BoardServices

#pragma once
// The board's few calls into the rest of the game (the level being played, the saved state, the
// feature switches and the HUD), gathered in one place so that every board class
// reads them the same way and a missing service reads as "nothing to do".
#include <memory>
#include <string>
#include <vector>

namespace MF::Level {
class LevelData;
}

namespace MF::BoardServices {

// The level being played, or nullptr when there is none.
std::shared_ptr<Level::LevelData> CurrentLevel();
// Adds points to the level being played (nothing without a level).
void IncreaseScore(int amount);
// The level-test feature switch.
bool HexlingsLevelTest();
// The saved level to play (GameData.LevelID), 0 without a save game.
int GameLevelID();
// The saved losses per level (index = level id); empty without a save game.
std::vector<int> LevelLosses();
// Shows goal `index`'s new count on the HUD, when there is one.
void RefreshGoal(int index);
// The active scene's build index.
int ActiveSceneIndex();
// The length of the chain being drawn (0 without a chain drawer).
int ChainLength();

}  // namespace MF::BoardServices

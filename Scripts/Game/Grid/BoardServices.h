#pragma once
// The board's few calls into the rest of the game (the level being played, the saved state, the
// feature switches, sounds and crash reports), gathered in one place so that every board class
// reads them the same way and a missing service reads as "nothing to do".
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Utilities/_Sound/AudioNames.h"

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
// Plays one effect through the sound service, when there is one.
void PlaySound(AudioNames sound);
// Shows goal `index`'s new count on the HUD, when there is one.
void RefreshGoal(int index);
// Sends a crash-report breadcrumb.
void Breadcrumb(const std::string& text);
// Sends a breadcrumb, then the exception as a non-fatal report.
void Report(const std::string& breadcrumb, const std::exception& e);
// The active scene's build index.
int ActiveSceneIndex();
// The length of the chain being drawn (0 without a chain drawer).
int ChainLength();

}  // namespace MF::BoardServices

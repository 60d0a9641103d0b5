#pragma once
// Plays one shipped level from a fresh save in a fresh headless world with the test player, which
// draws its chains as pointer events through the input system, and records what the level did.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/SaveGame/DataContainer.h"

namespace MF::Test {

struct PlayedLevel {
  // The test player's result line.
  std::string line;
  bool ended = false;
  bool errors = false;
  // Every state the level entered, in order.
  std::vector<GameManager::State::Type> states;
  // Moves when the first puzzle turn began, and at the end.
  int movesAtStart = 0;
  int movesLeft = 0;
  int score = 0;
  int stars = 0;
  // Goals met at the end, of how many.
  int goalsMet = 0;
  int goalCount = 0;
  std::string loseReason;
  // The save file as written when the run closed.
  std::shared_ptr<Save::DataContainer> saved;
  // The level's state report at the end (board, rogue blocks, lanes and their zombies, records).
  std::string endState;
  // FNV-1a over the end state's report and the saved file's bytes: one number that any change in
  // how a seeded level plays out moves.
  uint64_t endStateHash = 0;
};

// Plays the level; eachFrame (when given) runs once a frame while the level plays.
PlayedLevel PlayLevel(int levelID, uint32_t seed, const std::function<void()>& eachFrame = {});

}  // namespace MF::Test

#pragma once
// Builds the model of a level from its shipped level file (streaming assets, "MF/<id>.txt") and
// makes it the save game's current level. A level that cannot be built (no file, an empty or
// malformed file, an invalid board) is reported once and remembered, so that readers which ask
// for the current level on every access do not read and report the same file again and again.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "Scripts/Game/Level/GoalSprites.h"
#include "Scripts/Game/Level/LevelData.h"

class TestLevel;
class Goals;

namespace MF::Level {

class LevelGenerator {
 public:
  // Every generated board is this size.
  static constexpr int Width = 7;
  static constexpr int Height = 7;

  // The model of the level, stored as the save game's current level; nullptr (and nothing
  // stored) when the level cannot be built.
  static std::shared_ptr<LevelData> GenerateLevel(int levelID);
  // The level file's text, or the empty string when the file is missing or empty.
  static std::string ReadLevel(int levelID);
  // The model of remote test level levelId (0-based into the feature switches' AllLevels), stored
  // as the save game's current level. Without such a record, or with one out of range, the level's
  // file (levelId + 1) is built instead; a grid with an undefined character gives nullptr.
  static std::shared_ptr<LevelData> GenerateTestLevels(int levelId);
  // The model of one test level record numbered levelID, with the almanac's zombie records and
  // the goal icons given; touches no saved state. Throws TestLevelError.
  static std::shared_ptr<LevelData> BuildTestLevel(const TestLevel& record, int levelID,
                                                   const std::vector<Configuration::Zombies>& zombies,
                                                   const GoalSpriteLists& sprites);
  // Describes the board's cells from a test grid string (seven rows of eight characters, top row
  // first, the eighth of each row "-"). Throws TestLevelError.
  static void HandleTestLevelBlocks(const std::string& grid, LevelData& level);
  // Joins every branch wall to the cell it faces, giving that cell a branch of its own.
  static void HandleTestLevelBranches(LevelData& level);
  // Joins the wall on one side of cell (column, row) to its neighbour on that side, when the
  // neighbour is on the board and can hold an obstacle.
  static void AddBranchToTop(LevelData& level, int column, int row);
  static void AddBranchToBottom(LevelData& level, int column, int row);
  static void AddBranchToRight(LevelData& level, int column, int row);
  static void AddBranchToLeft(LevelData& level, int column, int row);
  // The pop goals of the entries in list order, then the kill goal; icons from the game scene's
  // registry, or from the lists given. Throws TestLevelError.
  static void HandleTestLevelGoals(const std::vector<Goals>& goals, LevelData& level);
  static void HandleTestLevelGoals(const std::vector<Goals>& goals, LevelData& level, const GoalSpriteLists& sprites);

  // Limits of a test level record; a record beyond them is out of range.
  static constexpr int MaxTestLevelMoves = 9999;
  static constexpr int MaxTestLevelGoals = 32;
  static constexpr int MaxTestLevelGoalCount = 9999;
  static constexpr int MaxTestLevelEnemyGroups = 64;
  static constexpr int MaxTestLevelZombies = 500;
  static constexpr int MaxTestLevelBoosts = 16;
  // The backgrounds the game ships, "1" to this; a test level names one of them.
  static constexpr int TestLevelBackgrounds = 4;
  // Whether a board holds a chain of three pieces that can be drawn, whatever their colours (the
  // board recolours its blocks when their colours leave no chain).
  static bool HasPossibleFirstMove(const Factory::GridMakeParams& board);
  // A grid row is the seven cells and "-".
  static constexpr int TestGridRowLength = Width + 1;

  // Forgets the levels that could not be built, so that the next request reads their files again.
  static void ForgetFailedLevels() { _failedLevels.clear(); }

 private:
  // The files (full paths) that did not give a level in this run.
  static inline std::set<std::string> _failedLevels;
};

}  // namespace MF::Level

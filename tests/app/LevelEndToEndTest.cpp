// Whole shipped levels in the headless game scene, played through pointer events: the state road
// of every move, the level's end and what the save file holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/StatsData.h"
#include "tests/app/PlayedLevel.h"

namespace MF::Test {
namespace {

using Type = GameManager::State::Type;

// Every step a level takes when nothing stalls; a watchdog repair would show as a hand-over, a
// battle or a combo check going straight back to the puzzle turn.
void ExpectOnlyNormalSteps(const std::vector<Type>& states) {
  static const std::set<std::pair<Type, Type>> normal = {
      {Type::LevelStarting, Type::Match3Playing}, {Type::Match3Playing, Type::Math3ToArena},
      {Type::Math3ToArena, Type::ArenaPlaying},   {Type::ArenaPlaying, Type::ComboCheck},
      {Type::ComboCheck, Type::Match3Playing},    {Type::ComboCheck, Type::Math3ToArena},
  };
  for (size_t i = 1; i < states.size(); ++i) {
    const auto step = std::make_pair(states[i - 1], states[i]);
    if (states[i] == Type::LevelEnded) continue;
    EXPECT_TRUE(normal.count(step)) << "step " << i << ": " << static_cast<int>(step.first) << " -> "
                                    << static_cast<int>(step.second);
  }
}

int Count(const std::vector<int>& perLevel, int levelID) {
  return levelID < static_cast<int>(perLevel.size()) ? perLevel[static_cast<size_t>(levelID)] : 0;
}

TEST(LevelEndToEnd, LevelOneIsWonAndTheNextLevelIsSaved) {
  const PlayedLevel run = PlayLevel(1, 7);
  ASSERT_TRUE(run.ended) << run.line;
  EXPECT_FALSE(run.errors);
  ASSERT_FALSE(run.states.empty());
  EXPECT_EQ(run.states.back(), Type::LevelEnded);
  EXPECT_EQ(std::count(run.states.begin(), run.states.end(), Type::LevelEnded), 1);
  ExpectOnlyNormalSteps(run.states);
  // Each move the level counted is one finished battle turn back to the puzzle.
  const auto turns = std::count(run.states.begin(), run.states.end(), Type::ArenaPlaying);
  EXPECT_GE(turns, run.movesAtStart - run.movesLeft);
  EXPECT_GT(run.movesLeft, 0);
  EXPECT_EQ(run.goalsMet, run.goalCount);
  EXPECT_GT(run.goalCount, 0);
  EXPECT_GT(run.score, 0);
  EXPECT_GE(run.stars, 1);
  EXPECT_EQ(run.loseReason, "none");

  ASSERT_TRUE(run.saved);
  EXPECT_EQ(run.saved->_gameData->LevelID, 2);
  EXPECT_EQ(run.saved->_gameData->CurrentLevelID, 2);
  EXPECT_FALSE(run.saved->_gameData->HasStartedPlaying);
  EXPECT_EQ(Count(run.saved->_statsData->LevelWinDict, 1), 1) << "counted under the level played";
  EXPECT_EQ(Count(run.saved->_statsData->LevelLoseDict, 1), 0);
}

TEST(LevelEndToEnd, RunningOutOfMovesLosesTheLevel) {
  // Level 9 with this seed: the test player closes the panel of the level's new item, then uses
  // all its moves before the goals are met.
  const PlayedLevel run = PlayLevel(9, 3);
  ASSERT_TRUE(run.ended) << run.line;
  EXPECT_FALSE(run.errors);
  EXPECT_EQ(run.states.back(), Type::LevelEnded);
  ExpectOnlyNormalSteps(run.states);
  EXPECT_EQ(run.movesLeft, 0);
  EXPECT_GT(run.movesAtStart, 0);
  EXPECT_LT(run.goalsMet, run.goalCount);
  EXPECT_EQ(run.loseReason, "out_of_moves");
  EXPECT_GT(run.score, 0);

  ASSERT_TRUE(run.saved);
  EXPECT_EQ(run.saved->_gameData->LevelID, 9) << "a loss keeps the level";
  EXPECT_FALSE(run.saved->_gameData->HasStartedPlaying);
  EXPECT_EQ(Count(run.saved->_statsData->LevelLoseDict, 9), 1);
  EXPECT_EQ(Count(run.saved->_statsData->LevelWinDict, 9), 0);
}

}  // namespace
}  // namespace MF::Test

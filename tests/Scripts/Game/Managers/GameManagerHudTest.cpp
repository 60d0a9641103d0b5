// The level flow with a live HUD: the level start sets it up and holds play for the goal intro,
// each move and kill refreshes it, the level's end reaches it, and goal counts the board raises
// during play show at once.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/UI/HudManager.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"
#include "tests/Scripts/Game/UI/HudFixture.h"

namespace MF::Test {
namespace {

using Type = GameManager::State::Type;

std::string Moves(const HudManager& hud) { return hud._remainingMovesText->text; }
std::string Shown(const HudManager& hud, int goal) { return hud.Goals().at(static_cast<size_t>(goal))->_text->text; }

TEST(GameManagerHud, TheLevelFlowSetsUpRefreshesAndEndsOnTheHud) {
  LevelFlowFixture f;
  HudManager* hud = MakeBareHud(*f.references);
  f.StartLevel(MakeLevel(4, 6, {"b b b"}, {KillGoal(2)}));
  ASSERT_TRUE(hud->IsInitialized());
  ASSERT_EQ(hud->Goals().size(), 1u);
  EXPECT_EQ(Shown(*hud, 0), "2");
  EXPECT_EQ(Moves(*hud).rfind("<size=80>6</size>\n", 0), 0u) << Moves(*hud);
  EXPECT_TRUE(hud->_initialGoals->activeSelf()) << "the goal intro plays";
  EXPECT_FALSE(f.player->CanPlay()) << "no chain before the intro has ended";
  EXPECT_TRUE(f.tw.RunUntil([&] { return f.player->CanPlay(); }, 600));

  f.ChainAccepted();
  f.BattleBegins();
  f.KillZombie(Factory::ZombieType::Z2);
  EXPECT_EQ(Shown(*hud, 0), "1");
  f.BattleEnds();
  EXPECT_EQ(f.State(), Type::Match3Playing);
  EXPECT_EQ(Moves(*hud).rfind("<size=80>5</size>\n", 0), 0u) << Moves(*hud);

  // The win advances the saved level: the HUD heard the level's end.
  f.ChainAccepted();
  f.BattleBegins();
  f.KillZombie(Factory::ZombieType::Z2);
  ASSERT_EQ(f.levelEnds, std::vector<std::string>{"won"});
  EXPECT_EQ(f.save->GameData().LevelID, 5);
}

TEST(GameManagerHud, GoalCountsTheBoardRaisesShowOnTheHudAtOnce) {
  LevelFlowFixture f;
  HudManager* hud = MakeBareHud(*f.references);
  auto grass = std::make_shared<Level::LevelData::SlotGoalData>();
  grass->Type = Level::LevelData::GoalData::GoalType::PopObstacle;
  grass->ObstacleType = Kinds::Obstacle::Grass;
  grass->Count = 1;
  auto slime = std::make_shared<Level::LevelData::BlockGoalData>();
  slime->Type = Level::LevelData::GoalData::GoalType::PopBlock;
  slime->SlimeType = Kinds::Slime::Slime;
  slime->Count = 1;
  f.StartLevel(MakeLevel(4, 6, {"S b b", "a c a"}, {grass, slime}));
  ASSERT_EQ(hud->Goals().size(), 2u);
  ASSERT_EQ(Shown(*hud, 0), "1");
  ASSERT_EQ(Shown(*hud, 1), "1");

  f.grid->GetSlot(2, 0)->AddNewObstacle(Kinds::Obstacle::Grass);  // a zombie's throw
  EXPECT_EQ(Shown(*hud, 0), "2");
  EXPECT_EQ(Shown(*hud, 1), "1");
  f.grid->CheckPossibleSlimes();
  ASSERT_EQ(f.grid->SlimeCount(), 2);
  EXPECT_EQ(Shown(*hud, 1), "2");
}

}  // namespace
}  // namespace MF::Test

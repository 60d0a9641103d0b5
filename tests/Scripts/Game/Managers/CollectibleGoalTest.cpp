// A level whose goal is to collect items: the refill of a battle brings the item to the bottom
// of its column, the collection counts for the goal and the battle's end wins the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace MF::Test {
namespace {

TEST(CollectibleGoal, AnItemBroughtToTheBottomMeetsItsGoalAndTheBattlesEndWins) {
  LevelFlowFixture f;
  auto steaks = std::make_shared<Level::LevelData::BlockGoalData>();
  steaks->Type = Level::LevelData::GoalData::GoalType::PopBlock;
  steaks->CollectibleType = Kinds::Collectible::Steak;
  steaks->Count = 1;
  f.StartLevel(MakeLevel(4, 6, {"X1 b c", "a b c", "a b c"}, {steaks}));
  ASSERT_TRUE(f.tw.RunUntil([&] { return f.player->CanPlay(); }, 600));
  EXPECT_EQ(steaks->Progress, 0) << "the level's own placement collects nothing";

  // The two pieces under the item pop; the battle's refill lets it fall to the bottom.
  f.At(0, 0)->Block()->Pop();
  f.At(0, 1)->Block()->Pop();
  f.ChainAccepted();
  f.BattleBegins();
  f.tw.StepSeconds(0.3);
  EXPECT_EQ(steaks->Progress, 1);
  EXPECT_TRUE(f.levelEnds.empty()) << "the battle's end decides";
  f.BattleEnds();
  EXPECT_EQ(f.levelEnds, std::vector<std::string>{"won"});
}

}  // namespace
}  // namespace MF::Test

/*
 * Runs the generator from level file to current level and checks the board, waves and goals it
 * builds, and what it leaves behind when it fails. Each test writes a text under an id and
 * generates that id: success returns the same object the save game then holds, while failure
 * returns null and sends a report once for that id. Goals are compared as short strings in list
 * order, because other code and tests pick them by index. One test calls the parser directly, to
 * hand it an almanac of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Level/LevelFileParser.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/StatsData.h"
#include "tests/Scripts/Game/Level/LevelTestSupport.h"

namespace {

using namespace MF;
using Factory::BlockMakeType;
using Factory::SlotMakeType;
using Kinds::Obstacle;
using Level::LevelData;
using Level::LevelGenerator;
using Goal = LevelData::GoalData::GoalType;

class LevelGeneratorTest : public Test::LevelFileTest {};

// A goal's kind and count, with the one field that names what it counts.
std::string Describe(const LevelData::GoalData& g) {
  // A block goal has one field for each family of pieces, with None in those it doesn't count. If
  // several were set, the last check would win. Red with a count of 12 gives "colour Red x12"; a
  // goal of a type not handled here gives only the count, as in " x3".
  std::string what;
  if (auto* b = dynamic_cast<const LevelData::BlockGoalData*>(&g)) {
    if (b->BlockType != Kinds::Simple::None) what = std::string("colour ") + Kinds::NameOf(b->BlockType);
    if (b->StoneType != Kinds::Stone::None) what = "stone";
    if (b->SlimeType != Kinds::Slime::None) what = "slime";
    if (b->TeddyBearType != Kinds::TeddyBear::None) what = std::string("teddy ") + Kinds::NameOf(b->TeddyBearType);
    if (b->CollectibleType != Kinds::Collectible::None) what = std::string("item ") + Kinds::NameOf(b->CollectibleType);
    if (b->RockType != Kinds::WhiteRock::None) what = "white rock";
  } else if (auto* s = dynamic_cast<const LevelData::SlotGoalData*>(&g)) {
    what = std::string("obstacle ") + Kinds::NameOf(s->ObstacleType);
  } else if (dynamic_cast<const LevelData::ZombieGoalData*>(&g)) {
    what = "zombies";
  }
  return what + " x" + std::to_string(g.Count);
}

std::vector<std::string> Goals(const LevelData& level) {
  std::vector<std::string> out;
  for (const auto& g : level.Goals) out.push_back(Describe(*g));
  return out;
}

TEST_F(LevelGeneratorTest, ReadsEveryPieceAndDerivesTheGoalsInTheirFixedOrder) {
  WriteLevel(7, Fixture("goal_order.txt"));
  auto level = LevelGenerator::GenerateLevel(7);
  ASSERT_TRUE(level);
  // The whole list is compared at once, so a missing, extra or misplaced goal fails here. Item
  // goals stand between the grass and chain goals, not beside the other block goals.
  EXPECT_EQ(Goals(*level),
            (std::vector<std::string>{"zombies x5", "colour Red x12", "stone x5", "slime x1", "teddy Open x1",
                                      "obstacle Ice x1", "obstacle Bubble x1", "obstacle Grass x1", "item Cheese x2",
                                      "obstacle Chain x1", "obstacle Totem x1", "white rock x2"}));
  EXPECT_EQ(level->Goals[0]->Type, Goal::KillZombie);
  EXPECT_EQ(level->Goals[2]->Type, Goal::PopBlock);
  // Index 5 is the ice goal, the first that counts obstacles instead of blocks.
  EXPECT_EQ(level->Goals[5]->Type, Goal::PopObstacle);
  EXPECT_EQ(level->BgID, "2");
  EXPECT_EQ(level->RemainingMoves, 20);
  EXPECT_EQ(level->LevelID, 7);
  EXPECT_EQ(save->LevelData(), level) << "the built level is the current level";

  // Waves: "0 3" is three Z1, the second wave opened and closed at once is empty.
  ASSERT_EQ(level->Waves.size(), 2u);
  // Kind 0 is read as Z1, so the entries written as 0 and those written as 1 can't be told apart
  // here.
  EXPECT_EQ(level->Waves[0].Zombies, std::vector<Factory::ZombieType>(5, Factory::ZombieType::Z1));
  ASSERT_EQ(level->Waves[0].ZombieMakeParams.size(), 5u);
  EXPECT_TRUE(level->Waves[1].Zombies.empty());

  // Cells: row 0 of the board is the file's last block row; collectibles override their cells.
  const auto& g = level->GridMakeParams;
  // At takes the column first, then the row counted from the bottom: the first block row in the
  // file is row 6 and the seventh is row 0.
  EXPECT_EQ(g.At(0, 0).BlockMakeParams, (Factory::BlockMakeParams{BlockMakeType::Simple, Kinds::Simple::Red}));
  EXPECT_EQ(g.At(5, 0).BlockMakeParams, (Factory::BlockMakeParams{BlockMakeType::Rocket, Kinds::Rocket::Horizontal}));
  // A hole is a slot of its own type with no block in it, which differs from an undescribed cell,
  // whose slot type is None.
  EXPECT_EQ(g.At(1, 1).Type, SlotMakeType::Invisible);
  EXPECT_EQ(g.At(1, 1).BlockMakeParams.BlockType, BlockMakeType::None);
  EXPECT_EQ(g.At(5, 1).BlockMakeParams.BlockType, BlockMakeType::Brick);
  EXPECT_EQ(g.At(6, 3).TotemType, Kinds::Totem::Fish4);
  EXPECT_EQ(g.At(2, 3).Type, SlotMakeType::HasItem);
  EXPECT_EQ(*g.At(2, 3).Obstacles, std::vector<Obstacle>{Obstacle::Ice});
  EXPECT_EQ(g.At(1, 6).BlockMakeParams,
            (Factory::BlockMakeParams{BlockMakeType::WhiteRock, Kinds::WhiteRock::Damaged}));
  EXPECT_EQ(g.At(6, 5).BlockMakeParams,
            (Factory::BlockMakeParams{BlockMakeType::Collectible, Kinds::Collectible::Cheese}));

  // The pieces on the board are marked seen.
  const auto& stats = save->StatsData();
  // The seen flags are indexed by the number of the enum value, for blocks and obstacles alike.
  for (auto kind : {BlockMakeType::Stone, BlockMakeType::Slime, BlockMakeType::TeddyBear, BlockMakeType::Collectible,
                    BlockMakeType::WhiteRock, BlockMakeType::Brick})
    EXPECT_TRUE(stats.IsBlockSeen[static_cast<size_t>(kind)]) << Factory::NameOf(kind);
  for (auto kind : {Obstacle::Bubble, Obstacle::Ice, Obstacle::Grass, Obstacle::Chain, Obstacle::Totem})
    EXPECT_TRUE(stats.IsObstacleSeen[static_cast<size_t>(kind)]) << Kinds::NameOf(kind);
}

TEST_F(LevelGeneratorTest, AWaveEntryCarriesTheAlmanacRecordOfItsOwnKind) {
  // The kind's record is entry kind - 1, as the arena and the maximum score read it.
  std::vector<Configuration::Zombies> almanac(16);
  // Each record gets values of its own, so reading a neighbour by mistake shows up. Record 2, for
  // Z3, has life 300, power 2 and star value 20. The numbers are small and whole, so the floats
  // compare exactly.
  for (int i = 0; i < 16; ++i) {
    almanac[i].Life = 100.0f * static_cast<float>(i + 1);
    almanac[i].Power = static_cast<float>(i);
    almanac[i].StarValue = i * 10;
  }
  std::string rows;
  for (int i = 0; i < 7; ++i) rows += "- - - - - - -\n";
  auto parsed =
      Level::LevelFileParser::Parse("1\n0\n0\n1\n10\n-\n-\nW\n3 1\n0 1\n16 1\n#\n" + rows + "E\n", 1, almanac);
  const auto& wave = parsed.Level->Waves.at(0);
  ASSERT_EQ(wave.ZombieMakeParams.size(), 3u);
  // Entries keep the order of the file and are not sorted by kind; the parameters run in step with
  // them, index for index.
  EXPECT_EQ(wave.Zombies, (std::vector<Factory::ZombieType>{Factory::ZombieType::Z3, Factory::ZombieType::Z1,
                                                            Factory::ZombieType::Z16}));
  const auto& z3 = wave.ZombieMakeParams[0];
  EXPECT_EQ(z3.Life, 300.0f);
  // Health starts out full, equal to Life.
  EXPECT_EQ(z3.Health, 300.0f);
  EXPECT_EQ(z3.Power, 2.0f);
  EXPECT_EQ(z3.StarValue, 20);
  EXPECT_EQ(z3.ZombieType, Factory::ZombieType::None) << "the arena sets kind and lane when it spawns the wave";
  EXPECT_EQ(wave.ZombieMakeParams[1].Life, 100.0f) << "kind 0 is read as Z1";
  // Kind 16 takes record 15, the last of the almanac: 100 x 16 = 1600.
  EXPECT_EQ(wave.ZombieMakeParams[2].Life, 1600.0f);
}

TEST_F(LevelGeneratorTest, ObstaclesStackAndGoalsCountTheBoardAsItEndsUp) {
  WriteLevel(8, Fixture("stacked.txt"));
  auto level = LevelGenerator::GenerateLevel(8);
  ASSERT_TRUE(level);
  const auto& g = level->GridMakeParams;
  // The same obstacle may lie on a cell twice, and both layers are kept.
  EXPECT_EQ(*g.At(0, 6).Obstacles, (std::vector<Obstacle>{Obstacle::Ice, Obstacle::Ice}));
  EXPECT_EQ(*g.At(1, 6).Obstacles, (std::vector<Obstacle>{Obstacle::Ice, Obstacle::Grass}));
  // A chain over a stone and a totem over a teddy bear replace the blocker with a simple block:
  // no stone or teddy goal is left that the board could never meet.
  EXPECT_EQ(g.At(0, 4).BlockMakeParams.BlockType, BlockMakeType::Simple);
  EXPECT_EQ(*g.At(0, 4).Obstacles, std::vector<Obstacle>{Obstacle::Chain});
  EXPECT_EQ(g.At(1, 4).BlockMakeParams.BlockType, BlockMakeType::Simple);
  // The totem's picture is kept on the slot, beside the simple block that took the teddy bear's
  // place.
  EXPECT_EQ(g.At(1, 4).TotemType, Kinds::Totem::Fish6);
  EXPECT_EQ(g.At(1, 4).Type, SlotMakeType::HasItem);
  // Obstacle goals count layers, not cells: two of ice on the first cell and one on the second
  // make 3. Counting before the blockers were replaced would add stone and teddy goals here.
  EXPECT_EQ(Goals(*level), (std::vector<std::string>{"zombies x1", "obstacle Ice x3", "obstacle Grass x1",
                                                     "obstacle Chain x1", "obstacle Totem x1"}));
}

TEST_F(LevelGeneratorTest, GeneratingTwiceBuildsAFreshModelWithTheSameGoals) {
  WriteLevel(7, Fixture("goal_order.txt"));
  auto first = LevelGenerator::GenerateLevel(7);
  ASSERT_TRUE(first);
  // The first model is changed so that goals or moves shared with the second would show.
  first->Goals[1]->Progress = 4;
  first->RemainingMoves = 1;
  auto second = LevelGenerator::GenerateLevel(7);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  // The strings leave out progress, so the lists match although the first level has been played
  // on.
  EXPECT_EQ(Goals(*second), Goals(*first));
  EXPECT_EQ(second->Goals[1]->Progress, 0);
  EXPECT_EQ(second->RemainingMoves, 20);
  // Zombies added to a wave left over from the first run would make ten.
  EXPECT_EQ(second->Waves[0].Zombies.size(), 5u);
}

TEST_F(LevelGeneratorTest, CarriageReturnedCollectablesLineOpensNoSection) {
  // Both reading the fixture and writing the level use binary mode, so the CR bytes reach the
  // parser. The section header then no longer matches, while a number followed by CR is still
  // read.
  WriteLevel(9, Fixture("collectables_cr.txt"));
  auto level = LevelGenerator::GenerateLevel(9);
  ASSERT_TRUE(level) << "a file saved with CR LF line ends still reads";
  EXPECT_EQ(level->RemainingMoves, 18);
  ASSERT_EQ(level->Waves.size(), 1u);
  EXPECT_EQ(level->Waves[0].Zombies.size(), 2u);
  for (const auto& goal : level->Goals) {
    if (auto* b = dynamic_cast<const LevelData::BlockGoalData*>(goal.get())) {
      EXPECT_EQ(b->CollectibleType, Kinds::Collectible::None);
    }
  }
}

TEST_F(LevelGeneratorTest, AMismatchedIdOnlyWarns) {
  // The fixture names itself level 8 but is stored as 30. The file is still used, and the
  // difference goes to the log as a warning, not into a report.
  WriteLevel(30, Fixture("stacked.txt"));
  ASSERT_TRUE(LevelGenerator::GenerateLevel(30));
  EXPECT_TRUE(tw.logs().Contains("Level fiel with id 30 is mistaken for 8", Engine::LogType::Warning));
}

TEST_F(LevelGeneratorTest, AMissingFileIsReportedOnceAndNotReadAgainOnEveryAccess) {
  // The save game asks for the level its game data names. With another id there, the accesses
  // below would ask for a different missing level and add a second report.
  save->GameData().LevelID = 40;
  EXPECT_FALSE(LevelGenerator::GenerateLevel(40));
  EXPECT_EQ(ReportMessages(), std::vector<std::string>{"Level 40 is empty"});
  // The save game asks for the level on every access while it holds none.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(save->LevelData());
  EXPECT_FALSE(LevelGenerator::GenerateLevel(40));
  // Seven requests for level 40, one of them by each access to the save game, have led to one
  // report.
  EXPECT_EQ(ReportMessages().size(), 1u);

  // An empty file is reported in the same words as a missing one. It needs a new id, because the
  // failure of level 40 is remembered and would keep the report back.
  WriteLevel(41, "");
  EXPECT_FALSE(LevelGenerator::GenerateLevel(41));
  EXPECT_EQ(ReportMessages().back(), "Level 41 is empty");
}

TEST_F(LevelGeneratorTest, AnUnknownTokenStopsGenerationWithItsErrorAndStoresNothing) {
  // While the save game holds a level it doesn't ask for one. Without this, an access could try
  // level 3, which has no file here, and add a report of its own.
  auto held = std::make_shared<LevelData>();
  save->SetLevelData(held);
  // The current level differs from the requested 11 to show which of the two the message names:
  // the 3 from the game data.
  save->GameData().LevelID = 3;
  WriteLevel(11, Fixture("unknown_token.txt"));
  EXPECT_FALSE(LevelGenerator::GenerateLevel(11));
  EXPECT_EQ(ReportMessages(), std::vector<std::string>{"Undefined block type: Q in level: 3"});
  EXPECT_TRUE(tw.logs().Contains("Undefined block type: Q in level: 3", Engine::LogType::Error));
  EXPECT_FALSE(LevelGenerator::GenerateLevel(11));
  EXPECT_EQ(ReportMessages().size(), 1u) << "reported once";
}

TEST_F(LevelGeneratorTest, AnInvalidLevelIsReportedAndNotStored) {
  WriteLevel(7, Fixture("goal_order.txt"));
  auto playing = LevelGenerator::GenerateLevel(7);
  ASSERT_TRUE(playing);
  // Marks the level in play: one rebuilt from the file would have 20 moves again.
  playing->RemainingMoves = 3;

  WriteLevel(12, Fixture("undescribed.txt"));
  // The file parses, but a cell without a description makes the level invalid, so it fails only
  // after parsing.
  EXPECT_FALSE(LevelGenerator::GenerateLevel(12));
  EXPECT_EQ(ReportMessages(), std::vector<std::string>{"Level 12 is not a valid level"});
  // The level in play is neither replaced nor rebuilt behind the player's back.
  EXPECT_EQ(save->LevelData(), playing);
  EXPECT_EQ(save->LevelData()->RemainingMoves, 3);
}

TEST_F(LevelGeneratorTest, AMalformedFileIsNotALevelFile) {
  // The zombie line "1 2" comes where the waves section should open with W, so no wave exists to
  // take it.
  WriteLevel(13, "13\n10\nb\n1\n20\n-\n-\n1 2\n#\n");
  EXPECT_FALSE(LevelGenerator::GenerateLevel(13));
  ASSERT_EQ(ReportMessages().size(), 1u);
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
  // parser's own reason after the colon open.
  EXPECT_EQ(ReportMessages()[0].rfind("Level 13 is not a level file: ", 0), 0u) << ReportMessages()[0];
}

}  // namespace

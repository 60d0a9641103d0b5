// Remote test levels turned into level models: the grid table, the branch links, the waves, the
// goals with their icons, the refusal of records out of range and the fall-back to the level file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/Game/Level/TestLevelError.h"
#include "engine/core/GameObject.h"
#include "tests/Scripts/Game/Level/LevelTestSupport.h"

namespace MF::Test {

namespace {

using Factory::BlockMakeParams;
using Factory::BlockMakeType;
using Factory::SlotMakeType;
using Factory::ZombieType;
using Kinds::BranchWalls;
using Level::LevelData;
using Level::LevelGenerator;
using Level::TestLevelError;
using SpritePtr = std::shared_ptr<const Engine::Sprite>;

// A grid string of seven rows (top first), each closed by "-".
std::string Grid(const std::vector<std::string>& rows) {
  // Seven rows of seven characters and a closing dash make 56 characters, so the character at
  // index k sits in column k mod 8. Rows are joined as given, with no length check: one character
  // too few in a row would shift every row after it.
  std::string grid;
  for (const auto& row : rows) grid += row + "-";
  return grid;
}

// A grid of one character everywhere.
std::string Filled(char c) { return Grid(std::vector<std::string>(7, std::string(7, c))); }

// The sprites differ in nothing but their name, and the name is what the goal test compares.
SpritePtr Named(const std::string& name) { return Engine::Sprite::Create("t.png", {0, 0, 1, 1}, {}, 100, name); }
// The index goes into the name, so an expected "StoneSprites[0]" tells both which list an icon was
// taken from and at which place.
std::vector<SpritePtr> List(const std::string& name, int n) {
  std::vector<SpritePtr> out;
  for (int i = 0; i < n; ++i) out.push_back(Named(name + "[" + std::to_string(i) + "]"));
  return out;
}
// A goal without an icon reads as "none", so the comparison fails with a message instead of
// dereferencing null.
std::string NameOf(const SpritePtr& s) { return s ? s->name : "none"; }

// Each sprite is named after the field that holds it, which lets a test see when an icon was taken
// from the wrong list.
Level::GoalSpriteLists Sprites() {
  Level::GoalSpriteLists lists;
  lists.BlockSprites = List("BlockSprites", 5);
  lists.StoneSprites = List("StoneSprites", 3);
  lists.WhiteRockSprites = List("WhiteRockSprites", 2);
  lists.TestItemSprites = List("TestItemSprites", 5);
  lists.SkullSprite = Named("SkullSprite");
  return lists;
}

// Almanac records of Z1 to Z9 with life 100 x kind and recognisable combat values.
std::vector<Configuration::Zombies> Almanac() {
  // Index i holds kind i + 1, so Z1 is at 0 and Z9 at 8. With nine records, Z12 has none, which
  // one of the refusal cases relies on.
  std::vector<Configuration::Zombies> zombies(9);
  for (int i = 0; i < 9; ++i) {
    zombies[i].Life = 100.0f * static_cast<float>(i + 1);
    // Power differs for each kind, 10 for Z1 up to 18 for Z9, so a value read from a neighbouring
    // record shows up.
    zombies[i].Power = 10.0f + static_cast<float>(i);
    zombies[i].Speed = 2;
    zombies[i].StepSize = 8;
    zombies[i].GoldValue = 3;
    zombies[i].StarValue = 170;
  }
  return zombies;
}

// A goal for zombies passes BlockMakeType::None and a kind; a goal for pieces leaves the kind at
// None. The subtype, such as the colour of a simple block, is set by the caller afterwards.
Goals Goal(int count, BlockMakeType block, ZombieType zombie = ZombieType::None) {
  Goals g;
  g.count = count;
  g.blockType = block;
  g.zombieType = zombie;
  return g;
}

// The baseline that the tests bend one value at a time: 15 moves, a shipped background and one
// goal of ten red blocks. It names no enemies, so a level built from it has no waves until a test
// adds some.
TestLevel Record(const std::string& grid) {
  TestLevel r;
  r.moves = 15;
  r.bgId = "3";
  r.grid = grid;
  Goals red = Goal(10, BlockMakeType::Simple);
  red.simpleBlockType = Kinds::Simple::Red;
  r.goals = {red};
  return r;
}

// The 4 comes back as the level's LevelID. A TestLevelError is not caught here, so the refusal
// tests can catch it around this call.
std::shared_ptr<LevelData> Build(const TestLevel& record) {
  return LevelGenerator::BuildTestLevel(record, 4, Almanac(), Sprites());
}

// Row 0 is the bottom of the board while grid strings start at the top, so rows[0] of a string is
// row 6 here and rows[5] is row 1.
const Factory::SlotMakeParams& Cell(const LevelData& level, int column, int row) {
  return level.GridMakeParams.At(column, row);
}

// Counts every Branch entry instead of testing for one, so a cell that was given a second branch
// by linking is noticed. The obstacle list may be null, which counts as zero.
int Branches(const Factory::SlotMakeParams& cell) {
  int n = 0;
  if (cell.Obstacles)
    for (auto o : *cell.Obstacles) n += o == Kinds::Obstacle::Branch;
  return n;
}

TEST(TestLevelGenerator, EveryGridCharacterDescribesItsCell) {
  struct Case {
    char c;
    SlotMakeType slot;
    BlockMakeParams block;
    // The four flags stand for left, right, top and bottom, in that order. 'X' is therefore left
    // and top, {true, false, true, false}.
    BranchWalls walls;  // a branch cell's walls before linking
  };
  // A default-made block and a block of kind Empty are different expectations: '*' has no block
  // description at all, whereas 'e' and the branch cells are described as empty.
  const BlockMakeParams none{};
  const BlockMakeParams empty{BlockMakeType::Empty, {}};
  auto piece = [](BlockMakeType t, auto sub) { return BlockMakeParams{t, Factory::BlockMakeSubType(sub)}; };
  // 'K' and 'R' are two characters for the same cell, a branch with a right wall, so both rows
  // expect equal results.
  const Case cases[] = {
      {'*', SlotMakeType::Invisible, none, {}},
      {'1', SlotMakeType::Regular, piece(BlockMakeType::Simple, Kinds::Simple::Green), {}},
      {'2', SlotMakeType::Regular, piece(BlockMakeType::Simple, Kinds::Simple::Purple), {}},
      {'3', SlotMakeType::Regular, piece(BlockMakeType::Simple, Kinds::Simple::Red), {}},
      {'4', SlotMakeType::Regular, piece(BlockMakeType::Simple, Kinds::Simple::Blue), {}},
      {'5', SlotMakeType::Regular, piece(BlockMakeType::Simple, Kinds::Simple::Yellow), {}},
      {'p', SlotMakeType::Regular, piece(BlockMakeType::Stone, Kinds::Stone::Full), {}},
      {'S', SlotMakeType::Regular, piece(BlockMakeType::WhiteRock, Kinds::WhiteRock::Full), {}},
      {'s', SlotMakeType::Regular, piece(BlockMakeType::WhiteRock, Kinds::WhiteRock::Damaged), {}},
      {'C', SlotMakeType::Regular, piece(BlockMakeType::Converter, Kinds::Converter::Yellow), {}},
      {'D', SlotMakeType::Regular, piece(BlockMakeType::Canon, Kinds::Canon::Horizontal), {}},
      {'n', SlotMakeType::Regular, piece(BlockMakeType::Canon, Kinds::Canon::Vertical), {}},
      {'V', SlotMakeType::Regular, piece(BlockMakeType::MiniRocket, Kinds::MiniRocket::Blue), {}},
      {'b', SlotMakeType::Regular, piece(BlockMakeType::MiniRocket, Kinds::MiniRocket::Green), {}},
      {'e', SlotMakeType::Regular, empty, {}},
      {'L', SlotMakeType::HasItem, empty, {true, false, false, false}},
      {'K', SlotMakeType::HasItem, empty, {false, true, false, false}},
      {'R', SlotMakeType::HasItem, empty, {false, true, false, false}},
      {'T', SlotMakeType::HasItem, empty, {false, false, true, false}},
      {'A', SlotMakeType::HasItem, empty, {false, false, false, true}},
      {'X', SlotMakeType::HasItem, empty, {true, false, true, false}},
      {'Y', SlotMakeType::HasItem, empty, {false, true, true, false}},
      {'Z', SlotMakeType::HasItem, empty, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.c));
    // The character alone in the middle of an invisible board, so that no branch link reaches it.
    std::vector<std::string> rows(7, "*******");
    // The middle has the same coordinates in both systems: rows[3] is board row 6 - 3 = 3, so the
    // cell read back below is (3,3).
    rows[3][3] = c.c;
    LevelData level;
    // The grid is sized here because the block step is called directly on a fresh LevelData, not
    // through Build.
    level.GridMakeParams = Factory::GridMakeParams(7, 7);
    LevelGenerator::HandleTestLevelBlocks(Grid(rows), level);
    const auto& cell = Cell(level, 3, 3);
    EXPECT_EQ(cell.Type, c.slot);
    EXPECT_EQ(cell.BlockMakeParams, c.block);
    // A branch cell must hold exactly one branch, and every other character must leave the cell
    // without any.
    EXPECT_EQ(Branches(cell), c.slot == SlotMakeType::HasItem ? 1 : 0);
    EXPECT_EQ(cell.BranchType, c.walls);
  }
}

// Index 0 gives column 0 of row 6, the top left. Index 54 gives 54 mod 8 = 6 and 6 - 54 / 8 = 0,
// the bottom right, which is the '*' put into rows[6] below.
TEST(TestLevelGenerator, CharacterKIsColumnKModEightOfRowSixMinusKDivEightAndDashLeavesTheCell) {
  std::vector<std::string> rows(7, "1111111");
  rows[0] = "3------";  // top row: column 0 red, the rest undescribed
  rows[6] = "111111*";  // bottom row: column 6 invisible
  auto level = Build(Record(Grid(rows)));
  EXPECT_EQ(Cell(*level, 0, 6).BlockMakeParams.SubType.SimpleBlockType(), Kinds::Simple::Red);
  // A dash inside a row leaves the cell at its initial type None, which is not the same as
  // Invisible.
  EXPECT_EQ(Cell(*level, 1, 6).Type, SlotMakeType::None);
  EXPECT_EQ(Cell(*level, 6, 0).Type, SlotMakeType::Invisible);
  EXPECT_FALSE(level->IsValid()) << "an undescribed cell";

  // A string that stops early leaves the rest undescribed: the level is not valid.
  auto shortLevel = Build(Record(Filled('1').substr(0, 20)));
  // Twenty characters: the top two rows and four cells of the third.
  EXPECT_EQ(Cell(*shortLevel, 3, 4).Type, SlotMakeType::Regular);
  // The last of the twenty characters has index 19: column 19 mod 8 = 3, row 6 - 19 / 8 = 4. Index
  // 20 would have been (4,4), the first cell left without a description. A string that is too
  // short is built, whereas one that is too long is refused.
  EXPECT_EQ(Cell(*shortLevel, 4, 4).Type, SlotMakeType::None);
  EXPECT_FALSE(shortLevel->IsValid());
  TestLevel full = Record(Filled('1'));
  // One enemy gives the one wave that validity needs here; the record's grid and goal stay as they
  // were.
  full.enemies = {Enemies{1}};  // outside the level-test mode a level needs a wave
  EXPECT_TRUE(Build(full)->IsValid());
}

// A branch wall is shared by the two cells it lies between, so the cell on the far side gets a
// branch with the opposite wall. The rows below set up the cases where there is such a cell, where
// it is off the board, where it is invisible and where it already has the wall.
TEST(TestLevelGenerator, BranchesLinkToTheirNeighboursOnTheBoard) {
  std::vector<std::string> rows(7, "1111111");
  rows[0] = "T111111";  // top row: nothing above to link
  rows[3] = "L1KL1*1";  // column 0 links nothing left; "K" then "L" side by side; a wall at (5,3)
  rows[5] = "1111A11";  // links down into row 0
  rows[4] = "1111*R*";  // "R" between two invisible cells links nothing
  auto level = Build(Record(Grid(rows)));

  EXPECT_EQ(Cell(*level, 0, 6).BranchType, (BranchWalls{false, false, true, false}));
  // The left neighbour of column 0 is off the board, so the cell keeps its own wall and nothing
  // else changes.
  EXPECT_EQ(Cell(*level, 0, 3).BranchType, (BranchWalls{true, false, false, false}));
  // "K" at column 2 and "L" at column 3: both walls meet, one branch each.
  EXPECT_EQ(Cell(*level, 2, 3).BranchType, (BranchWalls{false, true, false, false}));
  EXPECT_EQ(Cell(*level, 3, 3).BranchType, (BranchWalls{true, false, false, false}));
  // Each of the two cells already has the wall that the other would give it, so linking must not
  // add a second branch to either.
  EXPECT_EQ(Branches(Cell(*level, 2, 3)), 1);
  EXPECT_EQ(Branches(Cell(*level, 3, 3)), 1);
  // The "L" links left onto the "K" and the "K" right onto the "L"; the "L" at column 3 would
  // also link its right neighbour (4,3) only if it had a right wall.
  EXPECT_EQ(Branches(Cell(*level, 4, 3)), 0);
  // "A" at (4,1) gives the plain cell below a branch with only its top wall, keeping its block.
  const auto& below = Cell(*level, 4, 0);
  EXPECT_EQ(Branches(below), 1);
  // The bottom wall of (4,1) is the top wall of (4,0), hence the third flag.
  EXPECT_EQ(below.BranchType, (BranchWalls{false, false, true, false}));
  // A cell that gets its branch by linking stays Regular, unlike a cell written as a branch, which
  // becomes HasItem.
  EXPECT_EQ(below.Type, SlotMakeType::Regular);
  EXPECT_EQ(below.BlockMakeParams.BlockType, BlockMakeType::Simple);
  // Invisible neighbours stay untouched.
  EXPECT_EQ(Branches(Cell(*level, 4, 2)), 0);
  EXPECT_EQ(Cell(*level, 6, 2).Type, SlotMakeType::Invisible);
  // The right wall of the "R" at (5,2) points at this cell; being invisible, it gets no branch.
  EXPECT_EQ(Branches(Cell(*level, 6, 2)), 0);
  // The "L" at column 0 of row 3 leaves its right neighbour alone.
  EXPECT_EQ(Branches(Cell(*level, 1, 3)), 0);
}

// Each zombie gets a wave of its own, in the order of the groups: 3 + 0 + 1 + 1 + 1 + 1 + 1 = 8
// waves. A group of zero adds none, and a group without a kind becomes Z1.
TEST(TestLevelGenerator, EnemiesGiveOneWavePerZombieWithTheTestHealthOfTheirKind) {
  TestLevel r = Record(Filled('1'));
  auto group = [](int count, ZombieType kind) {
    Enemies e;
    e.count = count;
    e.zombieType = kind;
    e.health = 1;  // never read
    return e;
  };
  r.enemies = {group(3, ZombieType::Z2), group(0, ZombieType::Z3), group(1, ZombieType::None), group(1, ZombieType::Z3),
               group(1, ZombieType::Z5), group(1, ZombieType::Z8), group(1, ZombieType::Z4)};
  // The capture has to exist before Build runs, as the error checked at the end is logged during
  // it.
  LogCapture logs;
  auto level = Build(r);
  struct Expected {
    ZombieType kind;
    float health;
  };
  // Z1 and Z2 get the same health as their almanac life, 100 and 200. The others do not: the
  // almanac made above has 300 for Z3, 400 for Z4, 500 for Z5 and 800 for Z8.
  const std::vector<Expected> expected = {{ZombieType::Z2, 200}, {ZombieType::Z2, 200}, {ZombieType::Z2, 200},
                                          {ZombieType::Z1, 100}, {ZombieType::Z3, 30},  {ZombieType::Z5, 250},
                                          {ZombieType::Z8, 400}, {ZombieType::Z4, 150}};
  // This must stop the test on a mismatch, because the loop indexes the waves by the expected
  // list.
  ASSERT_EQ(level->Waves.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& wave = level->Waves[i];
    ASSERT_EQ(wave.Zombies.size(), 1u);
    EXPECT_EQ(wave.Zombies[0], expected[i].kind);
    const auto& p = wave.ZombieMakeParams[0];
    // The kind is carried by the wave's Zombies list; the make parameters at the same index keep
    // None.
    EXPECT_EQ(p.ZombieType, ZombieType::None);
    EXPECT_EQ(p.Lane, 0);
    EXPECT_FLOAT_EQ(p.Health, expected[i].health);
    EXPECT_FLOAT_EQ(p.Life, expected[i].health);
    // Power still comes from the almanac record of the kind, even where health does not: Z5 has
    // index 4 and so 10 + 4 = 14.
    EXPECT_FLOAT_EQ(p.Power, 10.0f + static_cast<float>(static_cast<int>(expected[i].kind) - 1));
    EXPECT_EQ(p.StarValue, 170);
  }
  EXPECT_TRUE(logs.Contains("Zombie health is not assigned properly.", Engine::LogType::Error));
  EXPECT_EQ(level->RemainingMoves, 15);
  EXPECT_EQ(level->BgID, "3");
  EXPECT_EQ(level->LevelID, 4);
}

// Entries for zombies are taken out of the sequence and merged into one goal at the end, so the
// seven entries for pieces close up in front of it: nine entries make eight goals.
TEST(TestLevelGenerator, PopGoalsComeInListOrderWithTheirIconsAndTheKillGoalSumsTheZombieEntriesLast) {
  TestLevel r = Record(Filled('1'));
  Goals red = Goal(10, BlockMakeType::Simple);
  red.simpleBlockType = Kinds::Simple::Red;
  Goals canon = Goal(2, BlockMakeType::Canon);
  canon.canonType = Kinds::Canon::Vertical;
  r.goals = {Goal(4, BlockMakeType::None, ZombieType::Z1),
             red,
             Goal(3, BlockMakeType::Stone),
             Goal(6, BlockMakeType::None, ZombieType::Z3),
             Goal(1, BlockMakeType::WhiteRock),
             canon,
             Goal(5, BlockMakeType::MiniRocket),
             Goal(5, BlockMakeType::Converter),
             Goal(5, BlockMakeType::Branch)};
  auto level = Build(r);
  const std::vector<std::string> icons = {"BlockSprites[0]",    "StoneSprites[0]",    "WhiteRockSprites[0]",
                                          "TestItemSprites[4]", "TestItemSprites[0]", "TestItemSprites[1]",
                                          "TestItemSprites[3]", "SkullSprite"};
  ASSERT_EQ(level->Goals.size(), icons.size());
  // The icon depends on the subtype too: the vertical canon takes TestItemSprites[4] and the red
  // block BlockSprites[0].
  for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(NameOf(level->Goals[i]->Sprite), icons[i]) << i;
  auto* first = dynamic_cast<LevelData::BlockGoalData*>(level->Goals[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Type, LevelData::GoalData::GoalType::PopBlock);
  EXPECT_EQ(first->BlockType, Kinds::Simple::Red);
  EXPECT_EQ(first->Count, 10);
  EXPECT_EQ(first->Progress, 0);
  // The canon is entry 5 of the record but goal 3 of the level, since the two zombie entries
  // before it are left out.
  EXPECT_EQ(dynamic_cast<LevelData::BlockGoalData*>(level->Goals[3].get())->CanonType, Kinds::Canon::Vertical);
  const auto& kill = *level->Goals.back();
  EXPECT_NE(dynamic_cast<const LevelData::ZombieGoalData*>(&kill), nullptr);
  EXPECT_EQ(kill.Type, LevelData::GoalData::GoalType::KillZombie);
  // The count is 4 for Z1 plus 6 for Z3; the kinds are added together.
  EXPECT_EQ(kill.Count, 10) << "the goal entries' zombies, not the enemies";

  // Without zombie entries there is no kill goal, whatever the enemies.
  TestLevel noKill = Record(Filled('1'));
  // Two enemies make two waves but no kill goal, so the record's red goal stays the single one.
  noKill.enemies = {Enemies{}};
  noKill.enemies[0].count = 2;
  auto quiet = Build(noKill);
  EXPECT_EQ(quiet->Waves.size(), 2u);
  ASSERT_EQ(quiet->Goals.size(), 1u);
  EXPECT_EQ(quiet->Goals[0]->Type, LevelData::GoalData::GoalType::PopBlock);
}

// Each case spoils one part of a record that would otherwise build, and Build must throw instead
// of repairing or skipping that part.
TEST(TestLevelGenerator, RecordsOutOfRangeAreRefusedAsAWhole) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since none of the lambdas captures anything.
    void (*change)(TestLevel&);
  };
  const Case cases[] = {
      {"grid longer than seven rows", [](TestLevel& r) { r.grid += "1"; }},
      {"row not closed by a dash", [](TestLevel& r) { r.grid[7] = '1'; }},
      {"negative moves", [](TestLevel& r) { r.moves = -1; }},
      {"no moves", [](TestLevel& r) { r.moves = 0; }},
      {"a negative enemy count",
       [](TestLevel& r) {
         r.enemies = {Enemies{-1, ZombieType::Z1}};
       }},
      {"a goal of empty cells", [](TestLevel& r) { r.goals[0].blockType = BlockMakeType::Empty; }},
      {"a background that is not shipped", [](TestLevel& r) { r.bgId = "99"; }},
      {"a background given as a path", [](TestLevel& r) { r.bgId = "../../etc/passwd"; }},
      {"no background", [](TestLevel& r) { r.bgId.clear(); }},
      {"background zero", [](TestLevel& r) { r.bgId = "0"; }},
      {"moves beyond the cap", [](TestLevel& r) { r.moves = 1'000'000'000; }},
      {"unknown zombie kind of an enemy",
       [](TestLevel& r) {
         r.enemies = {Enemies{1, ZombieType(17)}};
       }},
      {"zombie kind without almanac record",
       [](TestLevel& r) {
         // Z12 is a named kind, unlike the 17 above, but the almanac passed by Build ends at Z9,
         // so there is no record to take its values from.
         r.enemies = {Enemies{1, ZombieType::Z12}};
       }},
      {"too many zombies",
       [](TestLevel& r) {
         // The refused number is spread over two groups: 300 + 201 = 501 zombies.
         r.enemies = {Enemies{300, ZombieType::Z1}, Enemies{201}};
       }},
      {"a huge zombie count",
       [](TestLevel& r) {
         // The count still fits an int. With one wave per zombie it would ask for two billion
         // waves, so the refusal has to come before the waves are made.
         r.enemies = {Enemies{2'000'000'000, ZombieType::Z1}};
       }},
      {"too many enemy groups", [](TestLevel& r) { r.enemies.assign(65, Enemies{}); }},
      {"negative goal count", [](TestLevel& r) { r.goals[0].count = -1; }},
      {"goal counts that would overflow the kill goal",
       [](TestLevel& r) { r.goals.assign(3, Goal(2'000'000'000, BlockMakeType::None, ZombieType::Z1)); }},
      {"too many goals", [](TestLevel& r) { r.goals.assign(33, r.goals[0]); }},
      {"goal of a kind with no icon", [](TestLevel& r) { r.goals[0].blockType = BlockMakeType::Rocket; }},
      {"goal of no kind at all", [](TestLevel& r) { r.goals[0].blockType = BlockMakeType(99); }},
      {"simple goal without a colour", [](TestLevel& r) { r.goals[0].simpleBlockType = Kinds::Simple::None; }},
      {"simple goal of no colour", [](TestLevel& r) { r.goals[0].simpleBlockType = Kinds::Simple(-3); }},
      {"canon type out of range", [](TestLevel& r) { r.goals[0].canonType = Kinds::Canon(3); }},
      {"goal zombie type out of range", [](TestLevel& r) { r.goals[0].zombieType = ZombieType(-1); }},
      {"boost out of range", [](TestLevel& r) { r.availableBoostTypes = {Boost::BoostType(6)}; }},
      {"too many boosts", [](TestLevel& r) { r.availableBoostTypes.assign(17, Boost::BoostType::Bullet); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh record for each case keeps the changes from adding up.
    TestLevel r = Record(Filled('1'));
    c.change(r);
    try {
      Build(r);
      // Reached when Build returns without throwing. An exception of another type is not caught
      // below and fails the test by itself.
      ADD_FAILURE() << "built";
    } catch (const TestLevelError& e) {
      // The kind matters as well as the throw: an undefined grid character is reported as
      // UndefinedBlock, and the generator treats the two differently.
      EXPECT_EQ(e.kind, TestLevelError::Kind::OutOfRange) << e.what();
    }
  }
}

TEST(TestLevelGenerator, AnUndefinedGridCharacterIsItsOwnError) {
  std::string grid = Filled('1');
  // Index 9 is column 1 of the second row, not one of the closing dashes at 7 and 15, so the grid
  // keeps its shape and the character alone is wrong.
  grid[9] = '?';
  try {
    Build(Record(grid));
    ADD_FAILURE() << "built";
  } catch (const TestLevelError& e) {
    EXPECT_EQ(e.kind, TestLevelError::Kind::UndefinedBlock);
    EXPECT_EQ(e.character, '?');
  }
}

// GenerateTestLevels reads the registry's list and the level files of the test's folder.
class GenerateTestLevelsTest : public LevelFileTest {
 protected:
  // The base class constructor has already made the save game and the level folder when this runs.
  GenerateTestLevelsTest() {
    features = std::make_shared<Configuration::FeatureConfiguration>();
    features->HexlingsLevelTest = true;
    Configuration::ConfigurationSet set;
    // The set shares the pointer and does not copy the configuration. That is why the records can
    // be added after the set is registered, and why tests can change them in place.
    set.Feature = features;
    Create<Configs>("Configs")->SetConfigurations(set);
    // Each entry is a record of its own, so changing one leaves the other two intact. Index i
    // stands for level i + 1.
    for (int i = 0; i < 3; ++i) features->AllLevels.push_back(std::make_shared<TestLevel>(Record(Filled('1'))));
  }
  // A level file of the given moves.
  std::string LevelFile(int moves) {
    // The moves are the one part that varies. Tests pick a number other than the record's 15, so
    // RemainingMoves tells whether a level came from the file or from the record.
    std::string text = "5\n10\nb\n1\n" + std::to_string(moves) + "\n-\n-\nW\n1 2\n#\n";
    for (int r = 0; r < 7; ++r) text += "- - - - - - -\n";
    return text + "E\n";
  }
  std::shared_ptr<Configuration::FeatureConfiguration> features;
};

TEST_F(GenerateTestLevelsTest, TheRecordAtTheIndexBecomesTheCurrentLevel) {
  // A number that neither the other records nor a file has, so the check on the moves proves that
  // this entry was used.
  features->AllLevels[1]->moves = 21;
  auto level = LevelGenerator::GenerateTestLevels(1);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->LevelID, 2);
  EXPECT_EQ(level->RemainingMoves, 21);
  // The save game must hold the very object that was returned, not an equal one.
  EXPECT_EQ(save->HeldLevelData(), level);
  EXPECT_TRUE(tw.logs().Contains("GenerateTestLevels: 1", Engine::LogType::Log));
  EXPECT_TRUE(ReportMessages().empty());
}

TEST_F(GenerateTestLevelsTest, AnIndexOutsideTheListOrARecordOutOfRangeBuildsTheLevelFile) {
  // Index 4 is level 5, so the file is written under id 5.
  WriteLevel(5, LevelFile(33));
  auto level = LevelGenerator::GenerateTestLevels(4);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->RemainingMoves, 33) << "index 4 of a list of 3 is level 5's file";
  // A level built from the file becomes the current level just like one built from a record.
  EXPECT_EQ(save->HeldLevelData(), level);
  ASSERT_EQ(ReportMessages().size(), 1u);
  EXPECT_NE(ReportMessages()[0].find("no test level 4 among 3"), std::string::npos);

  WriteLevel(2, LevelFile(44));
  // This index is inside the list, so the record is found and then refused for its zombie kind;
  // the fall-back is the file of level 2.
  features->AllLevels[1]->enemies = {Enemies{1, Factory::ZombieType(40)}};
  auto refused = LevelGenerator::GenerateTestLevels(1);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->RemainingMoves, 44);
  // Reports add up over the test, so the first one is still at index 0 and the new one is at index
  // 1.
  ASSERT_EQ(ReportMessages().size(), 2u);
  EXPECT_NE(ReportMessages()[1].find("test level 2 is refused (zombie type 40 names no kind)"), std::string::npos);
}

// A board on which no chain of three can ever be drawn is refused like a value out of range, and
// the level's file is played; a board with one such chain is kept.
TEST_F(GenerateTestLevelsTest, ABoardWithNoFirstMoveBuildsTheLevelFile) {
  struct Case {
    const char* name;
    std::string grid;
    bool refused;
  };
  // Touching includes diagonals, and colours play no part: in the last case the pieces lie at
  // (0,6), (1,5) and (2,4) in three colours, and the board is still kept.
  const Case cases[] = {
      {"all empty", Filled('e'), true},
      {"stones only", Filled('p'), true},
      {"pieces that never touch", Grid({"1*1*1*1", "*******", "1*1*1*1", "*******", "1*1*1*1", "*******", "1*1*1*1"}),
       true},
      {"two pieces side by side", Grid({"11eeeee", "eeeeeee", "eeeeeee", "eeeeeee", "eeeeeee", "eeeeeee", "eeeeeee"}),
       true},
      {"three pieces on a diagonal, colours apart",
       Grid({"1eeeeee", "e2eeeee", "ee3eeee", "eeeeeee", "eeeeeee", "eeeeeee", "eeeeeee"}), false},
  };
  WriteLevel(2, LevelFile(44));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    features->AllLevels[1]->grid = c.grid;
    auto level = LevelGenerator::GenerateTestLevels(1);
    ASSERT_TRUE(level);
    // 44 is the number in the file and 15 the number in the record, so the moves show which of the
    // two was played.
    EXPECT_EQ(level->RemainingMoves, c.refused ? 44 : 15);
    EXPECT_EQ(tw.logs().Contains("test level 2 is refused (its board has no first move)"), c.refused);
    // Without this, the refusal logged for one case would still be found in the next and hide a
    // board that was kept.
    tw.logs().Clear();
  }
}

TEST_F(GenerateTestLevelsTest, AnUndefinedCharacterBuildsNoLevel) {
  save->GameData().LevelID = 3;
  // Index 2 is level 3, the number expected in the log line below.
  features->AllLevels[2]->grid[0] = 'q';
  // Emptied first, so that null after the call means the generator stored nothing.
  save->SetLevelData(nullptr);
  // Unlike a value out of range, an undefined character does not end in a level built from the
  // file: the result is null and an error is logged.
  EXPECT_EQ(LevelGenerator::GenerateTestLevels(2), nullptr);
  EXPECT_EQ(save->HeldLevelData(), nullptr);
  EXPECT_TRUE(tw.logs().Contains("Undefined block type: q in level: 3", Engine::LogType::Error));
}

}  // namespace

}  // namespace MF::Test

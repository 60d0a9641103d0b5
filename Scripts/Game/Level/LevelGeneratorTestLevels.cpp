// The level generator's remote test levels: a record of the "all_levels" list turned into a level
// model. The record is untrusted: every index, count and kind is checked before it is used, and
// a record beyond the checks is refused as a whole rather than half-built.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/Game/Level/TestLevelError.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::Level {

namespace {

using Factory::BlockMakeParams;
using Factory::BlockMakeType;
using Factory::SlotMakeParams;
using Factory::SlotMakeType;
using Factory::ZombieType;
using Kinds::BranchWalls;
using Kinds::Obstacle;

// Because this does not return, a switch case can end with it and needs no break, as in
// TestLevelGoal. The exception leaves BuildTestLevel before its model is handed out, so a partly
// filled level is dropped, and GenerateTestLevels then falls back to the level's file.
[[noreturn]] void OutOfRange(const std::string& why) { throw TestLevelError(TestLevelError::Kind::OutOfRange, why); }

// The enumeration's number lies in [low, high].
template <class E>
void CheckKind(E value, int low, int high, const char* what) {
  // The test is made on the plain number because an enumeration variable can hold a value that has
  // no enumerator. Both bounds are accepted: with 0 and 5, the value 5 passes and 6 throws.
  const int v = static_cast<int>(value);
  if (v < low || v > high) OutOfRange(Engine::Format("{0} {1} names no kind", what, v));
}

// The limit itself is allowed: with a max of 32, 32 entries pass and 33 throw. max must not be
// negative, since the cast would turn it into a huge limit.
void CheckCount(std::size_t size, int max, const char* what) {
  if (size > static_cast<std::size_t>(max)) OutOfRange(Engine::Format("more than {0} {1}", max, what));
}

// With TestLevelBackgrounds at 4 the accepted ids are "1", "2", "3" and "4"; an empty id, "04" and
// "5" are refused. Comparing one character works only while the constant is 9 or less.
bool IsShippedBackground(const std::string& id) {
  return id.size() == 1 && id[0] >= '1' && id[0] < '1' + LevelGenerator::TestLevelBackgrounds;
}

// A piece a chain can start on or pass over (a simple block, a magnet or a rocket), in a cell
// that nothing locks.
bool IsChainPiece(const SlotMakeParams& cell) {
  if (cell.Type != SlotMakeType::Regular && cell.Type != SlotMakeType::HasItem) return false;
  const BlockMakeType kind = cell.BlockMakeParams.BlockType;
  // A cell made by MakeBranchCell passes the type test above as HasItem, but it holds the Empty
  // kind and drops out here.
  if (kind != BlockMakeType::Simple && kind != BlockMakeType::Magnet && kind != BlockMakeType::Rocket) return false;
  // Only Chain and Ice rule a piece out. A block that merely received a branch from LinkBranch
  // still counts.
  if (cell.Obstacles)
    for (Obstacle o : *cell.Obstacles)
      if (o == Obstacle::Chain || o == Obstacle::Ice) return false;
  return true;
}

// A cell without an obstacle list is treated the same as one whose list is empty.
bool HasBranch(const SlotMakeParams& cell) {
  if (!cell.Obstacles) return false;
  for (Obstacle o : *cell.Obstacles)
    if (o == Obstacle::Branch) return true;
  return false;
}

// The obstacle list is replaced, not extended, and the cell ends up without a piece. LinkBranch
// differs: it adds a branch to a neighbour and leaves that neighbour's piece in place.
void MakeBranchCell(SlotMakeParams& cell, BranchWalls walls) {
  cell.Type = SlotMakeType::HasItem;
  cell.Obstacles = std::vector<Obstacle>{Obstacle::Branch};
  cell.BranchType = walls;
  cell.BlockMakeParams = {BlockMakeType::Empty, Factory::BlockMakeSubType()};
}

// Applies one grid character to a cell; '-' leaves it as it was.
void ApplyGridCharacter(SlotMakeParams& cell, char c, int levelID) {
  // Obstacles and walls are not touched here, so a regular cell is free of obstacles only because
  // BuildTestLevel gives each cell an empty list beforehand.
  auto regular = [&cell](BlockMakeType kind, Factory::BlockMakeSubType sub) {
    cell.Type = SlotMakeType::Regular;
    cell.BlockMakeParams = {kind, sub};
  };
  // The four flags are positional: left, right, top, bottom. So 'X' has walls on the left and top,
  // 'Y' on the right and top, and 'Z' on the left and right.
  auto branch = [&cell](bool left, bool right, bool top, bool bottom) {
    MakeBranchCell(cell, BranchWalls{left, right, top, bottom});
  };
  using K = BlockMakeType;
  switch (c) {
    case '-': return;
    case '*': cell.Type = SlotMakeType::Invisible; return;
    case '1': regular(K::Simple, Kinds::Simple::Green); return;
    case '2': regular(K::Simple, Kinds::Simple::Purple); return;
    case '3': regular(K::Simple, Kinds::Simple::Red); return;
    case '4': regular(K::Simple, Kinds::Simple::Blue); return;
    case '5': regular(K::Simple, Kinds::Simple::Yellow); return;
    case 'p': regular(K::Stone, Kinds::Stone::Full); return;
    // Case matters: 'S' is the full rock and 's' the damaged one.
    case 'S': regular(K::WhiteRock, Kinds::WhiteRock::Full); return;
    case 's': regular(K::WhiteRock, Kinds::WhiteRock::Damaged); return;
    case 'C': regular(K::Converter, Kinds::Converter::Yellow); return;
    case 'D': regular(K::Canon, Kinds::Canon::Horizontal); return;
    case 'n': regular(K::Canon, Kinds::Canon::Vertical); return;
    case 'V': regular(K::MiniRocket, Kinds::MiniRocket::Blue); return;
    case 'b': regular(K::MiniRocket, Kinds::MiniRocket::Green); return;
    case 'e': regular(K::Empty, Factory::BlockMakeSubType()); return;
    case 'L': branch(true, false, false, false); return;
    case 'K':
    case 'R': branch(false, true, false, false); return;
    case 'T': branch(false, false, true, false); return;
    case 'A': branch(false, false, false, true); return;
    case 'X': branch(true, false, true, false); return;
    case 'Y': branch(false, true, true, false); return;
    case 'Z': branch(true, true, false, false); return;
    // Any unlisted character ends up here, a space or a line break included, so the grid has to be
    // one unbroken string. The character travels in the exception because GenerateTestLevels
    // builds its own message from it.
    default:
      throw TestLevelError(TestLevelError::Kind::UndefinedBlock,
                           Engine::Format("Undefined block type: {0} in level: {1}", std::string(1, c), levelID), c);
  }
}

// The health a test zombie starts with, by kind, from its almanac record's life.
float TestHealth(ZombieType kind, float life) {
  // A life of 200 gives 200 for Z1 and Z2, 20 for Z3, and 100 for Z5 and Z8. Any other kind does
  // not refuse the record: it logs an error and starts with 150, whatever its life.
  switch (kind) {
    case ZombieType::Z1:
    case ZombieType::Z2: return life;
    case ZombieType::Z3: return life / 10;
    case ZombieType::Z5:
    case ZombieType::Z8: return life * 0.5f;
    default: Engine::Debug::LogError("Zombie health is not assigned properly."); return 150;
  }
}

// One wave of one zombie per zombie of every enemies entry, in list order.
void AddTestLevelWaves(const std::vector<Enemies>& enemies, const std::vector<Configuration::Zombies>& zombies,
                       LevelData& level) {
  CheckCount(enemies.size(), LevelGenerator::MaxTestLevelEnemyGroups, "enemy groups");
  int total = 0;
  for (const Enemies& group : enemies) {
    // The kind is checked even for a group of zero zombies, which is skipped below and so needs no
    // almanac record.
    CheckKind(group.zombieType, 0, Factory::MaxZombieType, "zombie type");
    if (group.count < 0) OutOfRange(Engine::Format("enemy count {0} is negative", group.count));
    if (group.count == 0) continue;
    // Comparing with the room left, instead of adding first, keeps a huge count from overflowing
    // total. With 480 zombies so far, a count of 20 still fits and 21 is refused.
    if (group.count > LevelGenerator::MaxTestLevelZombies - total)
      OutOfRange(Engine::Format("more than {0} zombies", LevelGenerator::MaxTestLevelZombies));
    total += group.count;
    // A group that names no kind is built as Z1. This has to come before the subtraction below,
    // which turns a kind into its almanac index: kind number 3 reads zombies[2].
    const ZombieType kind = group.zombieType == ZombieType::None ? ZombieType::Z1 : group.zombieType;
    const std::size_t record = static_cast<std::size_t>(kind) - 1;
    // With no almanac the list is empty, so any group with a positive count refuses the record
    // here.
    if (record >= zombies.size())
      OutOfRange(Engine::Format("zombie type {0} has no almanac record", static_cast<int>(kind)));
    const Configuration::Zombies& z = zombies[record];
    Factory::ZombieMakeParams params;
    // Both fields get the adjusted value, not the almanac's raw life.
    params.Health = params.Life = TestHealth(kind, z.Life);
    params.Power = z.Power;
    params.Speed = z.Speed;
    params.StepSize = z.StepSize;
    params.GoldValue = z.GoldValue;
    params.StarValue = z.StarValue;
    // A count of 3 gives three waves of one zombie each. The kind and its parameters are pushed
    // together, so the same index in both lists describes the same zombie.
    for (int k = 0; k < group.count; ++k) {
      LevelData::WaveData wave;
      wave.Zombies.push_back(kind);
      wave.ZombieMakeParams.push_back(params);
      level.Waves.push_back(std::move(wave));
    }
  }
}

// Links the wall of cell (column, row) that faces (column + dc, row + dr) to that cell: the
// neighbour gets a branch when it has none, and the wall facing back.
void LinkBranch(LevelData& level, int column, int row, int dc, int dr, bool BranchWalls::*facingBack) {
  Factory::GridMakeParams& grid = level.GridMakeParams;
  const int c = column + dc;
  const int r = row + dr;
  // The negative tests come first because a negative number cast to size_t would become a huge
  // index. The list sizes are tested as well as Width and Height, so At is reached only for a cell
  // that exists.
  if (c < 0 || r < 0 || c >= grid.Width || r >= grid.Height || static_cast<std::size_t>(c) >= grid.SlotColumns.size() ||
      static_cast<std::size_t>(r) >= grid.SlotColumns[c].SlotMakeParams.size())
    return;
  SlotMakeParams& neighbour = grid.At(c, r);
  // A neighbour of another type, such as Invisible, is left alone, and the wall facing it stays
  // one-sided.
  if (neighbour.Type != SlotMakeType::Regular && neighbour.Type != SlotMakeType::HasItem) return;
  // A neighbour that already has a branch keeps its walls and just gains one more. A new branch
  // starts from cleared walls, so that only the wall facing back is set.
  if (!HasBranch(neighbour)) {
    if (!neighbour.Obstacles) neighbour.Obstacles.emplace();
    neighbour.Obstacles->push_back(Obstacle::Branch);
    neighbour.BranchType = BranchWalls{};
  }
  neighbour.BranchType.*facingBack = true;
}

// The pop goal of one entry, with the icon its kind shows.
std::shared_ptr<LevelData::BlockGoalData> TestLevelGoal(const Goals& entry, const GoalSpriteLists& sprites) {
  // All six sub-kinds are checked whichever block the entry names, because all six are copied into
  // the goal below.
  CheckKind(entry.simpleBlockType, 0, 5, "simple block type");
  CheckKind(entry.stoneType, 0, 4, "stone type");
  CheckKind(entry.rockType, 0, 3, "rock type");
  CheckKind(entry.canonType, 0, 2, "canon type");
  CheckKind(entry.converterType, 0, 5, "converter type");
  CheckKind(entry.miniRocketType, 0, 5, "mini rocket type");
  auto goal = std::make_shared<LevelData::BlockGoalData>();
  goal->Type = LevelData::GoalData::GoalType::PopBlock;
  goal->Count = entry.count;
  goal->Progress = 0;
  goal->BlockType = entry.simpleBlockType;
  goal->StoneType = entry.stoneType;
  goal->RockType = entry.rockType;
  goal->CanonType = entry.canonType;
  goal->ConverterType = entry.converterType;
  goal->MiniRocketType = entry.miniRocketType;
  // An icon list that is too short gives a goal without a sprite instead of refusing the record.
  auto at = [](const std::vector<GoalSpriteLists::SpritePtr>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
  };
  switch (entry.blockType) {
    case BlockMakeType::Simple:
      // Colour numbers start at 1 and sprite indexes at 0, so colour 1 shows BlockSprites[0]. None
      // has no sprite and no block to count, hence the refusal.
      if (entry.simpleBlockType == Kinds::Simple::None) OutOfRange("a simple block goal names no colour");
      goal->Sprite = at(sprites.BlockSprites, static_cast<std::size_t>(entry.simpleBlockType) - 1);
      break;
    case BlockMakeType::Stone: goal->Sprite = at(sprites.StoneSprites, 0); break;
    case BlockMakeType::WhiteRock: goal->Sprite = at(sprites.WhiteRockSprites, 0); break;
    // An empty cell is never popped, so a goal of them could never be reached.
    case BlockMakeType::Empty: OutOfRange("a goal of empty cells can never be reached");
    // The icon index is the kind's distance from MiniRocket in the enumeration, so MiniRocket
    // shows entry 0. Reordering these kinds or TestItemSprites without the other would show wrong
    // icons.
    case BlockMakeType::MiniRocket:
    case BlockMakeType::Converter:
    case BlockMakeType::Branch:
    case BlockMakeType::Canon:
      goal->Sprite = at(sprites.TestItemSprites, static_cast<std::size_t>(entry.blockType) -
                                                     static_cast<std::size_t>(BlockMakeType::MiniRocket));
      break;
    default: OutOfRange(Engine::Format("block type {0} is not a test level goal", static_cast<int>(entry.blockType)));
  }
  return goal;
}

}  // namespace

// Looks for one piece with at least two neighbouring pieces, which is enough to prove a chain of
// three. With pieces only at (2,3), (3,4) and (4,4), the first finds one neighbour; the second
// finds both others and the answer is true.
bool LevelGenerator::HasPossibleFirstMove(const Factory::GridMakeParams& board) {
  const int width = std::min(board.Width, static_cast<int>(board.SlotColumns.size()));
  // Positions off the board simply count as no piece, so the neighbour loops below need no edge
  // tests.
  auto piece = [&](int c, int r) {
    return c >= 0 && r >= 0 && c < width && r < board.Height &&
           static_cast<std::size_t>(r) < board.SlotColumns[c].SlotMakeParams.size() && IsChainPiece(board.At(c, r));
  };
  // Any three pieces in a row of neighbours (diagonals included) make a chain once recoloured.
  for (int c = 0; c < width; ++c)
    for (int r = 0; r < board.Height; ++r) {
      if (!piece(c, r)) continue;
      int neighbours = 0;
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          // The test on dc and dr keeps the piece from counting itself.
          if ((dc || dr) && piece(c + dc, r + dr)) ++neighbours;
          // A piece with two neighbouring pieces is the middle of a chain of three.
          if (neighbours >= 2) return true;
        }
    }
  return false;
}

// The board must already be sized, which BuildTestLevel does first. A grid shorter than 56
// characters is not refused here: the cells it does not reach stay as they were.
void LevelGenerator::HandleTestLevelBlocks(const std::string& grid, LevelData& level) {
  if (grid.size() > static_cast<std::size_t>(TestGridRowLength * Height))
    OutOfRange(Engine::Format("the grid has {0} characters, more than {1}", grid.size(), TestGridRowLength * Height));
  Factory::GridMakeParams& board = level.GridMakeParams;
  if (board.Width != Width || board.Height != Height || board.SlotColumns.size() != static_cast<std::size_t>(Width))
    OutOfRange("the board is not 7 x 7");
  for (std::size_t k = 0; k < grid.size(); ++k) {
    const int column = static_cast<int>(k % TestGridRowLength);
    // The text starts with the top row while row 0 is the bottom one, so rows are counted down.
    // Character 0 lands in column 0, row 6; character 17 gives 17 % 8 = 1 and 6 - 17 / 8 = 4, so
    // column 1, row 4.
    const int row = Height - 1 - static_cast<int>(k / TestGridRowLength);
    if (column >= Width) {
      // The eighth character only closes its row.
      if (grid[k] != '-') OutOfRange(Engine::Format("row {0} of the grid does not end with \"-\"", row));
      continue;
    }
    ApplyGridCharacter(board.At(column, row), grid[k], level.LevelID);
  }
}

// Up is row + 1, and the cell above faces back through its bottom wall. The three methods below
// follow the same pattern, each naming the wall opposite to the direction it steps in.
void LevelGenerator::AddBranchToTop(LevelData& level, int column, int row) {
  LinkBranch(level, column, row, 0, 1, &BranchWalls::HasBottomBranch);
}
void LevelGenerator::AddBranchToBottom(LevelData& level, int column, int row) {
  LinkBranch(level, column, row, 0, -1, &BranchWalls::HasTopBranch);
}
void LevelGenerator::AddBranchToRight(LevelData& level, int column, int row) {
  LinkBranch(level, column, row, 1, 0, &BranchWalls::HasLeftBranch);
}
void LevelGenerator::AddBranchToLeft(LevelData& level, int column, int row) {
  LinkBranch(level, column, row, -1, 0, &BranchWalls::HasRightBranch);
}

// Branches added during the scan may be visited later in the same scan. That changes nothing more:
// such a cell's new wall points back at the cell that caused it, whose own wall is already set.
// The result therefore does not depend on the scan order, and a second call would leave the board
// as it is.
void LevelGenerator::HandleTestLevelBranches(LevelData& level) {
  Factory::GridMakeParams& board = level.GridMakeParams;
  for (int i = 0; i < board.Width && static_cast<std::size_t>(i) < board.SlotColumns.size(); ++i)
    for (int j = 0; j < board.Height && static_cast<std::size_t>(j) < board.SlotColumns[i].SlotMakeParams.size(); ++j) {
      // A cell without a branch is skipped whatever its BranchType holds, so walls count only
      // together with the Branch obstacle.
      if (!HasBranch(board.At(i, j))) continue;
      // Read the walls afresh before each link: linking never changes this cell's own walls.
      if (board.At(i, j).BranchType.HasTopBranch) AddBranchToTop(level, i, j);
      if (board.At(i, j).BranchType.HasBottomBranch) AddBranchToBottom(level, i, j);
      if (board.At(i, j).BranchType.HasRightBranch) AddBranchToRight(level, i, j);
      if (board.At(i, j).BranchType.HasLeftBranch) AddBranchToLeft(level, i, j);
    }
}

void LevelGenerator::HandleTestLevelGoals(const std::vector<Goals>& goals, LevelData& level) {
  HandleTestLevelGoals(goals, level, GoalSpriteLists::FromReferences());
}

void LevelGenerator::HandleTestLevelGoals(const std::vector<Goals>& goals, LevelData& level,
                                          const GoalSpriteLists& sprites) {
  CheckCount(goals.size(), MaxTestLevelGoals, "goals");
  // The sum cannot overflow: 32 entries of 9999 come to 319968 at most.
  int zombieCount = 0;
  for (const Goals& entry : goals) {
    if (entry.count < 0 || entry.count > MaxTestLevelGoalCount)
      OutOfRange(Engine::Format("goal count {0} is outside 0 to {1}", entry.count, MaxTestLevelGoalCount));
    CheckKind(entry.zombieType, 0, Factory::MaxZombieType, "zombie type");
    CheckKind(entry.blockType, 0, static_cast<int>(BlockMakeType::Canon), "block type");
    // The two kinds are independent. An entry that names both a zombie and a block adds its count
    // to the kill goal and also gives a pop goal; one that names neither adds nothing.
    if (entry.zombieType != ZombieType::None) zombieCount += entry.count;
    if (entry.blockType != BlockMakeType::None) level.Goals.push_back(TestLevelGoal(entry, sprites));
  }
  // The kill goal counts the goal entries' zombies, not the enemies: the two may differ.
  if (zombieCount > 0) {
    // Pushed after the loop, so one kill goal covers the zombies of all entries, whatever their
    // kinds, and comes after the pop goals.
    auto kill = std::make_shared<LevelData::ZombieGoalData>();
    kill->Type = LevelData::GoalData::GoalType::KillZombie;
    kill->Sprite = sprites.SkullSprite;
    kill->Count = zombieCount;
    level.Goals.push_back(std::move(kill));
  }
}

std::shared_ptr<LevelData> LevelGenerator::BuildTestLevel(const TestLevel& record, int levelID,
                                                          const std::vector<Configuration::Zombies>& zombies,
                                                          const GoalSpriteLists& sprites) {
  // A level without a move is lost before it begins.
  if (record.moves < 1 || record.moves > MaxTestLevelMoves)
    OutOfRange(Engine::Format("moves {0} is outside 1 to {1}", record.moves, MaxTestLevelMoves));
  if (!IsShippedBackground(record.bgId)) OutOfRange("bgId \"" + record.bgId + "\" names no background");
  // The record's moves, background and boosts are checked before the model is created; the
  // enemies, grid and goals are checked as they are turned into it.
  CheckCount(record.availableBoostTypes.size(), MaxTestLevelBoosts, "boosts");
  for (Boost::BoostType boost : record.availableBoostTypes) CheckKind(boost, 0, 5, "boost type");
  auto level = std::make_shared<LevelData>();
  // The id is set before the grid is read because HandleTestLevelBlocks puts it into the message
  // about an undefined character.
  level->LevelID = levelID;
  level->GridMakeParams = Factory::GridMakeParams(Width, Height);
  for (auto& column : level->GridMakeParams.SlotColumns)
    for (auto& cell : column.SlotMakeParams) cell.Obstacles.emplace();
  level->BgID = record.bgId;
  level->RemainingMoves = record.moves;
  AddTestLevelWaves(record.enemies, zombies, *level);
  // The grid must come before the branches: its characters create the walls that
  // HandleTestLevelBranches then links to their neighbours.
  HandleTestLevelBlocks(record.grid, *level);
  HandleTestLevelBranches(*level);
  HandleTestLevelGoals(record.goals, *level, sprites);
  return level;
}

// levelId counts from 0 and level files from 1, so record 0 stands for level 1. The largest int is
// kept as it is, since adding one would overflow.
std::shared_ptr<LevelData> LevelGenerator::GenerateTestLevels(int levelId) {
  Engine::Debug::Log(Engine::Format("GenerateTestLevels: {0}", levelId));
  // The level the record stands for, whose file serves when the record cannot.
  const int levelID = levelId < std::numeric_limits<int>::max() ? levelId + 1 : levelId;
  auto features = Configs::FeatureConfiguration();
  const std::size_t available = features ? features->AllLevels.size() : 0;
  // The order of these tests matters: without features, available is 0 and the second test already
  // succeeds, so features is not dereferenced. A null entry in the list is treated like a record
  // that is absent.
  if (levelId < 0 || static_cast<std::size_t>(levelId) >= available || !features->AllLevels[levelId]) {
    const std::string message =
        Engine::Format("GenerateTestLevels: there is no test level {0} among {1}; level {2} is built from its file",
                       levelId, available, levelID);
    Engine::Debug::LogError(message);
    MF::Report(std::runtime_error(message));
    return GenerateLevel(levelID);
  }
  auto almanac = Configs::VazuvadavorConfiguration();
  static const std::vector<Configuration::Zombies> noZombies;
  std::shared_ptr<LevelData> level;
  try {
    level = BuildTestLevel(*features->AllLevels[levelId], levelID, almanac ? almanac->Zombies : noZombies,
                           GoalSpriteLists::FromReferences());
  } catch (const TestLevelError& e) {
    // An undefined character returns nullptr with no fallback and leaves the save game's current
    // level untouched. The other TestLevelError kinds go on to the level's file.
    if (e.kind == TestLevelError::Kind::UndefinedBlock) {
      auto* save = Save::SaveGame::Instance();
      const std::string message = Engine::Format("Undefined block type: {0} in level: {1}", std::string(1, e.character),
                                                 save ? save->GameData().LevelID : 0);
      Engine::Debug::LogError(message);
      MF::Report(std::runtime_error(message));
      return nullptr;
    }
    const std::string message = Engine::Format(
        "GenerateTestLevels: test level {0} is refused ({1}); level {0} is built from its file", levelID, e.what());
    Engine::Debug::LogError(message);
    MF::Report(std::runtime_error(message));
    // GenerateLevel stores its own result in the save game, so the fallback paths return directly
    // and skip the SetLevelData call at the end.
    return GenerateLevel(levelID);
  }
  // The first-move test is made only for a level that passes IsValid.
  if (!level->IsValid())
    Engine::Debug::LogWarning(Engine::Format(
        "GenerateTestLevels: test level {0} is not a valid level (an undescribed cell or no goal)", levelID));
  else if (!HasPossibleFirstMove(level->GridMakeParams)) {
    const std::string message = Engine::Format(
        "GenerateTestLevels: test level {0} is refused (its board has no first move); level {0} is built from its file",
        levelID);
    Engine::Debug::LogError(message);
    MF::Report(std::runtime_error(message));
    return GenerateLevel(levelID);
  }
  // Without a save instance the level is still returned to the caller, just not stored.
  if (auto* save = Save::SaveGame::Instance()) save->SetLevelData(level);
  return level;
}

}  // namespace MF::Level

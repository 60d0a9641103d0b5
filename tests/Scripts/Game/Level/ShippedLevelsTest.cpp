// Every shipped level goes through the real parser and must make a playable level; the scripted
// tutorial levels must hold the exact colours their chains use, also after the first chain has
// popped and the columns have fallen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Level/LevelFileParser.h"
#include "engine/io/Application.h"
#include "tests/Scripts/Game/Level/LevelTestSupport.h"

namespace {

using namespace MF;
using Factory::BlockMakeType;
using Factory::SlotMakeType;
using Level::LevelData;
using Level::LevelGenerator;
using S = Kinds::Simple;
using Cell = std::pair<int, int>;

class ShippedLevelsTest : public Test::LevelFileTest {
 protected:
  ShippedLevelsTest() {
    // Read the shipped folder, not the test's own.
    Engine::ApplicationSettings s = Engine::Application::Settings();
    s.streamingAssetsPath = Engine::Application::DefaultSettings().streamingAssetsPath;
    Engine::Application::Configure(s);
  }
  static int LastLevel() { return Configuration::ConfigurationAssets::Shared().Misc->LastLevel; }
};

const Factory::SlotMakeParams* CellAt(const LevelData& l, int c, int r) {
  if (c < 0 || c >= 7 || r < 0 || r >= 7) return nullptr;
  return &l.GridMakeParams.At(c, r);
}

bool IsPlainSimple(const Factory::SlotMakeParams* cell) {
  return cell && cell->Type == SlotMakeType::Regular && cell->BlockMakeParams.BlockType == BlockMakeType::Simple &&
         (!cell->Obstacles || cell->Obstacles->empty());
}

// A cell a chain can pop: a simple block, under an obstacle or not.
bool IsPoppable(const Factory::SlotMakeParams* cell) {
  return cell && cell->Type != SlotMakeType::Invisible && cell->BlockMakeParams.BlockType == BlockMakeType::Simple;
}

// The cells that pops can reach: a blocker next to a poppable cell takes its hits, and once it
// breaks its cell refills and passes the hits on; bricks and holes stop them for good.
std::set<Cell> Hittable(const LevelData& l) {
  std::set<Cell> reached;
  std::vector<Cell> open;
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r)
      if (IsPoppable(CellAt(l, c, r))) open.push_back({c, r});
  while (!open.empty()) {
    const auto [c, r] = open.back();
    open.pop_back();
    if (!reached.insert({c, r}).second) continue;
    for (Cell n : {Cell{c - 1, r}, Cell{c + 1, r}, Cell{c, r - 1}, Cell{c, r + 1}}) {
      const auto* cell = CellAt(l, n.first, n.second);
      if (cell && cell->Type != SlotMakeType::Invisible && cell->BlockMakeParams.BlockType != BlockMakeType::Brick)
        open.push_back(n);
    }
  }
  return reached;
}

TEST_F(ShippedLevelsTest, EveryLevelUpToTheLastIsAPlayableLevel) {
  const int last = LastLevel();
  ASSERT_GE(last, 60);
  const auto& maps = Configuration::ConfigurationAssets::Shared().Map->Maps;
  ASSERT_FALSE(maps.empty());
  EXPECT_EQ(maps.back().LevelRangeMax, last) << "the map's last page ends at the last level";
  EXPECT_FALSE(
      std::filesystem::exists(Engine::Application::streamingAssetsPath() + "/MF/" + std::to_string(last + 1) + ".txt"))
      << "no level beyond the last one";

  std::ostringstream table;
  table << "id  moves  goals | waves (zombies) | pieces\n";
  for (int id = 1; id <= last; ++id) {
    SCOPED_TRACE("level " + std::to_string(id));
    tw.logs().Clear();
    auto level = LevelGenerator::GenerateLevel(id);
    ASSERT_TRUE(level);
    EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 0u) << "the file names its own id";
    EXPECT_GT(level->RemainingMoves, 0);
    ASSERT_FALSE(level->Waves.empty());
    std::ostringstream waves;
    for (const auto& wave : level->Waves) {
      EXPECT_FALSE(wave.Zombies.empty()) << "no empty wave";
      waves << " [";
      for (auto z : wave.Zombies) {
        // Z7 kills never count for the kill goal: a written Z7 would leave it unreachable.
        EXPECT_NE(z, Factory::ZombieType::Z7);
        waves << Factory::NameOf(z) << ' ';
      }
      waves << ']';
    }
    ASSERT_GE(level->Goals.size(), 2u) << "the kill goal and a written goal";
    EXPECT_GT(level->Goals[0]->Count, 0);
    std::ostringstream goals;
    for (const auto& goal : level->Goals) {
      EXPECT_GT(goal->Count, 0);
      goals << static_cast<int>(goal->Type) << ':' << goal->Count << ' ';
      if (goal->Type == LevelData::GoalData::GoalType::CreateCombo) {
        EXPECT_LE(goal->Count * 4, level->RemainingMoves) << "a long chain every fourth move";
      }
      if (goal->IsSimpleBlockGoal()) {
        EXPECT_LE(goal->Count, level->RemainingMoves * 3) << "a short chain of the colour every move";
      }
    }

    // Every blocker and obstacle the goals count can be hit, and every item can fall out.
    std::map<std::string, int> pieces;
    const std::set<Cell> hittable = Hittable(*level);
    for (int c = 0; c < 7; ++c) {
      for (int r = 0; r < 7; ++r) {
        const auto& cell = level->GridMakeParams.At(c, r);
        const BlockMakeType kind = cell.BlockMakeParams.BlockType;
        if (kind != BlockMakeType::Simple && kind != BlockMakeType::None) ++pieces[Factory::NameOf(kind)];
        if (cell.Obstacles)
          for (auto o : *cell.Obstacles) ++pieces[Kinds::NameOf(o)];
        const bool blocker = kind == BlockMakeType::Stone || kind == BlockMakeType::Slime ||
                             kind == BlockMakeType::TeddyBear || kind == BlockMakeType::WhiteRock;
        if (blocker || (cell.Obstacles && !cell.Obstacles->empty() && !IsPoppable(&cell))) {
          EXPECT_TRUE(hittable.count({c, r})) << "cell " << c << "," << r << " can never be hit";
        }
        if (kind == BlockMakeType::Collectible) {
          for (int below = 0; below < r; ++below) {
            EXPECT_NE(level->GridMakeParams.At(c, below).BlockMakeParams.BlockType, BlockMakeType::Brick)
                << "the item in " << c << "," << r << " can never fall out";
          }
        }
      }
    }
    table << id << "  " << level->RemainingMoves << "  " << goals.str() << "|" << waves.str() << " |";
    for (const auto& [name, count] : pieces) table << ' ' << name << " x" << count;
    table << '\n';
  }
  if (std::getenv("MF_LEVEL_TABLE")) std::cout << table.str();
}

// ---- the tutorial boards ----

// The colours of a board after parsing: '?' for a random colour or anything but a simple block.
using Colours = std::map<Cell, S>;

Colours ColoursOf(const LevelData& l) {
  Colours out;
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r)
      if (IsPlainSimple(&l.GridMakeParams.At(c, r)))
        out[{c, r}] = l.GridMakeParams.At(c, r).BlockMakeParams.SubType.SimpleBlockType();
  return out;
}

// The board after a chain pops: the chain's last cell keeps the special piece it leaves, the
// other cells empty, and each column falls down over the gaps. Returns where the special lands.
Cell PopAndFall(Colours& colours, const std::vector<Cell>& chain, Cell special) {
  std::set<Cell> popped(chain.begin(), chain.end());
  popped.erase(special);
  Colours after;
  Cell landed = special;
  for (int c = 0; c < 7; ++c) {
    int to = 0;
    for (int r = 0; r < 7; ++r) {
      if (popped.count({c, r})) continue;
      if (Cell{c, r} == special) landed = {c, to};
      else if (colours.count({c, r})) after[{c, to}] = colours[{c, r}];
      ++to;
    }
  }
  colours = after;
  return landed;
}

struct Chain {
  std::vector<Cell> cells;
  S colour;
};

void ExpectChain(const Colours& colours, const Chain& chain, std::size_t skip = ~std::size_t{0}) {
  for (std::size_t i = 0; i < chain.cells.size(); ++i) {
    const Cell cell = chain.cells[i];
    if (i > 0) {
      const Cell prev = chain.cells[i - 1];
      EXPECT_LE(std::abs(prev.first - cell.first), 1);
      EXPECT_LE(std::abs(prev.second - cell.second), 1);
    }
    if (i == skip) continue;
    auto it = colours.find(cell);
    ASSERT_NE(it, colours.end()) << "cell " << cell.first << "," << cell.second << " holds no fixed colour";
    EXPECT_EQ(it->second, chain.colour) << "cell " << cell.first << "," << cell.second;
  }
}

struct SecondStep {
  // Where the first chain leaves its special piece (its last or, drawn backwards, its first cell).
  Cell special;
  Chain chain;
  // The index of the special piece in the second chain.
  std::size_t specialAt;
};

struct Script {
  int level;
  Chain first;
  std::vector<SecondStep> second;
};

TEST_F(ShippedLevelsTest, TutorialLevelsHoldTheColoursOfTheirScriptedChains) {
  const std::vector<Script> scripts = {
      {1, {{{2, 3}, {3, 3}, {4, 2}}, S::Yellow}, {}},
      {2,
       {{{2, 5}, {3, 5}, {4, 5}, {5, 4}, {4, 3}, {4, 2}}, S::Blue},
       {{{4, 2}, {{{4, 2}, {3, 3}, {2, 3}}, S::Yellow}, 0}, {{2, 5}, {{{2, 5}, {1, 4}, {1, 3}}, S::Red}, 0}}},
      {3,
       {{{2, 4}, {2, 3}, {2, 2}, {2, 1}, {3, 2}, {4, 2}, {4, 1}, {5, 1}}, S::Green},
       {{{5, 1}, {{{5, 1}, {4, 2}, {3, 2}}, S::Yellow}, 0},
        {{4, 1}, {{{4, 1}, {5, 2}, {5, 3}}, S::Purple}, 0},
        {{2, 1}, {{{2, 1}, {1, 2}, {1, 3}}, S::Yellow}, 0}}},
      {4,
       {{{0, 5}, {0, 4}, {1, 3}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}, S::Purple},
       {{{6, 2}, {{{4, 2}, {5, 2}, {6, 1}}, S::Green}, 2}, {{0, 5}, {{{0, 4}, {1, 3}, {1, 2}}, S::Green}, 0}}},
      {5, {{{1, 3}, {2, 3}, {3, 3}}, S::Yellow}, {}},
  };
  // The chains' lengths leave the pieces the script follows: none after the short chains (level
  // 1's second chain counts on a board without one), a rocket on levels 2 and 3, a magnet on 4.
  const auto& bands = Configuration::ConfigurationAssets::Shared().CriticalDamage->CriticalDamageInfo;
  for (const auto& script : scripts) {
    const int n = static_cast<int>(script.first.cells.size());
    SCOPED_TRACE("level " + std::to_string(script.level) + " chain of " + std::to_string(n));
    if (script.second.empty()) {
      EXPECT_LT(n, bands.CriticalDamageTreshold1);
    } else {
      EXPECT_GE(n, bands.CriticalDamageTreshold1);
      EXPECT_EQ(n >= bands.CriticalDamageTreshold3, script.level == 4);
    }
  }
  EXPECT_LT(4, bands.CriticalDamageTreshold1) << "level 1's four-chain leaves no piece";

  for (const auto& script : scripts) {
    SCOPED_TRACE("level " + std::to_string(script.level));
    auto level = LevelGenerator::GenerateLevel(script.level);
    ASSERT_TRUE(level);
    const Colours start = ColoursOf(*level);
    ExpectChain(start, script.first);
    for (const auto& step : script.second) {
      SCOPED_TRACE("special left at " + std::to_string(step.special.first) + "," + std::to_string(step.special.second));
      Colours after = start;
      const Cell landed = PopAndFall(after, script.first.cells, step.special);
      EXPECT_EQ(landed, step.chain.cells[step.specialAt]) << "the special piece lands on the second chain's path";
      ExpectChain(after, step.chain, step.specialAt);
    }
  }

  // Level 1's second chain comes after the first has popped and column 2 has fallen.
  auto level1 = LevelGenerator::GenerateLevel(1);
  ASSERT_TRUE(level1);
  Colours after = ColoursOf(*level1);
  PopAndFall(after, {{2, 3}, {3, 3}, {4, 2}}, {-1, -1});
  ExpectChain(after, {{{1, 5}, {2, 4}, {1, 3}, {2, 2}}, S::Red});

  // Level 5 shows a combo: two special pieces side by side; level 10 shows a boost on any board.
  auto level5 = LevelGenerator::GenerateLevel(5);
  ASSERT_TRUE(level5);
  EXPECT_EQ(level5->GridMakeParams.At(4, 5).BlockMakeParams.BlockType, BlockMakeType::Rocket);
  EXPECT_EQ(level5->GridMakeParams.At(5, 5).BlockMakeParams.BlockType, BlockMakeType::Rocket);
  EXPECT_TRUE(LevelGenerator::GenerateLevel(10));
}

}  // namespace

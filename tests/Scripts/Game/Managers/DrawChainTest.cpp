#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/render/LightningBoltScript.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace {

using MF::DrawChain;
using MF::Test::ChainFixture;
using Cell = ChainFixture::Cell;
using Events = std::vector<std::string>;

// Two rows of red pieces and the snake through them: along the bottom row, back along the top.
const std::vector<std::string> kRedRows = {"b b b b b b b", "b b b b b b b"};
std::vector<Cell> Snake(int n) {
  std::vector<Cell> out;
  for (int i = 0; i < n; ++i) out.push_back(i < 7 ? Cell{i, 0} : Cell{13 - i, 1});
  return out;
}
std::string Pop(Cell c, const std::string& leaves = "") {
  return "PopBegan (" + std::to_string(c.first) + "," + std::to_string(c.second) + ")" +
         (leaves.empty() ? "" : " -> " + leaves);
}

TEST(DrawChain, ReleaseGivesTheRewardOfTheLengthBandAndPopsBeforeDrawCompleted) {
  struct Case {
    const char* name;
    int length;
    bool levelTest;
    int tutorialNeeds;   // 0: no tutorial running
    const char* reward;  // what the head leaves; "" pops it plainly; nullptr pops nothing
  };
  const std::vector<Case> cases = {
      {"two pieces", 2, false, 0, nullptr},
      {"three", 3, false, 0, ""},
      {"four", 4, false, 0, ""},
      {"five", 5, false, 0, "Rocket/2"},
      {"six", 6, false, 0, "Rocket/2"},
      {"seven", 7, false, 0, "Rocket/3"},
      {"eight", 8, false, 0, "Rocket/3"},
      {"nine", 9, false, 0, "Magnet/3"},
      {"eleven", 11, false, 0, "Magnet/3"},
      {"test switch, nine", 9, true, 0, ""},
      {"test switch, two", 2, true, 0, nullptr},
      {"tutorial needing two", 2, false, 2, ""},
      {"tutorial needing four, three", 3, false, 4, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChainFixture f;
    f.Build(kRedRows);
    f.SetBands(5, 7, 9, c.levelTest);
    if (c.tutorialNeeds) {
      f.tutorial->_isTutorialActive = true;
      f.tutorial->_neededBlockPopCount = c.tutorialNeeds;
    }
    const auto path = Snake(c.length);
    for (const Cell& cell : path) f.Point(cell);
    f.events.clear();
    // The one draw a reward takes: a vertical small rocket or a blue magnet.
    f.tw.random().PushInt(c.reward && std::string(c.reward).starts_with("Magnet") ? 3 : 2);
    f.drawer->Complete();

    Events expected;
    const std::string n = std::to_string(c.length);
    if (!c.reward) {
      expected = {"ChainChanged 0 " + n, "DrawCompleted 0 " + n};
    } else {
      for (size_t i = 0; i + 1 < path.size(); ++i) expected.push_back(Pop(path[i]));
      expected.push_back(Pop(path.back(), c.reward));
      expected.push_back("DrawCompleted " + n + " " + n);
    }
    EXPECT_EQ(f.events, expected);
    // Everything is emptied after the release.
    EXPECT_EQ(f.drawer->GetChainCount(), 0);
    EXPECT_EQ(f.drawer->BlockDict().Count(), 0u);
    EXPECT_EQ(f.drawer->CurrentChainType(), MF::SimpleBlock::Type::None);
    EXPECT_EQ(f.drawer->_lineRenderer->positionCount(), 0);
  }
}

TEST(DrawChain, TheLevelFourTutorialMagnetIsGreen) {
  ChainFixture f;
  auto* save = f.save;
  save->GameData().LevelID = 4;
  f.Build(kRedRows);
  f.tutorial->_isTutorialActive = true;
  f.tutorial->_step = 1;
  f.tutorial->_neededBlockPopCount = 10;
  for (const Cell& cell : Snake(10)) f.Point(cell);
  f.tw.random().PushInt(3);
  f.drawer->Complete();
  ASSERT_GE(f.events.size(), 2u);
  EXPECT_EQ(f.events[f.events.size() - 2], Pop({4, 1}, "Magnet/2"));
}

TEST(DrawChain, GrowsAndStepsBackOnlyThroughThePieceBeforeTheHead) {
  ChainFixture f;
  f.Build({"b b b b", "b b b b"});
  f.Point({0, 0});
  f.Point({1, 0});
  f.Point({2, 0});
  EXPECT_EQ(f.drawer->GetState(), DrawChain::State::Added);
  EXPECT_EQ(f.drawer->_lineRenderer->positionCount(), 3);
  // Right after an addition the piece before the head only settles the state.
  f.Point({1, 0});
  EXPECT_EQ(f.drawer->GetState(), DrawChain::State::Idle);
  EXPECT_EQ(f.drawer->GetChainCount(), 3);
  // Any other chain piece is ignored.
  f.Point({0, 0});
  f.Point({2, 0});
  EXPECT_EQ(f.drawer->GetChainCount(), 3);
  // The next report of the piece before the head steps back, and again.
  f.events.clear();
  f.Point({1, 0});
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}, {1, 0}}));
  EXPECT_EQ(f.events, (Events{"ChainChanged 2 2"}));
  EXPECT_EQ(f.drawer->_lineRenderer->positionCount(), 2);
  EXPECT_FALSE(f.BlockAt<MF::Block>(2, 0)->IsHighlighted());
  EXPECT_TRUE(f.BlockAt<MF::Block>(1, 0)->IsSelected());
  f.Point({0, 0});
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}}));
  // A diagonal neighbour joins.
  f.Point({1, 1});
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}, {1, 1}}));
  EXPECT_EQ(f.drawer->_lineRenderer->startColor, DrawChain::GetLineColor(MF::SimpleBlock::Type::Red));
}

TEST(DrawChain, SteppingBackOverAPieceARocketTookAlongLeavesItInThePopSet) {
  ChainFixture f;
  // Red, a horizontal rocket (it takes the whole bottom row along), red, green.
  f.Build({"a a a a", "b f b c"});
  f.Point({0, 0});
  f.Point({1, 0});
  MF::Block* takenAlong = f.At(2, 0)->Block();
  ASSERT_TRUE(f.drawer->BlockDict().ContainsKey(takenAlong));
  f.Point({2, 0});
  f.Point({1, 0});  // settles the state
  f.events.clear();
  f.Point({1, 0});  // steps back over the red piece
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}, {1, 0}}));
  EXPECT_EQ(f.events, (Events{"ChainChanged 4 2"})) << "the rocket still takes its whole row";
  EXPECT_TRUE(f.drawer->BlockDict().ContainsKey(takenAlong));
}

TEST(DrawChain, AReleaseTooShortToPopFreesThePiecesAMagnetArmed) {
  ChainFixture f;
  f.Build({"b a b", "b ib a", "c a b"});
  // The magnet and one red piece: too short; the other red pieces were armed while it was drawn.
  f.Draw({{1, 1}, {0, 1}});
  for (const Cell& cell : std::vector<Cell>{{0, 2}, {2, 2}, {2, 0}}) {
    SCOPED_TRACE(std::to_string(cell.first) + "," + std::to_string(cell.second));
    EXPECT_FALSE(f.BlockAt<MF::Block>(cell.first, cell.second)->PopFromMagnet());
  }
  EXPECT_TRUE(f.BlockAt<MF::Magnet>(1, 1)->PopFromMagnet()) << "a magnet once in a chain keeps its own mark";
  // So a later pop reaches them instead of waiting for a magnet that will not fire.
  MF::Block* red = f.At(2, 2)->Block();
  red->Pop();
  EXPECT_TRUE(red->HasPopped());
  f.Settle();
}

TEST(DrawChain, RefusesPiecesThatDoNotTouchTheHeadOrAreWalledOff) {
  struct Case {
    const char* name;
    std::vector<std::string> rows, obstacles;
    Cell target;
  };
  const std::vector<Case> cases = {
      {"two cells away", {"b b b"}, {}, {2, 0}},
      {"another colour", {"b a b"}, {}, {1, 0}},
      {"the head's wall on its right", {"b b b"}, {"Y0100 . ."}, {1, 0}},
      {"the target's wall on its left", {"b b b"}, {". Y1000 ."}, {1, 0}},
      {"an iced target", {"b b b"}, {". I ."}, {1, 0}},
      {"a stone", {"b 0 b"}, {}, {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChainFixture f;
    // A row of another colour on top keeps every board playable, so that building it recolours nothing.
    std::vector<std::string> rows = {"e e e"}, obstacles;
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    if (!c.obstacles.empty()) obstacles = {". . ."};
    obstacles.insert(obstacles.end(), c.obstacles.begin(), c.obstacles.end());
    f.Build(rows, obstacles);
    f.Point({0, 0});
    f.Point(c.target);
    EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(f.drawer->GetState(), DrawChain::State::Idle);
  }
}

TEST(DrawChain, AChainStartedOnARocketTakesTheFirstColourPointedAt) {
  ChainFixture f;
  // (0,0) a rocket, (1,0) red, (2,0) green; (1,1) green.
  f.Build({"b a b", "f b a"});
  f.Point({0, 0});
  EXPECT_EQ(f.drawer->CurrentChainType(), MF::SimpleBlock::Type::None);
  // Green, refused for not touching the head, still decides the colour.
  f.Point({2, 0});
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(f.drawer->CurrentChainType(), MF::SimpleBlock::Type::Green);
  EXPECT_EQ(f.drawer->GetChainType(), 1);
  f.Point({1, 0});  // red: the wrong colour now
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}}));
  f.Point({1, 1});
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}, {1, 1}}));
}

TEST(DrawChain, AFailureWhileAddingReturnsTheDrawerToIdle) {
  ChainFixture f;
  f.Build({"b b b"});
  bool fail = true;
  auto failing = DrawChain::ChainChanged.Subscribe([&fail](const auto&, int) {
    if (std::exchange(fail, false)) throw std::runtime_error("listener failed");
  });
  EXPECT_THROW(f.Point({0, 0}), std::runtime_error);
  EXPECT_EQ(f.drawer->GetState(), DrawChain::State::Idle);
  f.Point({1, 0});
  f.Point({2, 0});
  EXPECT_EQ(f.drawer->GetChainCount(), 3);
}

TEST(DrawChain, AMiniRocketTravelsWithTheHeadAndStepsBack) {
  ChainFixture f;
  f.Build({"M1 b b b"});
  auto* rocket = f.BlockAt<MF::MiniRocket>(0, 0);
  // Its axis runs across the row, so it takes nothing along that is not in the chain.
  rocket->_direction = MF::MiniRocket::Direction::Vertical;
  auto* first = f.BlockAt<MF::Block>(1, 0);
  auto* second = f.BlockAt<MF::Block>(2, 0);
  f.Point({0, 0});
  f.Point({1, 0});
  f.Point({2, 0});
  // The mini rocket has swapped its way to the head's cell; the pieces it passed lie behind it.
  EXPECT_EQ(f.BlockAt<MF::Block>(2, 0), rocket);
  EXPECT_EQ(f.BlockAt<MF::Block>(0, 0), first);
  EXPECT_EQ(f.BlockAt<MF::Block>(1, 0), second);
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
  // Stepping back undoes the last swap; the stepped-over piece leaves the chain and the pop set.
  f.Point({1, 0});
  f.Point({1, 0});
  EXPECT_EQ(f.BlockAt<MF::Block>(1, 0), rocket);
  EXPECT_EQ(f.BlockAt<MF::Block>(2, 0), second);
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}}));
  EXPECT_FALSE(f.drawer->BlockDict().ContainsKey(second));
  // The mini rocket, under the pointer again, rejoins; a release of two undoes its travel and
  // leaves nothing in the chain.
  f.Point({1, 0});
  EXPECT_EQ(f.ChainCells(), (std::vector<Cell>{{0, 0}, {1, 0}}));
  f.drawer->Complete();
  EXPECT_EQ(f.BlockAt<MF::Block>(0, 0), rocket);
  EXPECT_EQ(f.BlockAt<MF::Block>(1, 0), first);
  EXPECT_EQ(f.events.back(), "DrawCompleted 0 0");
}

TEST(DrawChain, TheHitMapHoldsTheChainsNeighboursDuringDrawCompleted) {
  ChainFixture f;
  f.Build({"a a a a", "a b b b"});
  std::vector<Cell> hits;
  auto read = DrawChain::DrawCompleted.Subscribe([&](DrawChain*, const DrawChain::DrawCompleteAgrs& a) {
    for (const auto& [slot, direction] : a.EffectedBlocksDict) hits.push_back(f.grid->GetSlotRowCol(slot.get()));
  });
  for (Cell c : {Cell{1, 0}, Cell{2, 0}, Cell{3, 0}}) f.Point(c);
  f.drawer->Complete();
  // Every orthogonal neighbour of the three pops (the chain's own cells included).
  std::sort(hits.begin(), hits.end());
  EXPECT_EQ(hits, (std::vector<Cell>{{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}));
}

}  // namespace

namespace {

TEST(DrawChain, LineColoursOfTheChainColours) {
  using T = MF::SimpleBlock::Type;
  const std::vector<std::pair<T, Engine::Color>> cases = {
      {T::Red, {1, 0, 0}},
      {T::Green, {0, 1, 0}},
      {T::Blue, {0, 0, 1}},
      {T::Yellow, {1, 235 / 255.0f, 4 / 255.0f}},
      {T::Purple, {1, 0, 1}},
      {T::None, {1, 120 / 255.0f, 0}},
      {static_cast<T>(9), {1, 120 / 255.0f, 0}},
  };
  for (const auto& [type, colour] : cases) EXPECT_EQ(DrawChain::GetLineColor(type), colour) << static_cast<int>(type);
}

// Combo pops: the gathered pieces are announced before any of them pops.
struct ComboRecorder {
  explicit ComboRecorder(ChainFixture& f) : fixture(f) {
    sub = DrawChain::ComboPopCompleted.Subscribe([this](DrawChain*, const DrawChain::DrawCompleteAgrs& a) {
      fixture.events.push_back("ComboPopCompleted " + std::to_string(a.BlockDict.Count()) + " " +
                               std::to_string(a.RealChainLength) + (a.FromComboMerge ? " combo" : ""));
    });
  }
  ChainFixture& fixture;
  Engine::Subscription sub;
};

TEST(DrawChain, ComboPopOfTwoRocketsPopsTheirCellsAtOnce) {
  ChainFixture f;
  f.Build({"b a c"});
  ComboRecorder combo(f);
  f.drawer->ComboPop({f.At(0, 0), f.At(1, 0), f.At(2, 0)}, nullptr, MF::Rocket::Type::None, false);
  EXPECT_EQ(f.events, (Events{"ComboPopCompleted 3 3 combo", Pop({0, 0}), Pop({1, 0}), Pop({2, 0})}));
  EXPECT_EQ(f.drawer->GetChainCount(), 0);
}

TEST(DrawChain, ComboPopOfTwoMagnetsStrikesEachPieceInTurnThenPopsThemAll) {
  ChainFixture f;
  f.Build({"ib d e", "b a c"});
  std::vector<Engine::Ref<Engine::GameObject>> bolts;
  f.drawer->_boltTemplate = Engine::Template("Bolt", [&bolts](Engine::GameObject& root) {
    root.AddComponent<Engine::LineRenderer>();
    root.AddComponent<Engine::LightningBoltScript>();
    bolts.emplace_back(&root);
  });
  ComboRecorder combo(f);
  f.drawer->ComboPop({f.At(0, 0), f.At(1, 0), f.At(2, 0), f.At(1, 1)}, f.At(0, 1), MF::Rocket::Type::None, true);
  // One bolt per piece, 0.1 s apart, then three more waits before the pops.
  f.tw.StepSeconds(0.25);
  EXPECT_EQ(bolts.size(), 3u);
  EXPECT_TRUE(f.events.empty());
  f.tw.StepSeconds(0.6);
  EXPECT_EQ(bolts.size(), 4u);
  EXPECT_EQ(f.events, (Events{"ComboPopCompleted 4 4 combo", Pop({0, 0}), Pop({1, 0}), Pop({2, 0}), Pop({1, 1})}));
  for (const auto& bolt : bolts) EXPECT_FALSE(bolt) << "every bolt is gone";
}

}  // namespace

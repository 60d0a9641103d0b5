#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/LightningBoltScript.h"
#include "engine/render/LineRenderer.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

using Cell = std::pair<int, int>;

// Keeps the order and any repeats of the list, so callers decide whether either matters. Each
// block must still sit in a slot.
std::vector<Cell> CellsOf(BoardFixture& f, const Block::BlockList& blocks) {
  std::vector<Cell> out;
  for (const auto& b : blocks) out.push_back(f.grid->GetSlotRowCol(b->GetSlot()));
  return out;
}

// One board, the piece to ask, and the cells it should take, its own included. The order of the
// cells does not count but repeats do: the two-way rocket lists its own cell twice, once for its
// row and once for its column.
struct TakenCase {
  const char* what;
  std::vector<std::string> rows;
  Cell piece;
  Kinds::MiniRocketDirection miniAxis;  // for a mini rocket only
  std::vector<Cell> taken;
};

// Rows top first; cells are (column, row) from the bottom left.
const TakenCase kTaken[] = {
    {"a horizontal rocket takes its row", {"a b c", "b f a", "c a b"}, {1, 1}, {}, {{0, 1}, {1, 1}, {2, 1}}},
    {"a vertical rocket takes its column", {"a b c", "b g a", "c a b"}, {1, 1}, {}, {{1, 0}, {1, 1}, {1, 2}}},
    {"a two-way rocket takes its row, then its column",
     {"a b c", "b h a", "c a b"},
     {1, 1},
     {},
     {{0, 1}, {1, 1}, {2, 1}, {1, 0}, {1, 1}, {1, 2}}},
    {"a row with an empty cell lists only the pieces", {"f . c"}, {0, 0}, {}, {{0, 0}, {2, 0}}},
    {"a magnet takes every simple piece and magnet of its colour",
     {"c c c", "b ib a", "a c ib"},
     {1, 1},
     {},
     {{0, 1}, {1, 1}, {2, 0}}},
    {"a horizontal mini rocket takes two steps each way",
     {"a b M1 c a b"},
     {2, 0},
     Kinds::MiniRocketDirection::Horizontal,
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    {"a vertical mini rocket stops at the board's edge",
     {"a", "M2", "b", "c"},
     {0, 2},
     Kinds::MiniRocketDirection::Vertical,
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
};

TEST(SpecialBlocks, WhatEachPieceTakesAlong) {
  for (const auto& c : kTaken) {
    SCOPED_TRACE(c.what);
    BoardFixture f;
    f.Build(c.rows);
    Block* piece = f.At(c.piece.first, c.piece.second)->Block();
    ASSERT_NE(piece, nullptr);
    // The board token gives a mini rocket its colour but no axis, and without one the question
    // below throws.
    if (auto* mini = dynamic_cast<MiniRocket*>(piece)) mini->_direction = c.miniAxis;
    auto taken = piece->AdditionalBlocksToPop();
    ASSERT_TRUE(taken.has_value());
    auto cells = CellsOf(f, *taken);
    std::sort(cells.begin(), cells.end());
    auto expected = c.taken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cells, expected);
  }
}

TEST(SpecialBlocks, ChainMembersAreNeverTakenAlongAndAxislessPiecesFail) {
  BoardFixture f;
  f.Build({"a f b M1"});
  // Highlighting marks the piece as part of the drawn chain, so the rocket's row leaves out column
  // 0 and keeps the other three.
  f.At(0, 0)->Block()->SetIsHighlighted(true);
  auto taken = f.At(1, 0)->Block()->AdditionalBlocksToPop();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(CellsOf(f, *taken), (std::vector<Cell>{{1, 0}, {2, 0}, {3, 0}}));

  // A rocket without a type has no line to follow; it must throw rather than return an empty list,
  // as must the mini rocket whose axis was never set.
  dynamic_cast<Rocket*>(f.At(1, 0)->Block())->_type = Kinds::Rocket::None;
  EXPECT_THROW(f.At(1, 0)->Block()->AdditionalBlocksToPop(), std::logic_error);
  EXPECT_THROW(f.At(3, 0)->Block()->AdditionalBlocksToPop(), std::logic_error);
}

// Each total is the pop's 1 point plus the line: 60 for one axis, and 110 rather than 120 for
// both.
TEST(SpecialBlocks, ARocketsLineEarnsByItsAxes) {
  const std::pair<const char*, int> cases[] = {{"f", 1 + 60}, {"g", 1 + 60}, {"h", 1 + 110}};
  for (const auto& [token, points] : cases) {
    SCOPED_TRACE(token);
    BoardFixture f;
    f.Build({token});
    f.At(0, 0)->Block()->Pop();
    EXPECT_EQ(f.Score(), points);
    f.Settle();
  }
  BoardFixture f;
  f.Build({"M1"});
  auto* mini = f.BlockAt<MiniRocket>(0, 0);
  mini->_direction = Kinds::MiniRocketDirection::Horizontal;
  mini->PopAndReplace({Factory::BlockMakeType::Rocket, Kinds::Rocket::Vertical});
  // The mini rocket's line earns 30, and the board's new rocket 25.
  EXPECT_EQ(f.Score(), 1 + 30 + 25);
  f.Settle();
}

TEST(SpecialBlocks, AnArmedMagnetStrikesEachTargetInTurnThenPopsThemAndItself) {
  BoardFixture f;
  // The top row leaves a chain to draw, so the board is not recoloured.
  f.Build({"c c c", "b ib a", "a c b"});
  auto* magnet = f.BlockAt<Magnet>(1, 1);
  // This call arms the magnet and its targets: the two simple pieces of its colour and the magnet
  // itself.
  auto targets = magnet->AdditionalBlocksToPop();
  ASSERT_EQ(targets->size(), 3u);
  EXPECT_TRUE(magnet->PopFromMagnet());
  // An armed simple piece waits for the magnet.
  Block* red = f.At(0, 1)->Block();
  red->Pop();
  EXPECT_FALSE(red->HasPopped());

  // A bare bolt with just the two components a strike needs; bolts are then counted among the
  // magnet's children.
  magnet->_boltTemplate = Engine::Template("Bolt", [](Engine::GameObject& root) {
    root.AddComponent<Engine::LineRenderer>();
    root.AddComponent<Engine::LightningBoltScript>();
  });
  auto bolts = [magnet] { return magnet->gameObject()->GetComponentsInChildren<Engine::LightningBoltScript>(); };
  magnet->PopAndReplace({Factory::BlockMakeType::Rocket, Kinds::Rocket::Vertical});
  EXPECT_FALSE(magnet->HasPopped()) << "the firing replaces the plain pop";
  // At 0.55 s only the first target has been struck.
  f.tw.StepSeconds(0.55);
  ASSERT_EQ(bolts().size(), 1u) << "one bolt per target struck so far";
  const auto firstTargets = magnet->AdditionalBlocksToPop();
  EXPECT_EQ(bolts()[0]->StartPosition, magnet->transform()->position());
  EXPECT_EQ(bolts()[0]->EndPosition, (*firstTargets)[0]->transform()->position());
  EXPECT_FALSE(bolts()[0]->ManualMode);
  // Brings the clock to 2.8 s: all three bolts are out, but nothing has popped or scored yet.
  f.tw.StepSeconds(3 * 1.0 - 0.2 - 0.55);
  EXPECT_EQ(bolts().size(), 3u);
  EXPECT_FALSE(red->HasPopped());
  EXPECT_EQ(f.Score(), 0);
  // At 3.2 s the firing is over and everything pops together.
  f.tw.StepSeconds(0.4);
  // Two simple pieces (1 each) and the magnet's own plain pop (51); no reward rocket.
  EXPECT_EQ(f.Score(), 1 + 1 + 51);
  EXPECT_GT(magnet->MagnetPopTime(), 3.0f);
  f.Settle();
  // The rocket asked for in PopAndReplace must not turn up in any cell, since the firing took the
  // place of that pop.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_EQ(f.BlockAt<Rocket>(c, r), nullptr);
}

TEST(SpecialBlocks, AMagnetPoppedAgainWhileStrikingEndsOnlyWithItsOwnRoutine) {
  BoardFixture f;
  f.Build({"c c c", "b ib a", "a c b"});
  auto* magnet = f.BlockAt<Magnet>(1, 1);
  Block* red = f.At(0, 1)->Block();
  // Called only to arm the magnet; the list itself is not needed.
  magnet->AdditionalBlocksToPop();
  magnet->Pop();
  // The clock is now between strikes, with the firing well under way.
  f.tw.StepSeconds(0.75);
  // A rocket's line or a combo reaching it now must not end it: its targets would stay armed.
  magnet->Pop();
  magnet->PopAndReplace({Factory::BlockMakeType::Rocket, Kinds::Rocket::Vertical});
  EXPECT_FALSE(magnet->HasPopped());
  EXPECT_TRUE(magnet->IsFiring());
  // Reaches 3.75 s, past the end of the first firing. The total of 53 shows that the extra pops
  // neither restarted it nor added a rocket's 25.
  f.tw.StepSeconds(3.0);
  EXPECT_TRUE(red->HasPopped());
  EXPECT_EQ(f.Score(), 1 + 1 + 51) << "the same pops as an undisturbed firing";
  f.Settle();
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

TEST(SpecialBlocks, APieceThatCannotBeMadeLeavesTheCellEmptyAndEarnsNothing) {
  const Factory::BlockMakeParams rocket{Factory::BlockMakeType::Rocket, Kinds::Rocket::Vertical};
  {
    SCOPED_TRACE("a reward piece");
    BoardFixture f;
    f.Build({"a"});
    // With its template gone the factory cannot make this rocket, while the board's simple piece
    // is already in place.
    f.RemoveBlockTemplate(rocket);
    f.At(0, 0)->Block()->PopAndReplace(rocket);
    EXPECT_EQ(f.Score(), 1) << "the pop's point, and nothing for the rocket";
    EXPECT_EQ(f.At(0, 0)->Block(), nullptr);
  }
  {
    SCOPED_TRACE("a swapped piece");
    BoardFixture f;
    f.Build({"a"});
    f.RemoveBlockTemplate(rocket);
    // A swap is not a pop, so not even the 1 point is earned; the old piece still goes, and no
    // fault is recorded.
    f.At(0, 0)->Block()->Replace(rocket, true, true);
    EXPECT_EQ(f.Score(), 0);
    EXPECT_EQ(f.At(0, 0)->Block(), nullptr);
    EXPECT_EQ(f.Faults(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace MF::Test

namespace MF::Test {
namespace {

// A magnet whose next call for its targets fails.
class FailingMagnet : public Magnet {
 public:
  bool failNext = false;
  std::optional<BlockList> AdditionalBlocksToPop() override {
    if (failNext) {
      failNext = false;
      throw std::runtime_error("targets failed");
    }
    return Magnet::AdditionalBlocksToPop();
  }
};

// The routine's state lines after the breadcrumb's first line.
std::string MagnetState(bool animCor, bool played, bool armed, int count, int boltCount, int i, int bolts, int listed) {
  return Engine::Format(
      "HasPopped: False_animCor: {0}\n_isAnimPlayed: {1}\nPopFromMagnet: {2}\ncount: {3}\nboltCount: {4}\ni: "
      "{5}\n_bolts.Len: {6}\nblocksToPop.Len: {7}\n",
      animCor, played, armed, count, boltCount, i, bolts, listed);
}

// A failure at any step of the firing is reported, and the magnet stays on the board until its
// routine's end, where its targets and the magnet itself pop: a plain pop at the failure would
// take the magnet (and the routine) away and leave the armed pieces waiting for good. A failed
// call for targets strikes the pieces the magnet armed when it joined the pop set.
TEST(SpecialBlocks, AFailingMagnetFiringIsReportedAndStillEndsWithItsPops) {
  enum class Failing { Start, Strike, FinalPop };
  const struct {
    Failing where;
    std::vector<std::string> breadcrumbs;
    int score;  // the pops that still happen: each target 1, the magnet's plain pop 51
  } cases[] = {
      {Failing::Start,
       {"Magnet PopAnim 1\nHasPopped: False_animCor: False\n_isAnimPlayed: FalsePopFromMagnet: Trueex: targets "
        "failed \n"},
       1 + 1 + 51},
      {Failing::Strike,
       {"Magnet PopAnim 2\n" + MagnetState(true, true, true, 3, 1, 0, 0, 3) + "ex: bolt failed \n",
        "Magnet PopAnim 2\n" + MagnetState(true, true, true, 3, 2, 1, 0, 3) + "ex: bolt failed \n",
        "Magnet PopAnim 2\n" + MagnetState(true, true, true, 3, 3, 2, 0, 3) + "ex: bolt failed \n"},
       1 + 1 + 51},
      {Failing::FinalPop,
       {"Magnet PopAnim 3\n" + MagnetState(true, true, true, 3, 0, 0, 0, 3) + "ex: pop failed \n"},
       1 + 51},  // the failed pop earns nothing; the magnet's plain pop lets the other target go
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.where));
    BoardFixture f;
    BoardReports reports(f.tw);
    const Factory::BlockMakeParams blueMagnet{Factory::BlockMakeType::Magnet, Kinds::Magnet::Blue};
    f.factory->SetTemplate(
        blueMagnet, Engine::Template("FailingMagnet", [](Engine::GameObject& root) {
          root.tag = "Block";
          auto* sprite = Engine::GameObject::Create("Sprite", root.transform())->AddComponent<Engine::SpriteRenderer>();
          auto* magnet = root.AddComponent<FailingMagnet>();
          magnet->Sprite = sprite;
          magnet->_type = Kinds::Magnet::Blue;
        }));
    f.Build({"b b b", "c ic a", "a b c"});
    auto* magnet = f.BlockAt<FailingMagnet>(1, 1);
    ASSERT_NE(magnet, nullptr);
    Engine::Ref<Block> alive(magnet);
    magnet->AdditionalBlocksToPop();  // armed as it is when it joins a pop set
    magnet->failNext = c.where == Failing::Start;
    if (c.where == Failing::Strike)
      magnet->_boltTemplate =
          Engine::Template("Bolt", [](Engine::GameObject&) { throw std::runtime_error("bolt failed"); });
    Engine::Subscription failingPop;
    if (c.where == Failing::FinalPop)
      failingPop = Block::PopBegan.Subscribe([thrown = false](Block*, const Block::PoppedEventArgs&) mutable {
        if (thrown) return;
        thrown = true;
        throw std::runtime_error("pop failed");
      });

    magnet->Pop();
    f.tw.StepSeconds(1.5);
    ASSERT_TRUE(alive) << "still on the board, its routine running";
    EXPECT_FALSE(magnet->HasPopped());
    f.tw.StepSeconds(2.0);
    failingPop.Reset();
    EXPECT_EQ(reports.fakes.crashReports->Breadcrumbs(), c.breadcrumbs);
    EXPECT_TRUE(magnet->HasPopped()) << "the routine's end popped it";
    EXPECT_EQ(f.Score(), c.score);
    f.Settle();
  }
}

}  // namespace
}  // namespace MF::Test

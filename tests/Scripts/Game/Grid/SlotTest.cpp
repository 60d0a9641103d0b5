/*
 * Checks how a cell rules on movement and how its stack of obstacles comes apart. The passage
 * tests put branch walls, ice or chains on small boards and ask whether a piece may enter, leave
 * or slide in a given direction, including diagonal moves past a corner shared with a neighbour.
 * The later tests pop cells directly or through a neighbour's hit, and follow the stack, the
 * cell's type and the PopBegan event, which is shared by all slots, so listeners have to be
 * removed again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrimletLevels/Scripts/Branch.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Grid/Slot.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

// Turns letters into movement flags, so "LB" sets Left and Bottom. The letters may come in any
// order, and an unknown one is ignored without an error.
PopDirection Dir(const std::string& d) {
  PopDirection p;
  for (char c : d) {
    if (c == 'L') p.Left = true;
    if (c == 'R') p.Right = true;
    if (c == 'T') p.Top = true;
    if (c == 'B') p.Bottom = true;
  }
  return p;
}

// The position in this list is the column in WallCase's entry and leave strings, so reordering it
// would silently change what every row of kWalls means.
const std::vector<std::string> kDirections = {"L", "R", "T", "B", "LT", "LB", "RT", "RB"};

// Directions are those of the moving piece, so a wall stops entry from its own side: with walls
// "1000" a piece moving R cannot enter and one moving L cannot leave. A diagonal is closed here
// only when both walls that meet at the crossed corner stand: "0110" refuses LB, which enters at
// the top right, but "1100" refuses no diagonal.
struct WallCase {
  const char* walls;        // left, right, top, bottom as 0/1
  const char* entry;        // per direction in kDirections: 'x' = a movement that way cannot enter
  const char* leave;        // 'x' = a movement that way cannot leave
  const char* slideAccept;  // sliding in moving LB, then RB: 'x' = refused
  // False in exactly the rows with a bottom wall.
  bool canMove;
  // False in the rows with a top wall, a bottom wall or both.
  bool isMoveAllowed;
};

// One branch in the middle cell of a 3 x 3 board, no other branch nearby.
const WallCase kWalls[] = {
    {"0000", "........", "........", "..", true, true},  {"0001", "..x.....", "...x....", "..", false, false},
    {"0010", "...x....", "..x.....", "..", true, false}, {"0011", "..xx....", "..xx....", "..", false, false},
    {"0100", "x.......", ".x......", "..", true, true},  {"0101", "x.x.x...", ".x.x...x", "..", false, false},
    {"0110", "x..x.x..", ".xx...x.", "x.", true, false}, {"0111", "x.xxxx..", ".xxx..xx", "x.", false, false},
    {"1000", ".x......", "x.......", "..", true, true},  {"1001", ".xx...x.", "x..x.x..", "..", false, false},
    {"1010", ".x.x...x", "x.x.x...", ".x", true, false}, {"1011", ".xxx..xx", "x.xxxx..", ".x", false, false},
    {"1100", "xx......", "xx......", "..", true, true},  {"1101", "xxx.x.x.", "xx.x.x.x", "..", false, false},
    {"1110", "xx.x.x.x", "xxx.x.x.", "xx", true, false}, {"1111", "xxxxxxxx", "xxxxxxxx", "xx", false, false},
};

TEST(SlotPassage, EveryWallConfigurationAndDirection) {
  for (const auto& c : kWalls) {
    SCOPED_TRACE(std::string("walls ") + c.walls);
    BoardFixture f;
    f.Build({"- - -", "- . -", "- - -"}, {". . .", std::string(". Y") + c.walls + " .", ". . ."});
    Slot* mid = f.At(1, 1);
    // Without the branch every direction would be judged on a bare cell, so the test stops here.
    ASSERT_TRUE(mid->HasBranch());
    for (size_t i = 0; i < kDirections.size(); ++i) {
      SCOPED_TRACE("moving " + kDirections[i]);
      const PopDirection d = Dir(kDirections[i]);
      // Drawing a chain into the cell and accepting a moving block must agree on every direction;
      // leaving has its own column.
      EXPECT_EQ(mid->CanBeDrawnInChain(d), c.entry[i] == '.');
      EXPECT_EQ(mid->CanAcceptBlock(d), c.entry[i] == '.');
      EXPECT_EQ(mid->CanDrawOnDirection(d), c.leave[i] == '.');
    }
    EXPECT_EQ(mid->CanAcceptBlockHorizontal(Dir("LB")), c.slideAccept[0] == '.');
    EXPECT_EQ(mid->CanAcceptBlockHorizontal(Dir("RB")), c.slideAccept[1] == '.');
    // A straight slide direction is not examined.
    EXPECT_TRUE(mid->CanAcceptBlockHorizontal(Dir("B")));
    EXPECT_EQ(mid->CanMove(), c.canMove);
    EXPECT_EQ(mid->IsMoveAllowed(), c.isMoveAllowed);
    EXPECT_TRUE(mid->CanBeDrawnInChain(PopDirection{})) << "a movement without a flag crosses nothing";
    EXPECT_TRUE(f.Faults().empty());
  }
}

// The middle cell's own wall is not enough to close a diagonal in these cases; the wall has to run
// on past the corner being crossed. Moving LB enters at the top right, so a top wall closes it
// only if the right neighbour has a top wall too. A right wall closes it only if the cell directly
// above has one; the one on the cell up and to the right does not touch that corner.
struct CornerCase {
  const char* name;
  std::vector<std::string> obstacles;  // obstacle rows, top first; the tested cell is the middle
  const char* direction;
  // Chooses the question: true asks about entering the middle cell, false about leaving it.
  bool entering;
  bool open;
};

// A wall that runs on straight into the neighbour's wall closes the corner between them.
const CornerCase kCorners[] = {
    {"top wall, open corner", {". . .", ". Y0010 .", ". . ."}, "LB", true, true},
    {"top wall continued to the right", {". . .", ". Y0010 Y0010", ". . ."}, "LB", true, false},
    {"top wall continued to the left", {". . .", "Y0010 Y0010 .", ". . ."}, "RB", true, false},
    {"left neighbour's top wall leaves the right corner open", {". . .", "Y0010 Y0010 .", ". . ."}, "LB", true, true},
    {"right wall continued upwards", {". . Y0100", ". Y0100 .", ". . ."}, "LB", true, true},
    {"right wall continued upwards (above)", {". Y0100 .", ". Y0100 .", ". . ."}, "LB", true, false},
    {"leaving through a continued top wall", {". . .", "Y0010 Y0010 .", ". . ."}, "LT", false, false},
    {"leaving through an open corner", {". . .", ". Y0010 .", ". . ."}, "LT", false, true},
};

TEST(SlotPassage, CornerRuleLooksAcrossToTheNeighbour) {
  for (const auto& c : kCorners) {
    SCOPED_TRACE(c.name);
    BoardFixture f;
    f.Build({"- - -", "- . -", "- - -"}, c.obstacles);
    Slot* mid = f.At(1, 1);
    const PopDirection d = Dir(c.direction);
    EXPECT_EQ(c.entering ? mid->CanBeDrawnInChain(d) : mid->CanDrawOnDirection(d), c.open);
  }
}

// The same top wall and direction as the closed case in kCorners, but the right neighbour is an
// invisible cell, so the wall ends at the corner and the move stays open.
TEST(SlotPassage, InvisibleNeighbourDoesNotContinueAWall) {
  BoardFixture f;
  f.Build({"- - -", "- . *", "- - -"}, {". . .", ". Y0010 .", ". . ."});
  EXPECT_TRUE(f.At(1, 1)->CanBeDrawnInChain(Dir("LB")));
}

TEST(SlotPassage, IceAndChainStopEntryButNotLeaving) {
  BoardFixture f;
  f.Build({"I C -"});
  // Ice and chain must give identical answers: the cell cannot be entered or clicked and CanMove
  // is false, yet IsMoveAllowed stays true because neither cover is a wall.
  for (Slot* s : {f.At(0, 0), f.At(1, 0)}) {
    EXPECT_FALSE(s->CanBeDrawnInChain(Dir("L")));
    EXPECT_TRUE(s->CanDrawOnDirection(Dir("L")));
    EXPECT_FALSE(s->CanMove());
    EXPECT_TRUE(s->IsMoveAllowed());
    EXPECT_FALSE(s->IsClickable());
  }
  EXPECT_TRUE(f.At(0, 0)->HasIce());
  EXPECT_TRUE(f.At(1, 0)->HasChain());
  EXPECT_TRUE(f.At(2, 0)->IsClickable());
}

TEST(Slot, StateQuestions) {
  BoardFixture f;
  f.Build({". L * a"});
  EXPECT_TRUE(f.At(0, 0)->IsEmpty());
  // Takes the piece away and leaves the bubble, which alone must keep the cell from counting as
  // empty.
  f.At(1, 0)->Block()->Release();
  EXPECT_FALSE(f.At(1, 0)->IsEmpty()) << "a cell with an obstacle and no block is not empty";
  EXPECT_FALSE(f.At(2, 0)->HasBlock());
  EXPECT_FALSE(f.At(2, 0)->IsEmpty());
  EXPECT_FALSE(f.At(2, 0)->IsVisible());
  EXPECT_TRUE(f.At(3, 0)->HasBlock());
  EXPECT_FALSE(f.At(3, 0)->HasBranch());
  EXPECT_EQ(f.At(3, 0)->GetBranchType(), Kinds::BranchWalls{});
  // One step of time runs before the faults are read, so a failure that only shows up in that step
  // is caught too.
  f.tw.Step();
  EXPECT_TRUE(f.Faults().empty());
}

TEST(Slot, ConstructorNeedsALiveBoard) {
  BoardFixture f;
  // A plain try block rather than EXPECT_THROW, because the parameter name and the text of the
  // error are checked as well; ADD_FAILURE is reached only if nothing was thrown.
  try {
    Slot s(nullptr, Slot::Type::Regular);
    ADD_FAILURE();
  } catch (const Factory::ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "grid");
    EXPECT_STREQ(e.what(), "A slot cannot be created without a grid.");
  }
  // A board that has been destroyed must be refused just like a null one.
  Engine::Object::Destroy(f.grid->gameObject());
  EXPECT_THROW(Slot(f.grid, Slot::Type::Regular), Factory::ArgumentNullError);
}

// Records the slot events of a test.
struct SlotEvents {
  std::vector<Kinds::Obstacle> popped;
  // The listener is registered under this object's address and captures it, so the object must
  // stay where it is until the destructor removes the entry. Otherwise a pop in a later test would
  // call into a dead object.
  SlotEvents() {
    Slot::PopBegan.Add(this, [this](Slot*, const Slot::PoppedEventArgs& a) { popped.push_back(a.ObstacleType()); });
  }
  ~SlotEvents() { Slot::PopBegan.Remove(this); }
};

TEST(Slot, PopTakesTheTopObstacleOnly) {
  BoardFixture f;
  SlotEvents events;
  f.Build({"L"}, {"G"});  // bubble, then grass on top
  Slot* s = f.At(0, 0);
  ASSERT_EQ(s->Obstacles().size(), 2u);
  // The stack shrinks within the call, although the grass's break animation has not run yet. The
  // cell's type follows the stack: HasItem while the bubble remains, Regular once it is gone.
  s->Pop();
  EXPECT_EQ(events.popped, std::vector<Kinds::Obstacle>{Kinds::Obstacle::Grass});
  ASSERT_EQ(s->Obstacles().size(), 1u);
  EXPECT_EQ(s->Obstacles()[0]->ObstacleType(), Kinds::Obstacle::Bubble);
  EXPECT_EQ(s->SlotType(), Slot::Type::HasItem);
  s->Pop();
  EXPECT_TRUE(s->Obstacles().empty());
  EXPECT_EQ(s->SlotType(), Slot::Type::Regular);
  f.Settle();
  EXPECT_TRUE(f.Faults().empty());
}

TEST(Slot, PopReportsTheKindOfAnObstacleThatGoesAtOnce) {
  BoardFixture f;
  SlotEvents events;
  f.Build({"C TF07"});
  f.At(0, 0)->Pop();
  f.At(1, 0)->Pop();
  // Both obstacles are gone by the time Pop returns, so the kind has to travel in the event's
  // arguments.
  EXPECT_EQ(events.popped, (std::vector<Kinds::Obstacle>{Kinds::Obstacle::Chain, Kinds::Obstacle::Totem}));
  EXPECT_TRUE(f.At(0, 0)->Obstacles().empty());
  EXPECT_TRUE(f.At(1, 0)->Obstacles().empty());
}

TEST(Slot, NeighbourPopPassesCoversAndHitsIce) {
  BoardFixture f;
  SlotEvents events;
  f.Build({"I L"}, {"C ."});  // ice under a chain; a lone bubble
  Slot* iced = f.At(0, 0);
  // Unlike Pop, which takes the top obstacle, a neighbour's hit goes past the chain and breaks the
  // ice beneath, leaving the chain in place.
  iced->NeighbourPop(Dir("R"));
  EXPECT_EQ(events.popped, std::vector<Kinds::Obstacle>{Kinds::Obstacle::Ice});
  ASSERT_EQ(iced->Obstacles().size(), 1u);
  EXPECT_EQ(iced->Obstacles()[0]->ObstacleType(), Kinds::Obstacle::Chain);
  f.At(1, 0)->NeighbourPop(Dir("L"));
  EXPECT_EQ(events.popped.size(), 1u) << "a bubble ignores neighbour hits and raises nothing";
  EXPECT_EQ(f.At(1, 0)->Obstacles().size(), 1u);
}

TEST(Slot, OneNeighbourHitOnStackedIceTakesOneLayer) {
  BoardFixture f;
  SlotEvents events;
  f.Build({"I"}, {"I"});
  Slot* s = f.At(0, 0);
  ASSERT_EQ(s->Obstacles().size(), 2u);
  // The second layer must not be broken by the same hit, even though it is ice as well and is
  // exposed once the first is gone.
  s->NeighbourPop(Dir("R"));
  EXPECT_EQ(events.popped, std::vector<Kinds::Obstacle>{Kinds::Obstacle::Ice});
  ASSERT_EQ(s->Obstacles().size(), 1u);
  EXPECT_TRUE(s->HasIce());
  EXPECT_EQ(s->SlotType(), Slot::Type::HasItem);
  // Ice pays when its break ends, so the score is complete only after settling.
  f.Settle();
  EXPECT_EQ(f.Score(), 20) << "one layer's points";
  s->NeighbourPop(Dir("R"));
  EXPECT_TRUE(s->Obstacles().empty());
  EXPECT_EQ(s->SlotType(), Slot::Type::Regular);
}

TEST(SlotObstacles, BrokenIceGoesWhenItsAnimationEnds) {
  BoardFixture f;
  f.Build({"I Y1100"});
  // These references turn false once their obstacle is destroyed, which lets the test tell leaving
  // the stack from the end of the object's life.
  Engine::Ref<Obstacle> ice(f.At(0, 0)->Obstacles().at(0));
  Engine::Ref<Obstacle> branch(f.At(1, 0)->Obstacles().at(0));
  f.At(0, 0)->NeighbourPop(Dir("R"));
  EXPECT_TRUE(f.At(0, 0)->Obstacles().empty()) << "the cell is free at once";
  EXPECT_TRUE(ice) << "while the break animation plays";
  // Long enough for the ice's break animation to finish.
  f.tw.StepSeconds(0.6);
  EXPECT_FALSE(ice);
  f.At(1, 0)->Pop();  // the piece in the branch's own cell popped: every wall goes at once
  EXPECT_FALSE(branch);
  EXPECT_FALSE(f.At(1, 0)->HasBranch());
}

// The direction given is the way the hit travels, so it strikes the opposite wall: R breaks the
// left wall and B the top one. The branch and the cell's HasItem type last until no wall is left.
TEST(Slot, BranchLosesTheFacingWallAndLeavesWithItsLast) {
  BoardFixture f;
  SlotEvents events;
  f.Build({"Y1010"});
  Slot* s = f.At(0, 0);
  s->NeighbourPop(Dir("L"));  // hit from the right: no right wall, nothing changes
  EXPECT_EQ(s->GetBranchType(), (Kinds::BranchWalls{true, false, true, false}));
  s->NeighbourPop(Dir("R"));  // hit from the left breaks the left wall
  EXPECT_EQ(s->GetBranchType(), (Kinds::BranchWalls{false, false, true, false}));
  EXPECT_TRUE(s->HasBranch());
  s->NeighbourPop(Dir("B"));  // hit from above breaks the top wall, the last one
  EXPECT_FALSE(s->HasBranch());
  EXPECT_EQ(s->SlotType(), Slot::Type::Regular);
  EXPECT_EQ(events.popped.size(), 3u) << "every hit on a branch is reported, done or not";
}

TEST(Slot, ListenerReadingTheStackDoesNotCostTheObstacleBelow) {
  BoardFixture f;
  f.Build({"Y1000 L"}, {"C C"});  // a branch under a chain; a bubble under a chain
  // A goal counter reads the stacks while the event is raised, after the obstacle destroyed itself.
  std::vector<size_t> seen;
  // The address of the local vector serves as the listener's key. Each entry is the stack's size
  // as seen from inside the event: 1 both times, so the broken obstacle has already left and the
  // one that stays is still there.
  Slot::PopBegan.Add(&seen, [&seen](Slot* s, const Slot::PoppedEventArgs&) { seen.push_back(s->Obstacles().size()); });
  Slot* branched = f.At(0, 0);
  branched->NeighbourPop(Dir("R"));  // breaks the only wall: the branch goes at once
  ASSERT_EQ(branched->Obstacles().size(), 1u);
  EXPECT_EQ(branched->Obstacles()[0]->ObstacleType(), Kinds::Obstacle::Chain);
  Slot* chained = f.At(1, 0);
  chained->Pop();  // the chain on top goes at once
  ASSERT_EQ(chained->Obstacles().size(), 1u);
  EXPECT_EQ(chained->Obstacles()[0]->ObstacleType(), Kinds::Obstacle::Bubble);
  Slot::PopBegan.Remove(&seen);
  EXPECT_EQ(seen, (std::vector<size_t>{1u, 1u}));
}

// Popping an ordinary cell down to an empty stack makes it Regular; an invisible cell must not be
// turned into a playable one that way.
TEST(Slot, InvisibleCellStaysInvisibleWhenPopped) {
  BoardFixture f;
  f.Build({"* -"});
  f.At(0, 0)->Pop();
  f.At(0, 0)->NeighbourPop(Dir("L"));
  EXPECT_EQ(f.At(0, 0)->SlotType(), Slot::Type::Invisible);
}

TEST(Slot, AddNewObstacleAsksTheBoard) {
  BoardFixture f;
  f.Build({"- -"});
  f.At(1, 0)->AddNewObstacle(Kinds::Obstacle::Chain);
  ASSERT_TRUE(f.At(1, 0)->HasChain());
  EXPECT_EQ(f.At(1, 0)->SlotType(), Slot::Type::Regular) << "an added obstacle does not change the cell's type";
}

TEST(Slot, AThrownObstacleRaisesItsGoalsCount) {
  BoardFixture f;
  // Puts a goal into the level and returns the same shared object, so the test later reads the
  // very count the level holds.
  auto goal = [&f](Kinds::Obstacle kind, int count) {
    auto g = std::make_shared<Level::LevelData::SlotGoalData>();
    g->Type = Level::LevelData::GoalData::GoalType::PopObstacle;
    g->ObstacleType = kind;
    g->Count = count;
    f.level->Goals.push_back(g);
    return g;
  };
  auto chains = goal(Kinds::Obstacle::Chain, 2);
  auto ice = goal(Kinds::Obstacle::Ice, 1);
  f.Build({"- -"});
  f.At(0, 0)->AddNewObstacle(Kinds::Obstacle::Chain);
  f.At(1, 0)->AddNewObstacle(Kinds::Obstacle::Chain);
  // Two thrown chains raise the target from 2 to 4, one each; progress stays 0 because nothing has
  // been popped.
  EXPECT_EQ(chains->Count, 4);
  EXPECT_EQ(ice->Count, 1) << "only the goal of the thrown kind";
  EXPECT_EQ(chains->Progress, 0);
}

// The side comes before the vertical part, with no separator, and no flags give an empty string.
TEST(PopDirection, NamesTheSetFlagsInOrder) {
  EXPECT_EQ(Dir("LB").ToString(), "LeftBottom");
  EXPECT_EQ(Dir("RT").ToString(), "RightTop");
  EXPECT_EQ(PopDirection{}.ToString(), "");
}

}  // namespace
}  // namespace MF::Test

/*
 * Hits blockers and obstacles on small text-built boards and checks their stages, points, breaks
 * and the spreading of slimes. A hit goes in through Pop or NeighbourPopped; a piece's points are
 * on the level's score when the call returns, while the piece itself stays until its break
 * animation has played. Tests therefore read the score right after a hit and then step the world
 * to see the piece go. Engine::Ref handles turn false once their object is destroyed, which is how
 * a departure is observed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Slime.h"
#include "Scripts/Game/Grid/Blocks/Stone.h"
#include "Scripts/Game/Grid/Blocks/TeddyBear.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Misc/References.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonData.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

// The two ways a piece can be hit: directly through Pop, or through NeighbourPopped when something
// beside it pops. Some pieces answer them differently, as the closed bear does.
enum class Hit { Pop, Neighbour };

struct BlockerCase {
  const char* what;
  const char* token;
  std::vector<Hit> hits;
  // Running totals, one for each entry of hits. Both lists need the same length, since one index
  // walks them together.
  std::vector<int> scoreAfterEach;
  bool gone;  // the piece has left the board once its break has played
};

// The gain of a hit is the difference between neighbouring totals. Stone "0" earns 20, 20 and then
// 41, making 81; stone "2" starts at its last stage and earns the same 41 with its only hit.
const BlockerCase kBlockers[] = {
    {"a stone breaks on the third hit", "0", {Hit::Pop, Hit::Pop, Hit::Pop}, {20, 40, 81}, true},
    {"a stone takes neighbour hits the same way",
     "0",
     {Hit::Neighbour, Hit::Neighbour, Hit::Neighbour},
     {20, 40, 81},
     true},
    {"a stone placed damaged needs fewer hits", "2", {Hit::Pop}, {41}, true},
    {"a white rock breaks on the second hit", "W0", {Hit::Pop, Hit::Pop}, {20, 61}, true},
    {"a neighbour opens a closed bear without points, the next breaks it",
     "A",
     {Hit::Neighbour, Hit::Neighbour},
     {0, 21},
     true},
    {"a bear hit by pops earns for each hit", "A", {Hit::Pop, Hit::Pop}, {20, 41}, true},
    {"a neighbour's pop clears a slime", "S", {Hit::Neighbour}, {21}, true},
    {"a brick never leaves and earns nothing", "B", {Hit::Pop, Hit::Neighbour}, {0, 0}, false},
    {"a collectible earns 5 per special hit and stays", "X1", {Hit::Pop, Hit::Pop}, {5, 10}, false},
};

TEST(Blocker, HitsStagesAndPoints) {
  for (const auto& c : kBlockers) {
    SCOPED_TRACE(c.what);
    BoardFixture f;
    f.Build({c.token});
    // A Ref and not a bare pointer, because the piece may be destroyed before it is tested again
    // after Settle.
    Engine::Ref<Block> piece(f.At(0, 0)->Block());
    ASSERT_TRUE(piece);
    for (size_t i = 0; i < c.hits.size(); ++i) {
      if (c.hits[i] == Hit::Pop) piece->Pop();
      else piece->NeighbourPopped();
      // No frame has run since the hit, so the points must be credited inside the call.
      EXPECT_EQ(f.Score(), c.scoreAfterEach[i]) << "after hit " << i + 1;
    }
    f.Settle();
    EXPECT_EQ(!piece, c.gone);
    EXPECT_EQ(f.Score(), c.scoreAfterEach.back()) << "a break earns nothing more when it ends";
  }
}

// Counts the slimes really standing in slots, as a check independent of the board's own
// SlimeCount. Cells without a slot or a block are skipped.
int SlimesOnBoard(BoardFixture& f) {
  int n = 0;
  for (int c = 0; c < f.grid->Width(); ++c)
    for (int r = 0; r < f.grid->Height(); ++r)
      if (Slot* s = f.At(c, r); s && s->Block() && dynamic_cast<Slime*>(s->Block())) ++n;
  return n;
}

TEST(Blocker, SlimeSpreadsOncePerTurnAndRestsAfterASlimeDied) {
  BoardFixture f;
  // The slime stands at (0, 1) with a brick below, so the green piece at (1, 1) is the one
  // neighbour it can take. That makes the target of the spread certain.
  f.Build({"S a b", "B B B"});
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 2);
  EXPECT_EQ(SlimesOnBoard(f), 2);
  EXPECT_NE(dynamic_cast<Slime*>(f.At(1, 1)->Block()), nullptr) << "the one simple neighbour";
  // A slime dies: the next turn rests, the one after spreads again.
  f.At(1, 1)->Block()->NeighbourPopped();
  f.Settle();
  // The dead slime's cell has to be refilled before spreading is tried again. It is the only side
  // the remaining slime can grow to, and an empty cell would offer no piece to replace.
  f.grid->UpdateGrid();
  f.Settle();
  EXPECT_EQ(f.grid->SlimeCount(), 1);
  ASSERT_TRUE(f.grid->IsSlimePopped());
  // This call spends the popped mark and spreads nothing; without the mark, the same call on the
  // same board makes the second slime.
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 1);
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 2);
}

TEST(Blocker, ASlimeThatCannotBeMadeLeavesTheCellEmptyAndCountsNothing) {
  BoardFixture f;
  f.Build({"S a", "B B"});
  // With its template gone, the factory returns null for a slime instead of throwing. The green
  // piece has left its cell by then, so the cell ends up empty, which the integrity check accepts.
  f.RemoveBlockTemplate({Factory::BlockMakeType::Slime, Kinds::Slime::Slime});
  f.grid->CheckPossibleSlimes();
  EXPECT_EQ(f.grid->SlimeCount(), 1);
  EXPECT_EQ(f.At(1, 1)->Block(), nullptr);
  EXPECT_EQ(f.Faults(), std::vector<std::string>{});
}

// A failed spreading says what the board and the services it uses looked like, and reports an
// error of its own name.
TEST(Blocker, AFailedSpreadingIsReportedWithTheBoardsState) {
  BoardFixture f;
  // Set up before Build, so reports made while the board is being built are collected too. That is
  // why the checks below look only at the last entry.
  BoardReports reports(f.tw);
  f.Build({"S a", "B B"});
  // Unlike a removed template, this one throws while the slime is being made. Its message must
  // come back in the "ex:" line.
  f.factory->SetTemplate({Factory::BlockMakeType::Slime, Kinds::Slime::Slime},
                         Engine::Template("Slime", [](Engine::GameObject&) { throw std::runtime_error("no slime"); }));
  f.grid->CheckPossibleSlimes();
  const auto& fakes = reports.fakes;
  // (The board's deadlock check has already reported that this small board has no chain.)
  ASSERT_FALSE(fakes.crashReports->Reports().empty());
  EXPECT_EQ(fakes.crashReports->Reports().back().message, "CheckPossibleSlimes");
  ASSERT_FALSE(fakes.crashReports->Breadcrumbs().empty());
  // The values mirror the fixture: one slime, a save game with a level and a single goal, but no
  // sound controller or HUD. The scene index is filled in at run time.
  const std::string expected =
      "CheckPossibleSlimes\n_slimeCount: 1\n_isSlimePopped: False\n_slimeIndexPairs: True\n"
      "_slimeIndexPairs count: 1\nSoundController: False\nHudManager: False\n"
      "SaveGame: True\nLevelData: True\nGoals: True\nGoalsCount: 1\n" +
      Engine::Format("scene: {0}\n", BoardServices::ActiveSceneIndex()) + "ex: no slime \n\n";
  EXPECT_EQ(fakes.crashReports->Breadcrumbs().back(), expected);
  EXPECT_EQ(f.grid->SlimeCount(), 1) << "nothing was counted";
}

struct BreakCase {
  const char* token;
  bool obstacle;         // the cell's top obstacle breaks, not the piece
  int hits;              // pops until the break starts
  const char* skeleton;  // in content/Skeletons/Board
  const char* animation;
  // Points added when the break ends, apart from those of the hits. The obstacles pay 20 here; the
  // pieces pay 0, as theirs came with the hit.
  int pointsAtTheEnd;
  bool finishesItsPop;  // raises PopFinished when the break has played
};

// Each break lasts as long as its skeleton file says: the piece or obstacle stays (and the points
// of the end wait) until then, and goes right after.
TEST(Blocker, BreaksLastAsLongAsTheirAnimation) {
  const BreakCase cases[] = {
      {"2", false, 1, "Stone", "animation", 0, false},  {"W1", false, 1, "WhiteRock", "animation", 0, false},
      {"A", false, 2, "TeddyBear", "3", 0, true},       {"S", false, 1, "Slime", "animation_03", 0, true},
      {"L", true, 1, "Bubble", "animation", 20, false}, {"I", true, 1, "Ice", "animation", 20, false},
      {"G", true, 1, "Grass", "animation", 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    BoardFixture f;
    f.Build({c.token});
    auto data = Engine::SkeletonData::Load(std::string("Board/") + c.skeleton);
    ASSERT_TRUE(data);
    // The expected time is read from the skeleton file itself, so the test follows the animation
    // if its length changes. A zero length would make the frame counts below meaningless.
    const float length = data->GetAnimationDuration(c.animation);
    ASSERT_GT(length, 0.0f);
    int finished = 0;
    // The event covers every block and the handler does not filter, so the count relies on the
    // board having a single cell.
    auto sub = Block::PopFinished.Subscribe([&finished](Block*, const Block::PoppedEventArgs&) { ++finished; });

    // Held as a Component because the target may be an Obstacle or a Block, which are reached
    // through different calls.
    Engine::Ref<Engine::Component> target;
    if (c.obstacle) target = f.At(0, 0)->Obstacles().at(0);
    else target = f.At(0, 0)->Block();
    for (int i = 0; i < c.hits; ++i) {
      // An obstacle is hit through its slot, which passes the pop to the obstacle on top; a piece
      // is hit directly.
      if (c.obstacle) f.At(0, 0)->Pop();
      else static_cast<Block*>(target.get())->Pop();
    }
    Engine::Transform* spine = target->transform()->Find("Spine");
    ASSERT_TRUE(spine);
    EXPECT_TRUE(spine->gameObject()->activeSelf()) << "the break shows";
    // Read after the hits, so only points paid at the end of the break can change it.
    const int before = f.Score();
    // Counted at 60 frames a second and rounded down. A break of 0.51 s gives 30: it must still
    // play after 29 frames and be gone after 32, which leaves room for the dropped fraction and
    // the removal.
    const int frames = static_cast<int>(length * 60.0f);
    f.tw.Step(frames - 1);
    EXPECT_TRUE(target) << "still playing after " << frames - 1 << " frames";
    EXPECT_EQ(f.Score(), before);
    EXPECT_EQ(finished, 0);
    f.tw.Step(3);
    EXPECT_FALSE(target) << "gone once " << length << " s have played";
    EXPECT_EQ(f.Score(), before + c.pointsAtTheEnd);
    EXPECT_EQ(finished, c.finishesItsPop ? 1 : 0);
  }
}

TEST(Blocker, TheBearShowsItselfOpenAfterItsFirstHit) {
  BoardFixture f;
  f.Build({"A"});
  auto* bear = f.BlockAt<TeddyBear>(0, 0);
  ASSERT_TRUE(bear && bear->_spineController);
  auto* skeleton = bear->_spineController->GetComponent<Engine::SkeletonAnimation>();
  // A frame runs before the first reading so that the skeleton has drawn its closed pose.
  f.tw.Step();
  EXPECT_EQ(skeleton->DrawnSpriteName(), "Blocks/TeddyBear_Closed");
  bear->NeighbourPopped();
  f.Settle();
  EXPECT_EQ(skeleton->DrawnSpriteName(), "Blocks/TeddyBear_Open");
}

// A break never waits for an end that cannot come: without a controller, or with a skeleton that
// lacks the animation, the piece or obstacle goes on the next frame with its points.
TEST(Blocker, ABreakWithoutItsAnimationEndsOnTheNextFrame) {
  BoardFixture f;
  f.Build({"I 2"});
  Engine::Ref<Obstacle> ice(f.At(0, 0)->Obstacles().at(0));
  // Two ways to lack an animation: the ice has no controller at all, while the stone keeps its
  // controller but gets a skeleton that knows only "idle".
  ice->_spineController = nullptr;
  Engine::Ref<Block> stone(f.At(1, 0)->Block());
  static_cast<Stone*>(stone.get())->_spineController->GetComponent<Engine::SkeletonAnimation>()->skeletonData =
      Engine::SkeletonData::Parse(R"({"skeleton": "bare", "animations": [{"name": "idle", "duration": 1}]})", "test");
  f.At(0, 0)->Pop();
  stone->Pop();
  // Taken after both pops, so the stone's points are already in it and the 20 still to come are
  // the ice's.
  const int before = f.Score();
  EXPECT_TRUE(ice && stone) << "not inside the call";
  f.tw.Step(2);
  EXPECT_FALSE(ice);
  EXPECT_FALSE(stone);
  EXPECT_EQ(f.Score(), before + 20) << "the ice's points";
}

TEST(Blocker, StonesAndWhiteRocksShowTheirStage) {
  BoardFixture f;
  f.Build({"0 W0"});
  auto sprite = [](const char* name) {
    return Engine::Sprite::Create("", Engine::Rect(0, 0, 10, 10), {0.5f, 0.5f}, 100, name);
  };
  // The sprites are supplied after Build, so a piece has to look up its picture when it is hit,
  // not when it is made.
  auto* references = Engine::GameObject::Create("References")->AddComponent<References>();
  references->SetStoneSprites({sprite("stone0"), sprite("stone1"), sprite("stone2")});
  references->SetWhiteRockSprites({sprite("rock0"), sprite("rock1")});
  Block* stone = f.At(0, 0)->Block();
  Block* rock = f.At(1, 0)->Block();
  // The stone takes one hit of each sort, and both move it on by one stage. Two hits for the stone
  // and one for the rock bring each to its last picture without breaking it.
  stone->NeighbourPopped();
  EXPECT_EQ(stone->Sprite->sprite->name, "stone1");
  stone->Pop();
  EXPECT_EQ(stone->Sprite->sprite->name, "stone2");
  rock->Pop();
  EXPECT_EQ(rock->Sprite->sprite->name, "rock1");
}

}  // namespace
}  // namespace MF::Test

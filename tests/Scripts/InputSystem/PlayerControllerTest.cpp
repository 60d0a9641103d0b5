/*
 * Plays scripted presses, moves and releases on a small board and checks what PlayerController
 * announces and what chain comes of it. ChainFixture builds the grid from text rows, queues the
 * pointer events by cell and keeps its own log of chain events. Announcements listens beside it
 * and writes the input signals as short strings, so a test compares a whole sequence with its
 * order and repeats. The board is built first, then the listener is attached and then the events
 * are queued, as a signal sent before the listener exists is not recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace {

using MF::PlayerController;
using MF::Test::ChainFixture;
using Cell = ChainFixture::Cell;

// Records what the pointer input announces, by cell.
struct Announcements {
  // The handlers capture this object and the fixture by reference, so it must stay where it was
  // built and be declared after the fixture it reads.
  explicit Announcements(ChainFixture& f) {
    pointed = PlayerController::BlockPointed.Subscribe([this, &f](MF::Block* b) {
      // The first number runs along a text row and the second counts the rows, as in the cells the
      // tests press: the fifth block of row 0 is logged as 4,0.
      log.push_back(b ? "block " + std::to_string(f.grid->GetSlotRowCol(b->GetSlot()).first) + "," +
                            std::to_string(f.grid->GetSlotRowCol(b->GetSlot()).second)
                      : "no block");
    });
    // PointerDown is logged as released because it arrives when the press ends: the expected
    // sequences have it after the last block and before the touch end.
    released = PlayerController::PointerDown.Subscribe([this] { log.push_back("released"); });
    touchStart = PlayerController::TouchStart.Subscribe([this](auto, float) { log.push_back("touch start"); });
    touchEnd = PlayerController::TouchEnd.Subscribe([this](auto, float) { log.push_back("touch end"); });
  }
  std::vector<std::string> log;
  Engine::Subscription pointed, released, touchStart, touchEnd;
};

TEST(PlayerController, ScriptedPointerEventsDrawAndPopAChain) {
  ChainFixture f;
  f.Build({"a a a a", "b b b a"});
  f.Draw({{0, 0}, {1, 0}, {2, 0}});
  // The pops follow the order in which the cells were joined, and DrawCompleted comes after the
  // last of them.
  EXPECT_EQ(f.events,
            (std::vector<std::string>{"ChainChanged 1 1", "ChainChanged 2 2", "ChainChanged 3 3", "PopBegan (0,0)",
                                      "PopBegan (1,0)", "PopBegan (2,0)", "DrawCompleted 3 3"}));
}

TEST(PlayerController, AFastDragCountsEveryCellItCrossesInOrder) {
  ChainFixture f;
  f.Build({"a a a a a", "b b b b b"});
  Announcements said(f);
  // One frame from the first to the fourth cell, then a release at once at the fifth: every cell
  // on the way joins, as it would in a slow drag.
  f.Press({0, 0});
  f.MoveTo({3, 0});
  f.Release({4, 0});
  EXPECT_EQ(said.log, (std::vector<std::string>{"touch start", "block 0,0", "block 1,0", "block 2,0", "block 3,0",
                                                "block 4,0", "released", "touch end"}));
  EXPECT_EQ(f.events.back(), "DrawCompleted 5 5");
  // A diagonal swipe passes through the corner between the cells and joins them diagonally.
  f.Build({"a a b", "a b a", "b a a"});
  // Row 0 is the last text row, so the three b blocks lie at (0,0), (1,1) and (2,2). If crossing a
  // corner counted as entering the a blocks beside it, the chain would not reach three.
  f.Press({0, 0});
  f.MoveTo({2, 2});
  f.Release({2, 2});
  EXPECT_EQ(f.events.back(), "DrawCompleted 3 3");
}

TEST(PlayerController, WhereAnEnlargedBlockOverlapsItsNeighbourTheNearestCentreWins) {
  ChainFixture f;
  f.Build({"b b"});
  Announcements said(f);
  f.Press({0, 0});
  f.tw.StepSeconds(0.5);  // the selected block has grown over the gap
  // A point inside both blocks, nearer the second one's centre.
  const Engine::Vector3 first = f.grid->GetSlotPosition(f.At(0, 0));
  const Engine::Vector3 second = f.grid->GetSlotPosition(f.At(1, 0));
  // At 0.65 of the way the point is 0.65 of the spacing from the first centre and 0.35 from the
  // second.
  const Engine::Vector3 between = first + (second - first) * 0.65f;
  // Without this check the test could pass with the point outside the first block, where there is
  // no overlap to decide.
  ASSERT_TRUE(f.BlockAt<MF::Block>(0, 0)->GetComponent<Engine::Collider2D>()->OverlapPoint(Engine::Vector2(between)));
  // MoveTo takes a cell, so a point between two centres has to be queued by hand in screen
  // coordinates.
  Engine::InputSystem::Current().QueuePointerMove(Engine::PointerDevice::Touchscreen,
                                                  Engine::Vector2(f.camera->WorldToScreenPoint(between)), 2.0);
  f.tw.Step();
  EXPECT_EQ(said.log.back(), "block 1,0");
  f.Release({1, 0});
}

TEST(PlayerController, AnnouncesPressesHoldsReleasesAndContacts) {
  ChainFixture f;
  f.Build({"b b"}, {". ."});
  {
    SCOPED_TRACE("holding still over a block reports it every frame");
    Announcements said(f);
    f.Press({0, 0});
    // A press and release on one cell announce it once, and the two frames between them add one
    // entry each, which makes three.
    f.tw.Step(2);
    f.Release({0, 0});
    EXPECT_EQ(said.log, (std::vector<std::string>{"touch start", "block 0,0", "block 0,0", "block 0,0", "released",
                                                  "touch end"}));
  }
  {
    SCOPED_TRACE("a press beside the board points at nothing");
    Announcements said(f);
    // A cell cannot name a place off the board, so the screen point is queued directly. The log
    // must stay without even a "no block" entry.
    Engine::InputSystem::Current().QueuePointerDown(Engine::PointerDevice::Mouse, {1, 1}, 1.0);
    f.tw.Step();
    Engine::InputSystem::Current().QueuePointerUp(Engine::PointerDevice::Mouse, {1, 1}, 1.1);
    f.tw.Step();
    // The mouse's press counts as a contact too.
    EXPECT_EQ(said.log, (std::vector<std::string>{"touch start", "released", "touch end"}));
  }
  {
    SCOPED_TRACE("with CanPlay off nothing is pointed, but contacts and the release still come");
    Announcements said(f);
    f.player->SetCanPlay(false);
    f.Press({0, 0});
    f.Release({0, 0});
    EXPECT_EQ(said.log, (std::vector<std::string>{"touch start", "released", "touch end"}));
    // These scopes share one fixture, so the switch has to be back on before the next one presses.
    f.player->SetCanPlay(true);
  }
  {
    SCOPED_TRACE("on the tutorial layer only lifted blocks are pointed");
    Announcements said(f);
    f.player->SetTargetLayer("TutorialBlock");
    // The press lands on a block that kept its old layer and stays silent; the move then reaches
    // the lifted one.
    f.BlockAt<MF::Block>(1, 0)->ChangeLayer("TutorialBlock", "Top");
    f.Press({0, 0});
    f.MoveTo({1, 0});
    f.Release({1, 0});
    EXPECT_EQ(said.log, (std::vector<std::string>{"touch start", "block 1,0", "released", "touch end"}));
  }
}

TEST(PlayerController, InputWorksOnceAgainAfterADisableAndReEnable) {
  ChainFixture f;
  f.Build({"b b"});
  Announcements said(f);
  // Disabled in the middle of a press: the press is forgotten.
  f.Press({0, 0});
  f.player->SetEnabled(false);
  f.player->SetEnabled(true);
  f.tw.Step();
  EXPECT_FALSE(f.player->IsPointerPressed());
  // This release belongs to the forgotten press. Whatever it logs is cleared, so that the
  // comparison below sees the fresh press alone.
  f.Release({0, 0});
  said.log.clear();
  // After the re-enable each event arrives exactly once.
  f.Press({0, 0});
  f.Release({0, 0});
  // A handler still subscribed from before the disable would show up here as doubled entries.
  EXPECT_EQ(said.log, (std::vector<std::string>{"touch start", "block 0,0", "released", "touch end"}));
}

}  // namespace

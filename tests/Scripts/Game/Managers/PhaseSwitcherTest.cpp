/*
 * Checks the hand-over from the puzzle to the battle, one behaviour per test, on a headless board.
 * A test builds a board from text and then draws a chain, runs a combo check, invokes a boost or
 * pops a block directly. The switcher answers with Match3Ended when it accepts the turn and
 * ArenaBegin when the battle may start, and the fixture's listeners log both. Between the two,
 * simple blocks fly to the hero point while frames are stepped by hand, so delays can be checked
 * in frames. The lock and the count of blocks under way are read from the switcher itself, at
 * moments where their order against the events matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/Managers/StateChecker.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"
#include "tests/support/BoardReports.h"

namespace MF::Test {
namespace {

using Cells = std::vector<ChainFixture::Cell>;
using Colour = Kinds::Simple;
using Counts = std::vector<std::pair<Colour, int>>;

// One raise of ArenaBegin as the listeners saw it.
struct ArenaStart {
  // Kept as a list, in the order in which the event's dictionary yields its colours, so a
  // comparison checks the order too.
  Counts chain;
  // Taken from RealChainLength, which counts the chain's pieces and not the blocks that flew: two
  // greens and a rocket give 3 even when four blocks fly.
  int length = 0;
  Boost::BoostType boost = Boost::BoostType::None;
  int frame = 0;         // frames since the last Match3Ended
  int flightsEnded = 0;  // simple blocks whose pop had ended by then
  bool lockDuringRaise = false;
};

// The chain fixture with a phase switcher flying to a hero point, and a log of the hand-over's
// two events and of every simple block whose pop ended.
class PhaseFixture : public ChainFixture {
 public:
  // Wires the switcher to the hero point and the registry, subscribes the log, then steps one
  // frame so the new objects have had their first frame before a test builds its board.
  PhaseFixture() {
    hero = Engine::GameObject::Create("Hero")->transform();
    // The hero stands below the board, so a flying block's y falls on its way; the mid-flight
    // check relies on this.
    hero->SetPosition({0, -8, 0});
    switcher = Engine::GameObject::Create("PhaseSwitcher")->AddComponent<PhaseSwitcher>();
    switcher->_characterPosTransform = hero;
    references->SetPhaseSwitcher(switcher);
    _match3Ended = PhaseSwitcher::Match3Ended.Subscribe([this] {
      ++match3Ended;
      // Overwritten by every acceptance: when a test has two, the frames of a later start count
      // from the second.
      acceptedAt = Engine::Time::frameCount();
    });
    _arenaBegin = PhaseSwitcher::ArenaBegin.Subscribe([this](PhaseSwitcher* s, const PhaseSwitcher::ArenaBeginArgs& a) {
      ArenaStart start;
      for (const auto& [colour, count] : a.Chain) start.chain.emplace_back(colour, count);
      start.length = a.RealChainLength;
      start.boost = a.BoostType;
      start.frame = static_cast<int>(Engine::Time::frameCount() - acceptedAt);
      start.flightsEnded = flightsEnded;
      // Has to be read inside the handler, because the lock is already clear once the raise has
      // returned.
      start.lockDuringRaise = s->ArenaBeginLock();
      starts.push_back(start);
    });
    _popFinished = Block::PopFinished.Subscribe([this](Block* b, const Block::PoppedEventArgs&) {
      // Rockets, magnets and converters end their pops through the same event; the cast keeps them
      // out of the count of flights.
      if (dynamic_cast<SimpleBlock*>(b)) ++flightsEnded;
    });
    tw.Step();
  }

  // Steps one frame at a time until ArenaBegin has been raised n times.
  bool StepUntilStarts(size_t n, int maxFrames = 600) {
    // Returns true without stepping if n starts are already logged. The frame cap, ten seconds at
    // 60 frames a second, turns a battle that never starts into a failed check and not an endless
    // loop.
    for (int i = 0; i < maxFrames && starts.size() < n; ++i) tw.Step();
    return starts.size() >= n;
  }
  // Cells with a slot but no block.
  int EmptyCells() const {
    int empty = 0;
    // A null slot is a place without a cell and is not counted as empty.
    for (const auto& column : grid->Slots())
      for (const auto& slot : column)
        if (slot && !slot->Block()) ++empty;
    return empty;
  }

  Engine::Transform* hero = nullptr;
  PhaseSwitcher* switcher = nullptr;
  int match3Ended = 0;
  int flightsEnded = 0;
  long long acceptedAt = 0;  // the frame of the last Match3Ended
  std::vector<ArenaStart> starts;

 private:
  // The listeners capture this and write to the fields above. Declared last, the subscriptions are
  // destroyed before those fields.
  Engine::Subscription _match3Ended, _arenaBegin, _popFinished;
};

// A rocket in the chain takes two red blocks of its row along: four simple blocks fly for a chain
// of three.
const std::vector<std::string> kRocketRow = {"d d d d d", "a a f b b", "c c c c c"};
// Cells are column then row, and row 0 is the last string of the board text. This chain is the two
// greens and the rocket at column 2; the reds at columns 3 and 4 are not part of it.
const Cells kRocketChain = {{0, 1}, {1, 1}, {2, 1}};

TEST(PhaseSwitcher, FourFlightsStartTheBattleOnceWithTheChainsLength) {
  PhaseFixture f;
  f.Build(kRocketRow);
  // References are taken before the draw, while the slots still hold the blocks. A Ref turns false
  // once its object is destroyed, which is how the end of a flight is seen below.
  std::vector<Engine::Ref<Block>> flying;
  for (const auto& cell : Cells{{0, 1}, {1, 1}, {3, 1}, {4, 1}})
    flying.emplace_back(f.At(cell.first, cell.second)->Block());
  f.Draw(kRocketChain);

  ASSERT_EQ(f.match3Ended, 1);
  EXPECT_TRUE(f.switcher->ArenaBeginLock());
  // Counts the simple blocks that will fly, two greens and two reds. The rocket is not among them,
  // although it counts towards the length of 3.
  EXPECT_EQ(f.switcher->BlockCountInChain(), 4);
  // Mid-flight: every coloured block is on its way, drawn above the board and shrinking.
  f.tw.StepSeconds(0.2);
  EXPECT_TRUE(f.starts.empty());
  for (const auto& b : flying) {
    ASSERT_TRUE(b);
    EXPECT_EQ(b->SortingOrder(), 100);
    EXPECT_LT(b->transform()->localScale.x, 0.9f);
    // The sprite has dropped below its own row, on its way to the hero at y -8.
    EXPECT_LT(b->SpriteRenderer()->transform()->position().y, f.grid->GetSlotPosition(f.At(0, 1)).y);
  }

  ASSERT_TRUE(f.StepUntilStarts(1));
  const ArenaStart& start = f.starts[0];
  EXPECT_EQ(start.length, 3) << "the chain's length, not the number of blocks";
  EXPECT_EQ(start.boost, Boost::BoostType::None);
  EXPECT_EQ(start.chain, (Counts{{Colour::Green, 2}, {Colour::Red, 2}})) << "each colour in its first pop's order";
  EXPECT_EQ(start.flightsEnded, 4) << "raised at the fourth flight's end";
  EXPECT_TRUE(start.lockDuringRaise) << "the lock clears right after the raise";
  // A flight lasts 0.45 s: 27 tween steps, the first in the release's own frame.
  EXPECT_GE(start.frame, 26);
  EXPECT_LE(start.frame, 27);
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  for (const auto& b : flying) EXPECT_FALSE(b) << "a block that reached the hero is gone";

  // Long enough to outlast the rocket, whose object lives for 3 s after its pop, and to show that
  // its later end starts no second battle.
  f.tw.StepSeconds(3.5);
  EXPECT_EQ(f.starts.size(), 1u);
  EXPECT_EQ(f.EmptyCells(), 0) << "the battle's start refilled the board";
}

struct AcceptCase {
  const char* what;
  int tutorialNeeds;  // 0: no tutorial
  Cells chain;
  int match3Ended;
};

// Without a tutorial three pieces are needed. An active tutorial replaces that number with its
// own, which can raise it (three pieces fail against four) or lower it (two pass against two).
TEST(PhaseSwitcher, AChainStartsATurnOnlyWhenLongEnough) {
  const AcceptCase cases[] = {
      {"two blocks", 0, {{0, 2}, {1, 2}}, 0},
      {"three blocks", 0, {{0, 2}, {1, 2}, {2, 2}}, 1},
      {"three while the tutorial needs four", 4, {{0, 2}, {1, 2}, {2, 2}}, 0},
      {"four while the tutorial needs four", 4, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, 1},
      {"two while the tutorial needs two", 2, {{0, 2}, {1, 2}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PhaseFixture f;
    f.tutorial->_isTutorialActive = c.tutorialNeeds > 0;
    f.tutorial->_neededBlockPopCount = c.tutorialNeeds;
    f.Build({"d d d d", "a b c e", "c c c c"});
    f.Draw(c.chain);
    EXPECT_EQ(f.match3Ended, c.match3Ended);
    // A refused chain must leave the lock open, or no later chain could start a turn.
    EXPECT_EQ(f.switcher->ArenaBeginLock(), c.match3Ended == 1);
    // One second covers the 0.45 s flight, so an accepted chain has started its battle and
    // released the lock by now.
    f.tw.StepSeconds(1.0);
    EXPECT_EQ(f.starts.size(), static_cast<size_t>(c.match3Ended));
    EXPECT_FALSE(f.switcher->ArenaBeginLock());
  }
}

TEST(PhaseSwitcher, WhileATurnRunsFurtherChainsAreIgnoredButABoostIsNot) {
  PhaseFixture f;
  f.Build({"d d d", "a a a", "c c c"});
  f.Draw({{0, 2}, {1, 2}, {2, 2}});
  ASSERT_EQ(f.match3Ended, 1);
  f.Draw({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(f.match3Ended, 1) << "a chain released while the turn runs is ignored";
  // The refused chain must not overwrite the running turn's data. Both chains have three pieces,
  // so this shows only that the length was not cleared or added to.
  EXPECT_EQ(f.switcher->RealChainLength(), 3);

  Dictionary::BlockDict none;
  Dictionary::NeighbourPopDict hits;
  // The boost pops nothing, so its count is 0 and no landing will come to start the battle.
  // ArenaBegin has to be raised within this call, and no frame is stepped before the check.
  Boost::BoostUsed.Invoke(nullptr, Boost::BoostUsedArgs(none, hits, 0, Boost::BoostType::Freeze));
  EXPECT_EQ(f.match3Ended, 2) << "a boost is accepted whatever the lock";
  ASSERT_EQ(f.starts.size(), 1u) << "a boost that pops nothing starts the battle at once";
  EXPECT_EQ(f.starts[0].length, 0);
  EXPECT_EQ(f.starts[0].boost, Boost::BoostType::Freeze);
  EXPECT_TRUE(f.starts[0].chain.empty());
  f.tw.StepSeconds(2.0);
}

TEST(PhaseSwitcher, AForcedPuzzleTurnGivesUpTheTurnUnderWaySoTheNextChainIsAccepted) {
  PhaseFixture f;
  f.Build({"d d d", "a a a", "c c c"});
  f.Draw({{0, 2}, {1, 2}, {2, 2}});
  ASSERT_TRUE(f.switcher->ArenaBeginLock());
  // The watchdog forces the puzzle turn (a flight that never lands would keep the lock for good).
  StateChecker::SetState.Invoke(nullptr, StateChecker::SetStateArgs{GameManager::State::Type::Match3Playing});
  // The forced turn clears lock and count together, at once, while the three blocks are still in
  // the air.
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  EXPECT_EQ(f.switcher->BlockCountInChain(), 0);
  // Lets the abandoned flights land first. The popped row was the top one, so row 0 is still in
  // place for the next chain.
  f.tw.StepSeconds(1.0);
  f.Draw({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(f.match3Ended, 2);
  EXPECT_TRUE(f.StepUntilStarts(1));
  f.tw.StepSeconds(2.0);
}

TEST(PhaseSwitcher, ABoostsBlocksFlyAndItsLastFlightClearsTheLock) {
  PhaseFixture f;
  f.Build({"e d e", "a b a", "c c c"});
  Dictionary::BlockDict struck;
  Dictionary::NeighbourPopDict hits;
  std::vector<Block*> blocks = {f.At(0, 2)->Block(), f.At(2, 2)->Block()};
  for (Block* b : blocks) struck.Set(b, true);
  // Tells the switcher how many landings to wait for. The blocks pop only a frame after the boost
  // is accepted, and with a count of 0 the battle would start at once, as the Freeze boost shows.
  f.switcher->SetBlockCountForBoost(2);
  Boost::BoostUsed.Invoke(nullptr, Boost::BoostUsedArgs(struck, hits, 2, Boost::BoostType::Bullet));
  EXPECT_EQ(f.match3Ended, 1);
  EXPECT_FALSE(f.switcher->ArenaBeginLock()) << "a boost takes no lock";
  f.tw.Step();
  for (Block* b : blocks) b->MagnetPop();
  ASSERT_TRUE(f.StepUntilStarts(1));
  // The length comes from the boost's own arguments, as no chain was drawn.
  EXPECT_EQ(f.starts[0].length, 2);
  EXPECT_EQ(f.starts[0].boost, Boost::BoostType::Bullet);
  EXPECT_EQ(f.starts[0].chain, (Counts{{Colour::Yellow, 2}}));
  f.Settle();
}

TEST(PhaseSwitcher, ABlockPoppedOutsideATurnFliesButStartsNothing) {
  PhaseFixture f;
  f.Build({"d d d", "a b a", "c c c"});
  Engine::Ref<Block> stray(f.At(1, 1)->Block());
  stray->Pop();
  f.tw.StepSeconds(1.0);
  EXPECT_FALSE(stray) << "it reached the hero";
  // The count starts at 0 and nothing raised it for this pop, so the single landing takes it to
  // -1. The battle must not start on such a landing.
  EXPECT_EQ(f.switcher->BlockCountInChain(), -1);
  EXPECT_TRUE(f.starts.empty());
  EXPECT_EQ(f.match3Ended, 0);
}

// The turn's fault: pops that fly nothing used to leave the switcher locked with no battle.
TEST(PhaseSwitcher, AChainWithoutSimpleBlocksStartsTheBattleAfterItsPopsAndUnlocks) {
  PhaseFixture f;
  // The last string is row 0, so the chain drawn next is the three rockets, whose row holds no
  // simple block.
  f.Build({"c c c", "a b a", "f f f"});
  f.Draw({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_EQ(f.match3Ended, 1);
  EXPECT_EQ(f.switcher->BlockCountInChain(), 0);
  EXPECT_TRUE(f.starts.empty()) << "not inside the release";
  ASSERT_TRUE(f.StepUntilStarts(1));
  // The start waits for the next frame, which lets the rockets leave their cells before the refill
  // that the battle's start brings.
  EXPECT_EQ(f.starts[0].frame, 1);
  EXPECT_EQ(f.starts[0].length, 3);
  EXPECT_TRUE(f.starts[0].chain.empty());
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  f.tw.StepSeconds(1.0);
  EXPECT_EQ(f.EmptyCells(), 0);
  EXPECT_EQ(f.Faults(), std::vector<std::string>{});

  // The old row 1 fell to row 0: the next chain starts the next turn.
  f.Draw({{0, 1}, {1, 1}, {2, 1}});
  // After the fall the old top row lies in row 1, so the second chain was three equal simple
  // blocks.
  EXPECT_EQ(f.match3Ended, 2);
  ASSERT_TRUE(f.StepUntilStarts(2));
  f.tw.StepSeconds(3.5);
  EXPECT_EQ(f.starts.size(), 2u);
}

TEST(PhaseSwitcher, AComboWithoutSimpleBlocksRefillsOnlyOnceItsPiecesHavePopped) {
  PhaseFixture f;
  f.Build({"f f"});  // two rockets alone: their lines hold nothing else
  // The combo pops the two neighbouring rockets without any drawn chain, and their number, 2, is
  // reported as the length.
  f.grid->ComboCheck();
  ASSERT_TRUE(f.StepUntilStarts(1));
  EXPECT_EQ(f.match3Ended, 1);
  EXPECT_EQ(f.starts[0].length, 2);
  EXPECT_TRUE(f.starts[0].chain.empty());
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  f.tw.StepSeconds(1.0);
  EXPECT_EQ(f.EmptyCells(), 0) << "the refill ran after the pops had left their cells";
  EXPECT_EQ(f.starts.size(), 1u);
}

TEST(PhaseSwitcher, AComboIsAcceptedWhateverItsLength) {
  PhaseFixture f;
  f.Build({"c c c", "a b d", "f f b"});
  f.grid->ComboCheck();
  ASSERT_TRUE(f.StepUntilStarts(1));
  EXPECT_EQ(f.match3Ended, 1);
  // Two pieces would be refused as a drawn chain; a combo has no minimum of three.
  EXPECT_EQ(f.starts[0].length, 2);
  EXPECT_FALSE(f.starts[0].chain.empty()) << "the rockets' lines hold simple blocks, which flew";
  EXPECT_GT(f.starts[0].flightsEnded, 0);
  for (int i = 0; i < 4; ++i) f.Settle();
  EXPECT_EQ(f.starts.size(), 1u);
}

TEST(PhaseSwitcher, InTestLevelModeBlocksVanishInPlaceAndTheBattleStartsAPopTimeLater) {
  PhaseFixture f;
  f.SetBands(5, 7, 9, true);
  f.Build({"d d d", "a a a", "c c c"});
  std::vector<Engine::Ref<Block>> popped;
  for (int c = 0; c < 3; ++c) popped.emplace_back(f.At(c, 1)->Block());
  // Remembered before the pop, to prove later that the hidden sprite has not moved.
  const Engine::Vector3 before = popped[0]->SpriteRenderer()->transform()->position();
  f.Draw({{0, 1}, {1, 1}, {2, 1}});
  for (const auto& b : popped) {
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->SpriteRenderer()->gameObject()->activeSelf()) << "gone from sight at once";
  }
  // 0.2 s is 12 frames, well inside the 27 of a pop time, so the blocks must still exist.
  f.tw.StepSeconds(0.2);
  ASSERT_TRUE(popped[0]);
  EXPECT_EQ(popped[0]->SpriteRenderer()->transform()->position(), before) << "nothing flies";
  ASSERT_TRUE(f.StepUntilStarts(1));
  EXPECT_GE(f.starts[0].frame, 27);  // a block's pop time, 0.45 s
  EXPECT_LE(f.starts[0].frame, 29);
  EXPECT_EQ(f.starts[0].chain, (Counts{{Colour::Green, 3}}));
  for (const auto& b : popped) EXPECT_FALSE(b);
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  f.Settle();
}

// One kind's expected end. The pop's end and the destruction of the object are separate moments: a
// rocket ends after 27 frames but stays for 3 s.
struct PopEndCase {
  const char* what;
  bool levelTest;
  const char* token;
  int finishedAfterFrames;  // from the pop to its end; -1: the switcher never ends it
  double goneAfter;         // seconds until the object is destroyed; -1: never
};

TEST(PhaseSwitcher, EachKindsPopEndsAsItsKindAsks) {
  const PopEndCase cases[] = {
      {"a magnet ends at once", false, "ib", 0, 0},
      {"a converter ends at once", false, "V4", 0, 0},
      {"a rocket ends after a pop time, its object after its effect", false, "f", 27, 3.0},
      {"a mini rocket is left to test-level mode", false, "M1", -1, -1},
      {"test level: a magnet vanishes and ends a pop time later", true, "ib", 27, 0.45},
      {"test level: a converter likewise", true, "V4", 27, 0.45},
      {"test level: a mini rocket likewise", true, "M1", 27, 0.45},
      {"test level: a rocket as in a normal level", true, "f", 27, 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PhaseFixture f;
    f.SetBands(5, 7, 9, c.levelTest);
    f.Build({"c c c", "a a a", std::string(c.token) + " b d"});
    // The kind under test stands at the left of the bottom row.
    Engine::Ref<Block> block(f.At(0, 0)->Block());
    ASSERT_TRUE(block);
    Engine::SpriteRenderer* sprite = block->SpriteRenderer();
    long long finishedAt = -1;
    auto finished = Block::PopFinished.Subscribe([&](Block* b, const Block::PoppedEventArgs&) {
      // A rocket takes other blocks of its row along, and their ends come through the same event,
      // so only this block's end is recorded.
      if (b == block.get()) finishedAt = Engine::Time::frameCount();
    });
    const long long poppedAt = Engine::Time::frameCount();
    block->Pop();
    // The sprite is a raw pointer and must not be read once its block is gone, so kinds that end
    // at once are left out here.
    if (block && c.finishedAfterFrames > 0) {
      // Kinds hide in different ways, by switching off the renderer or its whole object; either
      // counts.
      EXPECT_TRUE(!sprite->enabled() || !sprite->gameObject()->activeSelf()) << "hidden at once";
    }
    if (c.goneAfter > 0) {
      // Brackets the destruction: for 3.0 s the block must exist at 2.9 s and be gone at 3.1 s.
      // Kinds with 0 or -1 have no such moment and simply run for one second.
      f.tw.StepSeconds(c.goneAfter - 0.1);
      EXPECT_TRUE(block);
    }
    f.tw.StepSeconds(c.goneAfter > 0 ? 0.2 : 1.0);
    EXPECT_EQ(static_cast<bool>(block), c.goneAfter < 0);
    if (c.finishedAfterFrames < 0) {
      EXPECT_EQ(finishedAt, -1);
    } else {
      // One frame of tolerance, since the pop and its end may fall on either side of a frame's
      // count.
      EXPECT_NEAR(static_cast<double>(finishedAt - poppedAt), c.finishedAfterFrames, 1.0);
    }
  }
}

TEST(PhaseSwitcher, ADisabledSwitcherListensToNothing) {
  PhaseFixture f;
  f.Build({"d d d", "a a a", "c c c"});
  f.switcher->SetEnabled(false);
  Engine::Ref<Block> block(f.At(0, 1)->Block());
  f.Draw({{0, 1}, {1, 1}, {2, 1}});
  EXPECT_EQ(f.match3Ended, 0);
  f.tw.StepSeconds(1.0);
  ASSERT_TRUE(block) << "nothing flew it to the hero";
  // Full size shows that no flight began, since a flying block shrinks.
  EXPECT_EQ(block->transform()->localScale.x, 1.0f);
  // Enabling must bring the listening back: the next chain is accepted and leads to a battle.
  f.switcher->SetEnabled(true);
  f.Draw({{0, 2}, {1, 2}, {2, 2}});
  EXPECT_EQ(f.match3Ended, 1);
  f.tw.StepSeconds(1.0);
  EXPECT_EQ(f.starts.size(), 1u);
}

TEST(PhaseSwitcher, AFailedFlightEndIsReportedAndStillStartsTheBattle) {
  PhaseFixture f;
  BoardReports reports(f.tw);
  f.Build({"d d d", "a a a", "c c c"});
  Engine::Ref<Block> first(f.At(0, 1)->Block());
  bool thrown = false;
  // Throws for the first block only, and only once, so the other flights end normally. The flag
  // and the reference it captures are declared earlier and so outlive the subscription.
  auto failing = Block::PopFinished.Subscribe([&](Block* b, const Block::PoppedEventArgs&) {
    if (b != first.get() || thrown) return;
    thrown = true;
    throw std::runtime_error("finish failed");
  });
  f.Draw({{0, 1}, {1, 1}, {2, 1}});
  ASSERT_TRUE(f.StepUntilStarts(1));
  // The fixture's listener had counted the failed block before the exception. Normally the start
  // would wait for the third landing.
  EXPECT_EQ(f.starts[0].flightsEnded, 1) << "the failed one pushed the turn on at once";
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  EXPECT_EQ(reports.fakes.crashReports->Breadcrumbs(), std::vector<std::string>{"PS PopBegan 2"});
  ASSERT_EQ(reports.fakes.crashReports->Reports().size(), 1u);
  EXPECT_EQ(reports.fakes.crashReports->Reports()[0].message, "finish failed");
  f.tw.Step(2);
  EXPECT_FALSE(first) << "its object is cleaned up two frame ends later";
  f.Settle();
}

TEST(PhaseSwitcher, AFailedAcceptanceIsReportedWithTheLockAndStillEndsThePuzzlePhase) {
  PhaseFixture f;
  BoardReports reports(f.tw);
  f.Build({"d d d", "a a a", "c c c"});
  bool thrown = false;
  auto failing = PhaseSwitcher::Match3Ended.Subscribe([&] {
    if (thrown) return;
    thrown = true;
    throw std::runtime_error("lock failed");
  });
  f.Draw({{0, 1}, {1, 1}, {2, 1}});
  // The fixture's listener counted the first raise before the exception, then the repeated one.
  // Without the flag above, the second raise would throw as well.
  EXPECT_EQ(f.match3Ended, 2) << "raised again by the failure path";
  // The logged text shows that the lock was already taken when the failure was reported.
  EXPECT_EQ(reports.fakes.crashReports->Breadcrumbs(),
            std::vector<std::string>{"PS DrawCompleted\n_arenaBeginLock: True"});
  f.tw.StepSeconds(1.0);
  // Two raises of Match3Ended still lead to a single battle.
  EXPECT_EQ(f.starts.size(), 1u);
}

}  // namespace
}  // namespace MF::Test

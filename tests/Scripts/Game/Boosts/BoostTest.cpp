// A boost in a played level: charging and its cover, the lock below level 10, the strike and its
// pops, the purchase and its price, the turn rule that refuses a boost outside the puzzle turn,
// and the test level's flying boost.
#include <gtest/gtest.h>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "tests/Scripts/Game/Boosts/BoostFixture.h"
#include "tests/support/SavedOnDisk.h"

namespace {

using namespace MF;
using MF::Test::BoostFixture;
using BoostType = Boost::BoostType;
using BoostState = Boost::State;
using Type = GameManager::State::Type;

// Purple in the top row, the rest mixed; no chain of three of one colour is needed.
const std::vector<std::string> kBoard = {"d d a b", "a b c e", "b c e a", "c e a b"};

TEST(Boost, ABombIsReadyAtTheFortyFifthPurplePopAndItsCoverFollowsTheCharge) {
  BoostFixture f;
  // The first string is the top row, and rows count from the bottom. Cell (0, 3) is therefore the
  // first "d", a purple block, and (2, 3) is the "a" beside the pair, a green one.
  Boost& boost = f.Play(BoostType::Bomb, 12, kBoard);
  f.switcher->gameObject()->SetActive(false);  // the popped blocks stay on the board
  Block* purple = f.BlockAt(0, 3);
  Block* green = f.BlockAt(2, 3);
  ASSERT_NE(purple, nullptr);
  EXPECT_EQ(boost.GetState(), BoostState::InProgress);
  EXPECT_EQ(boost._blockCount, 45);

  // The green pop comes first, so a wrongly counted one would make the progress below 31 instead
  // of 30.
  f.PopBegins(green);  // another colour charges nothing
  for (int i = 0; i < 30; ++i) f.PopBegins(purple);
  // The cover glides to its new fill, so the clock must pass CoverFillTime before the fill can be
  // compared. With 30 of 45 pops done it covers 1 - 30/45, about 0.333 of the picture.
  f.tw.StepSeconds(Boost::CoverFillTime + 0.1);
  EXPECT_EQ(boost.Progress(), 30);
  EXPECT_NEAR(f.cover->fillAmount, 1 - 30.0f / 45, 1e-4);
  EXPECT_EQ(boost.GetState(), BoostState::InProgress);
  EXPECT_TRUE(f.plus->interactable);

  // These 14 bring the count to 44, one short of the 45 needed; the single pop after the loop tips
  // the boost into Ready.
  for (int i = 0; i < 14; ++i) f.PopBegins(purple);
  EXPECT_EQ(boost.GetState(), BoostState::InProgress);
  f.PopBegins(purple);
  EXPECT_EQ(boost.GetState(), BoostState::Ready);
  EXPECT_FALSE(f.cover->gameObject()->activeSelf());
  EXPECT_FALSE(f.plus->interactable);
}

TEST(Boost, BelowLevelTenTheBoostShowsItsLockAndStillCharges) {
  // Levels 9 and 10 stand on either side of the unlock, and 21 shows that the boost stays unlocked
  // later. The lock is a matter of display here: the yellow pop below charges the bullet in all
  // three cases.
  const struct {
    int level;
    bool locked;
  } cases[] = {{9, true}, {10, false}, {21, false}};
  for (const auto& c : cases) {
    BoostFixture f;
    Boost& boost = f.Play(BoostType::Bullet, c.level, kBoard);
    f.switcher->gameObject()->SetActive(false);
    EXPECT_EQ(f.lock->activeSelf(), c.locked) << c.level;
    EXPECT_EQ(f.available->activeSelf(), !c.locked) << c.level;
    f.PopBegins(f.BlockAt(3, 2));  // yellow
    EXPECT_EQ(boost.Progress(), 1) << c.level;
  }
}

TEST(Boost, TheStrikeSparesTheChainBeingDrawnPopsTheRestAndIsNotChargedByItsOwnPops) {
  BoostFixture f;
  // Four purple blocks stand on this board: two in the top row, one at (0, 2) and one at (1, 1).
  // The strike must therefore count 4, or 3 while one of them is highlighted.
  Boost& boost = f.Play(BoostType::Bomb, 12, {"d d a b", "d b c e", "b d e a", "c e a b"});
  boost.MakeBoostReady();
  Block* held = f.BlockAt(0, 3);
  held->SetIsHighlighted(true);  // as a block of a chain is
  EXPECT_EQ(boost.GetBlocksToPop(false).size(), 3u);
  held->SetIsHighlighted(false);

  // The strike may destroy the block, so a Ref is kept for the check after the pops. The raw
  // pointer is used just before the clock moves, while the block still exists.
  Engine::Ref<Block> struckRef = f.BlockAt(1, 3);
  Block* struck = struckRef.get();
  const int scoreBefore = f.Level()->Score;
  f.fire->Press();
  // The strike is announced inside the press, with no frame run in between. The checks down to the
  // score see the state right after firing, before a block has popped.
  ASSERT_EQ(f.strikes, std::vector<int>{4});
  EXPECT_EQ(boost.Bolts().size(), 4u);
  EXPECT_EQ(boost.GetState(), BoostState::InUse);
  // The charge is emptied at the moment of firing, and the cover is back at full size at once,
  // without the glide seen while charging.
  EXPECT_EQ(boost.Progress(), 0);
  EXPECT_TRUE(f.cover->gameObject()->activeSelf());
  EXPECT_EQ(f.cover->fillAmount, 1.0f);
  EXPECT_EQ(f.State(), Type::Math3ToArena) << "the boost hands the turn to the battle";
  EXPECT_TRUE(struck->PopFromMagnet());
  EXPECT_EQ(struck->SortingOrder(), 51);

  EXPECT_EQ(f.Level()->Score, scoreBefore + Boost::FireScore);

  // This passes the boost's own wait, after which the bolts are gone and it charges again. The
  // four purple pops have happened by then, so a progress of 4 instead of 0 would mean that the
  // strike had fed itself.
  f.tw.StepSeconds(boost._animWaitTime + 0.05);
  EXPECT_EQ(boost.GetState(), BoostState::InProgress);
  EXPECT_FALSE(boost.IsBoostUsed());
  EXPECT_TRUE(boost.Bolts().empty());
  EXPECT_TRUE(!struckRef || struckRef->HasPopped());
  EXPECT_EQ(boost.Progress(), 0) << "its own pops do not charge it";
  f.FinishTurn();
  EXPECT_EQ(f.State(), Type::Match3Playing);
}

// A strike on a colour that is on the board only as magnets has blocks to pop but no flight to
// wait for: the battle starts once the magnets have popped, and the board refills their cells.
TEST(Boost, AStrikeOnMagnetsOnlyStartsTheBattleOnceTheyPop) {
  BoostFixture f;
  // Two cells hold "id", at (0, 3) and (2, 1), and no plain purple block is present. That is where
  // the strike count of 2 comes from.
  Boost& boost = f.Play(BoostType::Bomb, 12, {"id a b c", "a b c e", "b c id a", "c e a b"});
  boost.MakeBoostReady();
  // The Ref turns empty when the block is destroyed, which lets the test tell a magnet still
  // waiting from one that has gone.
  Engine::Ref<Block> magnet = f.BlockAt(0, 3);
  f.fire->Press();
  ASSERT_EQ(f.strikes, std::vector<int>{2});
  // The clock stops 0.1 s before the wait ends, where the turn must still be held back. The 0.2 s
  // step below then crosses the end by 0.1 s, and both the pop and the start of the battle must
  // fall into that gap.
  f.tw.StepSeconds(boost._animWaitTime - 0.1);
  EXPECT_EQ(f.State(), Type::Math3ToArena) << "the battle waits for the strike's pops";
  ASSERT_TRUE(magnet);
  f.tw.StepSeconds(0.2);
  EXPECT_FALSE(magnet);
  EXPECT_EQ(f.State(), Type::ArenaPlaying);
  // A lock left on here would keep later battles from beginning, so the strike has to give it back
  // once its magnets have popped.
  EXPECT_FALSE(f.switcher->ArenaBeginLock());
  f.FinishTurn();
  EXPECT_EQ(f.State(), Type::Match3Playing);
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) EXPECT_NE(f.BlockAt(column, row), nullptr) << column << "," << row;
}

TEST(Boost, ABoardWithoutTheColourTakesTheButtonsAwayOnceItSettles) {
  const struct {
    BoostType type;
    bool usable;
  } cases[] = {{BoostType::Freeze, false}, {BoostType::Bullet, true}};
  for (const auto& c : cases) {
    BoostFixture f;
    // The board has yellow "e" cells but no "c", so the bullet has targets and the freeze has
    // none.
    Boost& boost = f.Play(c.type, 12, {"a b a b", "b a d e", "a d e a", "d e a b"});  // no blue
    EXPECT_EQ(boost.GetBlocksToPop(false).empty(), !c.usable);
    // The event is raised by hand in place of a real refill. The buttons are judged when the board
    // settles, so they are read after it.
    Grid::UpdateGridCompleted.Invoke();
    EXPECT_EQ(f.fire->interactable, c.usable) << static_cast<int>(c.type);
    EXPECT_EQ(f.plus->interactable, c.usable) << static_cast<int>(c.type);
  }
}

TEST(Boost, BoughtUsesCostOneTwoAndFourAndKeepTheCharge) {
  BoostFixture f;
  Boost& boost = f.Play(BoostType::Bullet, 12, kBoard);
  // Six antidotes pay for the first two uses, 1 + 2, and leave 3, one less than the third use
  // costs.
  f.save->PlayerData().Antidotes = InfNumber(6.0);
  for (int i = 0; i < 5; ++i) f.PopBegins(f.BlockAt(3, 2));  // yellow
  const int prices[] = {1, 2};
  double antidotes = 6;
  for (int price : prices) {
    boost.PlusClicked();  // the refilled board decides whether the plus button is usable
    ASSERT_TRUE(f.PopUpShown());
    // An open popup takes the input away and lifts the blocker canvas from 4 to 9. Both must be
    // undone on closing, or the board would stay covered.
    EXPECT_FALSE(f.player->CanPlay());
    EXPECT_EQ(f.blockerCanvas->sortingOrder, 9);
    EXPECT_FLOAT_EQ(f.blocker->color.a, 0.74f);
    EXPECT_EQ(f.popUp->_boostCost->text, std::to_string(price) + "<sprite=0>");
    ASSERT_TRUE(f.popUp->Buttons()[0]->interactable);
    f.popUp->Buttons()[0]->Press();
    antidotes -= price;
    EXPECT_EQ(f.save->PlayerData().Antidotes, InfNumber(antidotes));
    // No frame runs between the press and this read, so the file can match only if the purchase
    // saved it directly.
    auto disk = MF::Test::SavedOnDisk();
    ASSERT_TRUE(disk) << "a boost bought is written at once";
    EXPECT_EQ(disk->_playerData->Antidotes, InfNumber(antidotes));
    EXPECT_FALSE(f.PopUpShown());
    EXPECT_EQ(f.blockerCanvas->sortingOrder, 4);
    EXPECT_EQ(boost.Progress(), 5) << "a bought use keeps the charge";
    f.FinishTurn();
    ASSERT_EQ(f.State(), Type::Match3Playing);
  }
  EXPECT_EQ(f.manager->UsedBoostCount, 2);
  // The text holds the second price, 2.0, so a count of 1 means that this purchase was reported
  // once to each service.
  EXPECT_EQ(f.Count(R"("spend_virtual_currency" item_name="boost" virtual_currency_name="antidote" value=2.0)"), 1);
  EXPECT_EQ(f.Count(R"(NewResourceEvent flow=Sink currency="Antidote" amount=2.0 itemType="Boost" itemId="Bullet")"),
            1);

  // The third costs 4: with 3 antidotes it cannot be bought, and closing gives the board back.
  boost.PlusClicked();  // the refilled board decides whether the plus button is usable
  EXPECT_EQ(f.popUp->_boostCost->text, "4<sprite=0>");
  EXPECT_FALSE(f.popUp->Buttons()[0]->interactable);
  // Pressing the disabled buy button must do nothing: the popup stays open for the close button,
  // and the 3 antidotes remain.
  f.popUp->Buttons()[0]->Press();
  EXPECT_EQ(f.save->PlayerData().Antidotes, InfNumber(3.0));
  f.popUp->Buttons()[1]->Press();
  EXPECT_FALSE(f.PopUpShown());
  EXPECT_FALSE(f.blocker->gameObject()->activeSelf());
  EXPECT_EQ(f.blockerCanvas->sortingOrder, 4);
  EXPECT_TRUE(f.player->CanPlay());
  EXPECT_EQ(f.manager->UsedBoostCount, 2);
}

TEST(Boost, OutsideThePuzzleTurnOrWhileAChainIsDrawnABoostIsRefusedAndSpendsNothing) {
  {
    BoostFixture f;
    Boost& boost = f.Play(BoostType::Bullet, 12, kBoard);
    boost.MakeBoostReady();
    f.ChainAccepted();  // the battle's hand-over
    ASSERT_EQ(f.State(), Type::Math3ToArena);
    // The handlers are called directly, past the buttons, so the refusal has to come from the
    // boost itself and not from a disabled button.
    boost.BoostClicked(false);
    boost.PlusClicked();
    EXPECT_TRUE(f.strikes.empty());
    EXPECT_EQ(boost.GetState(), BoostState::Ready);
    EXPECT_FALSE(f.PopUpShown());
  }
  {
    BoostFixture f;
    Boost& boost = f.Play(BoostType::Bullet, 12, kBoard);
    boost.MakeBoostReady();
    // The two purple cells at the top left start a chain that is not released. The length is
    // asserted first, since without a chain the refusals below would prove nothing.
    f.Press({0, 3});
    f.MoveTo({1, 3});
    ASSERT_GT(f.drawer->ChainLenght(), 0);
    f.fire->Press();
    f.plus->Press();
    EXPECT_TRUE(f.strikes.empty());
    EXPECT_FALSE(f.PopUpShown());
  }
  {
    // The turn moves on while the popup is open: the buy is refused and costs nothing.
    BoostFixture f;
    Boost& boost = f.Play(BoostType::Bullet, 12, kBoard);
    f.save->PlayerData().Antidotes = InfNumber(5.0);
    f.plus->Press();
    ASSERT_TRUE(f.PopUpShown());
    // The popup was opened in a valid turn, so the turn has to be checked again at the buy. The
    // press still closes the popup, but closing must not hand back input that now belongs to the
    // battle.
    f.ChainAccepted();
    f.popUp->Buttons()[0]->Press();
    EXPECT_EQ(f.save->PlayerData().Antidotes, InfNumber(5.0));
    EXPECT_EQ(f.manager->UsedBoostCount, 0);
    EXPECT_TRUE(f.strikes.empty());
    EXPECT_FALSE(f.PopUpShown());
    EXPECT_FALSE(f.player->CanPlay()) << "the battle keeps the input";
    EXPECT_EQ(boost.GetState(), BoostState::InProgress);
  }
}

TEST(Boost, ATestLevelOffersItsOwnBoostsAndAReadyOneFliesToTheBoardAtTheNextTurn) {
  BoostFixture f;
  f.StartLevel(MF::Test::MakeLevel(3, 20, kBoard, {MF::Test::KillGoal(5)}));
  // The test mode is switched on once the level stands, as its own loader would have built it.
  auto features = Configs::FeatureConfiguration();
  features->HexlingsLevelTest = true;
  // The assign puts one shared TestLevel into all three slots. Level 3 reads index 2, which gets
  // an object of its own, so the boost list set on it does not show up in the other two.
  features->AllLevels.assign(3, std::make_shared<TestLevel>());
  features->AllLevels[2] = std::make_shared<TestLevel>();
  features->AllLevels[2]->availableBoostTypes = {BoostType::Bomb};

  Boost& bullet = f.MakeBoost(BoostType::Bullet);
  EXPECT_EQ(bullet.GetState(), BoostState::NotAvailable);
  EXPECT_TRUE(f.lock->activeSelf());
  f.PopBegins(f.BlockAt(3, 2));
  EXPECT_EQ(bullet.Progress(), 0) << "an offered-not boost never charges";

  Boost& bomb = f.MakeBoost(BoostType::Bomb);
  EXPECT_EQ(bomb.GetState(), BoostState::InProgress);
  // The test level asks for 12 pops where the bomb at level 12 of the normal game asks for 45.
  EXPECT_EQ(bomb._blockCount, 12);
  bomb.MakeBoostReady();
  // A ready boost takes off by itself at this event, with no click. While it flies the pointer is
  // on the "Idle" layer, and the landing must bring it back to "Block".
  GameManager::Match3Started.Invoke();  // the next puzzle turn
  EXPECT_EQ(bomb.GetState(), BoostState::InUse);
  EXPECT_EQ(f.player->TargetLayer(), "Idle");
  f.tw.StepSeconds(Boost::FlightTime + 0.1);
  EXPECT_EQ(bomb.GetState(), BoostState::InProgress);
  EXPECT_EQ(f.player->TargetLayer(), "Block");
  int converters = 0;
  // The landing column is not fixed, so the whole top row is searched. Each cell gets a fresh
  // visitor, because a reused one could carry the last block's answer into an empty cell.
  for (int c = 0; c < 4; ++c) {
    BlockDataTypeVisitor v;
    if (Block* b = f.BlockAt(c, 3)) b->Accept(v);
    converters += v.BlockType() == Factory::BlockMakeType::Converter && v.SubType()._value == 5;
  }
  EXPECT_EQ(converters, 1) << "a purple converter takes a top cell";
  EXPECT_TRUE(f.strikes.empty()) << "no strike in a test level";
}

TEST(Boost, ATestLevelBoostWithNoCellToLandOnChargesAgain) {
  BoostFixture f;
  f.StartLevel(MF::Test::MakeLevel(3, 20, {"0 0 0", "0 0 0"}, {MF::Test::KillGoal(5)}));
  auto features = Configs::FeatureConfiguration();
  features->HexlingsLevelTest = true;
  features->AllLevels.assign(3, std::make_shared<TestLevel>());
  features->AllLevels[2]->availableBoostTypes = {BoostType::Bullet};
  Boost& boost = f.MakeBoost(BoostType::Bullet);
  boost.MakeBoostReady();
  // Nothing is stepped after the event: with no cell to aim at there is no flight, and the boost
  // must be back to charging before the call returns.
  GameManager::Match3Started.Invoke();
  EXPECT_EQ(boost.GetState(), BoostState::InProgress);
  EXPECT_FALSE(boost.IsBoostUsed());
  EXPECT_FALSE(boost._boostObject->gameObject()->activeSelf());
  EXPECT_EQ(f.player->TargetLayer(), "Block") << "the pointer is not left aside";
}

}  // namespace

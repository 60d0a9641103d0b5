/*
 * Checks the daily reward: when a deal opens, how the countdown reads, what a picked card grants,
 * and that one deal pays once. Open builds a fresh screen and runs the frame in which its start-up
 * reads the clock and the save, so SetClock, Deal and changes to the save come before it. The save
 * belongs to the fixture and survives repeated calls of Open, which is how a test plays several
 * visits to the menu. A pick goes from the card's button to SelectItem, which changes the player's
 * stock, marks the day as collected and reports a resource event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/Home/DailyRewardItem.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/Scripts/Menus/Home/RewardFixture.h"

namespace MF::Test {
namespace {

using Configuration::DailyRewardTypes;
using Engine::GameObject;

// 10:00 UTC on a day of the test clock.
constexpr int64_t kTenOClock = 1'800'007'200;

class DailyRewardTest : public RewardTest {
 protected:
  void SetClock(int64_t seconds) { tw.wallClock().Set(Engine::UtcTime(std::chrono::seconds(seconds))); }

  // A reward screen with three cards, each with a back and a face; its start-up runs at once.
  void Open() {
    // Removes the screen of the previous visit, so that a test can call Open again without two
    // controllers working on the same save.
    if (root) Engine::Object::Destroy(root);
    root = GameObject::Create("DailyReward");
    daily = root->AddComponent<DailyRewardController>();
    auto* screen = GameObject::Create("Screen", root->transform());
    // Hidden at first, so that it takes the controller to show it. The time label hangs on the
    // root instead, outside the screen that is hidden during the countdown.
    screen->SetActive(false);
    daily->_dailyRewardScreen = screen;
    daily->_claimRewardButton = GameObject::Create("Claim", screen->transform());
    daily->_timeLeftText = GameObject::Create("TimeLeft", root->transform())->AddComponent<Engine::Text>();
    daily->_rewardItems.clear();
    for (int i = 0; i < 3; ++i) {
      auto* card = GameObject::Create("Card" + std::to_string(i), screen->transform());
      auto* item = card->AddComponent<DailyRewardItem>();
      item->_button = card->AddComponent<Engine::Button>();
      // Connects the button to the card, so Press follows the path of a tap, while a direct
      // SelectItem goes past the button's state.
      item->_button->onClick.AddListener([item] { item->SelectItem(); });
      item->_closeObjects.emplace_back(GameObject::Create("Back", card->transform()));
      item->_openObjects.emplace_back(GameObject::Create("Face", card->transform()));
      daily->_rewardItems.emplace_back(item);
    }
    tw.Step();
  }
  // The next cards: kind and draw of 0..99 for each.
  void Deal(std::initializer_list<std::pair<DailyRewardTypes, int>> cards) {
    // Two numbers are queued per card, kind first and then draw, in the order in which the deal
    // takes them. Swapping them would turn a draw into a kind.
    for (const auto& [type, draw] : cards) {
      tw.random().PushInt(static_cast<int>(type));
      tw.random().PushInt(draw);
    }
  }
  DailyRewardItem& Card(int i) { return *daily->_rewardItems.at(static_cast<size_t>(i)); }
  std::string TimeLeft() const { return daily->_timeLeftText->text; }
  bool ClaimShown() const { return daily->_claimRewardButton->activeSelf(); }

  GameObject* root = nullptr;
  DailyRewardController* daily = nullptr;
};

TEST_F(DailyRewardTest, AClaimAtTenOpensTheNextRewardAtTenTheNextDay) {
  SetClock(kTenOClock);
  Open();
  ASSERT_TRUE(daily->IsActive());
  EXPECT_EQ(TimeLeft(), "24h 0m 0s");
  EXPECT_FALSE(ClaimShown());

  Card(0)._button->Press();
  EXPECT_TRUE(save->DailyData().RewardCollected);
  EXPECT_DOUBLE_EQ(save->DailyData().LastCollectedTime, static_cast<double>(kTenOClock));
  EXPECT_TRUE(ClaimShown());
  // One pick turns over all three cards, not just the chosen one.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i).IsOpened()) << i;
  tw.StepSeconds(1);
  EXPECT_EQ(TimeLeft(), "23h 59m 59s");
  daily->ClaimRewardClicked();
  EXPECT_FALSE(daily->IsActive());

  // A later visit a second before the day is over still waits; one at 10:00 deals at once.
  SetClock(kTenOClock + 86400 - 1);
  Open();
  tw.StepSeconds(1.5);
  EXPECT_FALSE(daily->IsActive());
  EXPECT_TRUE(save->DailyData().RewardCollected);
  // Exactly 86400 seconds after the claim counts as a day over, one second less does not.
  SetClock(kTenOClock + 86400);
  Open();
  tw.StepSeconds(1.5);
  EXPECT_TRUE(daily->IsActive());
  EXPECT_FALSE(save->DailyData().RewardCollected);
}

// A claim made while the clock ran a year ahead locks the reward for one day after the clock
// comes back, not for the year.
TEST_F(DailyRewardTest, AClaimStampedAheadLocksTheRewardForOneDayAtMost) {
  // Back at the real time the stamp lies 365 days ahead, so a plain stamp + 86400 - now would give
  // a wait of 366 days. The expected wait starts from one day.
  SetClock(kTenOClock + 365 * 86400);
  Open();
  Card(0)._button->Press();
  daily->ClaimRewardClicked();
  SetClock(kTenOClock);
  Open();
  tw.StepSeconds(1.5);
  EXPECT_FALSE(daily->IsActive());
  EXPECT_EQ(TimeLeft(), "23h 59m 59s");
  SetClock(kTenOClock + 86400);
  Open();
  tw.StepSeconds(1.5);
  EXPECT_TRUE(daily->IsActive());
}

TEST_F(DailyRewardTest, TheCountdownDropsTheUnitsThatAreZero) {
  const struct {
    int remaining;
    const char* text;
  } cases[] = {
      {3600, "1h 0m 0s"},
      {3599, "59m 59s"},
      {60, "1m 0s"},
      {59, "59s"},
  };
  SetClock(kTenOClock);
  for (const auto& c : cases) {
    // Marked as collected, because the countdown is what runs between a claim and the next deal.
    save->DailyData().RewardCollected = true;
    // One second of the countdown passes before the first text.
    save->DailyData().LastCollectedTime = static_cast<double>(kTenOClock - 86400 + c.remaining + 1);
    Open();
    tw.StepSeconds(1);
    EXPECT_EQ(TimeLeft(), c.text) << c.remaining;
    EXPECT_FALSE(daily->IsActive());
  }
}

TEST_F(DailyRewardTest, ASecondPickOfTheSameDealGrantsNothing) {
  Deal({{DailyRewardTypes::Bullet, 0}, {DailyRewardTypes::Rocket, 0}, {DailyRewardTypes::Magnet, 0}});
  Open();
  int claims = 0;
  // Declared after the counter and so destroyed before it, as the callback holds a reference to
  // it.
  auto counted = Save::DailyData::DailyRewardCollected.Subscribe([&claims] { ++claims; });
  const double bullets = InfNumber::ToFloat(player().Bullets);
  const int rockets = player().RocketAmount;

  Card(0)._button->Press();
  EXPECT_FALSE(Card(1)._button->interactable);
  Card(1)._button->Press();
  // Goes past the disabled button, so the refusal has to come from the pick itself.
  Card(1).SelectItem();
  EXPECT_DOUBLE_EQ(InfNumber::ToFloat(player().Bullets), bullets + 100);
  EXPECT_EQ(player().RocketAmount, rockets);
  EXPECT_EQ(claims, 1);
  ASSERT_EQ(ResourceEvents().size(), 1u);
  EXPECT_EQ(ResourceEvents()[0],
            R"(flow=Source currency="Bullet" amount=100.0 itemType="DailyReward" itemId="DailyReward")");
}

TEST_F(DailyRewardTest, ANewDealTurnsTheCardsFaceDownAgain) {
  Open();
  Card(2)._button->Press();
  // What the countdown does once the day is over, while the menu stays open.
  save->DailyData().RewardCollected = false;
  // Called directly on the open screen, so the same card objects are reused and have to be reset,
  // including the one picked before.
  daily->PrepareDailyScreen();
  EXPECT_FALSE(ClaimShown());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Card(i).IsOpened()) << i;
    EXPECT_TRUE(Card(i)._button->interactable) << i;
    EXPECT_TRUE(Card(i)._closeObjects[0]->activeSelf()) << i;
    EXPECT_FALSE(Card(i)._openObjects[0]->activeSelf()) << i;
  }
  Card(0)._button->Press();
  EXPECT_TRUE(save->DailyData().RewardCollected);
  EXPECT_TRUE(Card(1).IsOpened());
}

TEST_F(DailyRewardTest, AmountsComeFromTheRunningSumOfTheWeights) {
  // Bullets: 7 at weight 0, then 20 at weight 60 (the weights sum to less than 100).
  auto daily = std::make_shared<Configuration::DailyRewardConfiguration>();
  daily->RewardCount = 3;
  for (int kind = 0; kind < 5; ++kind)
    daily->Rewards.push_back({static_cast<DailyRewardTypes>(kind), "Sprites/Rewards/bullet", {{7, 0}, {20, 60}}});
  Configuration::ConfigurationSet set;
  set.DailyReward = daily;
  // Has to exist before Open, whose start-up deals from it.
  GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
  // A draw of 0 gives the first amount even at weight 0; a draw above the sum gives 1.
  Deal({{DailyRewardTypes::Bullet, 0}, {DailyRewardTypes::Magnet, 60}, {DailyRewardTypes::Rocket, 61}});
  Open();
  // The running sums are 0 and 60, and the first one not below the draw wins: 0 gives 7, 60 gives
  // 20, and 61 exceeds both and falls back to 1.
  EXPECT_EQ(Card(0).RewardAmount(), 7);
  EXPECT_EQ(Card(1).RewardAmount(), 20);
  EXPECT_EQ(Card(1).RewardType(), DailyRewardTypes::Magnet);
  EXPECT_EQ(Card(2).RewardAmount(), 1);
}

TEST_F(DailyRewardTest, EachKindGrantsItsOwnStock) {
  using Stock = std::function<double(Save::PlayerData&)>;
  // Reads each stock as a double, so that big numbers and plain counters can share one comparison.
  const struct {
    DailyRewardTypes type;
    Stock stock;
    const char* currency;
  } cases[] = {
      {DailyRewardTypes::Bullet, [](Save::PlayerData& p) { return InfNumber::ToFloat(p.Bullets); }, "Bullet"},
      {DailyRewardTypes::Antidote, [](Save::PlayerData& p) { return InfNumber::ToFloat(p.Antidotes); }, "Antidote"},
      {DailyRewardTypes::Rocket, [](Save::PlayerData& p) { return p.RocketAmount; }, "Rocket"},
      {DailyRewardTypes::BidirectionalRocket, [](Save::PlayerData& p) { return p.BigRocketAmount; }, "BigRocket"},
      {DailyRewardTypes::Magnet, [](Save::PlayerData& p) { return p.MagnetAmount; }, "Magnet"},
  };
  auto* item = GameObject::Create("Card")->AddComponent<DailyRewardItem>();
  for (const auto& c : cases) {
    // The pick of the previous round marked the day as collected, and a second pick would grant
    // nothing.
    save->DailyData().RewardCollected = false;
    item->SetItem(c.type, nullptr, 2, 0);
    const double before = c.stock(player());
    item->SelectItem();
    EXPECT_DOUBLE_EQ(c.stock(player()), before + 2) << c.currency;
    // Looks at the newest event only. The name reported can differ from the kind:
    // BidirectionalRocket is booked as "BigRocket".
    EXPECT_NE(ResourceEvents().back().find(std::string("currency=\"") + c.currency + "\" amount=2.0"),
              std::string::npos)
        << ResourceEvents().back();
  }
}

TEST_F(DailyRewardTest, AMenuTutorialKeepsTheScreenAwayForTheVisit) {
  auto* registry = GameObject::Create("ReferencesMenu")->AddComponent<ReferencesMenu>();
  registry->_tutorialController = GameObject::Create("Tutorial")->AddComponent<TutorialController>();
  // Set before Open, so that the tutorial is already running when the reward screen starts.
  registry->_tutorialController->_isTutorialActive = true;
  tw.Step();
  Open();
  tw.StepSeconds(2);
  EXPECT_FALSE(daily->IsActive());
  // The reward is held back, not used up: the day stays uncollected.
  EXPECT_FALSE(save->DailyData().RewardCollected);
}

}  // namespace
}  // namespace MF::Test

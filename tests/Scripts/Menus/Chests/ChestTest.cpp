/*
 * Tests the star and zombie chests of the home screen together with the screen that deals their
 * rewards, on a menu assembled by hand. A chest works out its text, button and animation from the
 * saved stars or level when the home screen checks it, so tests change the save, refresh and then
 * look. Pressing a ready chest pays for it and opens the chest screen, which draws rewards from
 * the world's random source and deals them as cards one second apart. Tests that expect certain
 * rewards queue their draws before the chest is opened, in the order in which the screen consumes
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Menus/Chests/Chest.h"
#include "Scripts/Menus/Chests/ChestItem.h"
#include "Scripts/Menus/Chests/ChestOpener.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/Scripts/Menus/Home/RewardFixture.h"

namespace MF::Test {
namespace {

using Configuration::ChestRewards;
using Configuration::ChestRewardTypes;
using Engine::GameObject;

// The home screen's two chests and the chest screen with three cards, in the menu registry.
class ChestTest : public RewardTest {
 protected:
  ChestTest() {
    auto* registry = GameObject::Create("ReferencesMenu")->AddComponent<ReferencesMenu>();
    auto* screen = GameObject::Create("ChestScreen");
    // The screen starts hidden, so a test can tell from its active state whether a chest has
    // opened it.
    screen->SetActive(false);
    opener = screen->AddComponent<ChestOpener>();
    opener->_rewardConf = Configuration::ConfigurationAssets::Shared().ChestReward;
    // The position in this list matters: the star chest takes the picture at index 1, so the
    // zombie picture has to come first.
    opener->_chestSprites = {Engine::SpriteLibrary::Get("Chests/Zombie"), Engine::SpriteLibrary::Get("Chests/Star")};
    opener->_chestImage = GameObject::Create("Chest", screen->transform())->AddComponent<Engine::Image>();
    opener->_claimButtonObject = GameObject::Create("Claim", screen->transform());
    for (int i = 0; i < 3; ++i) {
      auto* card = GameObject::Create("Card" + std::to_string(i), screen->transform());
      auto* item = card->AddComponent<ChestItem>();
      item->_icon = card->AddComponent<Engine::Image>();
      item->_name = GameObject::Create("Name", card->transform())->AddComponent<Engine::Text>();
      opener->_chestItems.emplace_back(item);
    }
    registry->_chestOpener = opener;

    auto* home = GameObject::Create("Home")->AddComponent<HomeMenuController>();
    home->_zombieChest = MakeChest(ChestType::Zombie);
    home->_starChest = MakeChest(ChestType::Star);
    registry->_homeMenuController = home;
    tw.Step();
  }

  // A chest gets only the labels of its own type. A star chest has no _levelText and a zombie
  // chest has no _starCountText or _starFillImage, so a test must not read those.
  Chest* MakeChest(ChestType type) {
    auto* go = GameObject::Create(type == ChestType::Star ? "StarChest" : "ZombieChest");
    auto* chest = go->AddComponent<Chest>();
    chest->_type = type;
    chest->_button = go->AddComponent<Engine::Button>();
    chest->_button->onClick.AddListener([chest] { chest->ChestClicked(); });
    chest->_animator = go->AddComponent<Engine::Animator>();
    chest->_animator->LoadController("Chest");
    auto label = [go] { return GameObject::Create("Text", go->transform())->AddComponent<Engine::Text>(); };
    if (type == ChestType::Star) {
      chest->_starCountText = label();
      chest->_starFillImage = GameObject::Create("Fill", go->transform())->AddComponent<Engine::Image>();
    } else {
      chest->_levelText = label();
    }
    return chest;
  }
  Chest& StarChest() { return *ReferencesMenu::HomeMenuController()->_starChest; }
  Chest& ZombieChest() { return *ReferencesMenu::HomeMenuController()->_zombieChest; }
  // Makes both chests read the save again; needed after a test has written stars, level or energy
  // straight into it.
  void Refresh() { ReferencesMenu::HomeMenuController()->CheckChests(); }

  // The next draws: row, variant and a draw of 0..99 for the amount of a pair that passes.
  void Draw(int row, int variant, int amountDraw = -1) {
    tw.random().PushInt(row);
    tw.random().PushInt(variant);
    // Left out for a pair that is refused, because no amount is drawn for it. A surplus number
    // would stay in the queue and be taken as the row of the next draw, shifting everything after
    // it.
    if (amountDraw >= 0) tw.random().PushInt(amountDraw);
  }
  // Hidden cards are skipped, so the length of the list is the number of cards dealt so far, in
  // the order of their places.
  std::vector<std::string> ShownCards() const {
    std::vector<std::string> names;
    for (const auto& item : opener->_chestItems)
      if (item->gameObject()->activeSelf()) names.push_back(item->_name->text);
    return names;
  }
  bool ClaimShown() const { return opener->_claimButtonObject->activeSelf(); }
  // Opens a chest and lets the three cards and the claim button come.
  void OpenAndDeal(ChestType type = ChestType::Star) {
    opener->OpenChest(type);
    // The first card comes at once, the others follow a second apart, and the claim button comes
    // after them; 3.5 seconds cover all of it.
    tw.StepSeconds(3.5);
  }

  ChestOpener* opener = nullptr;
};

TEST_F(ChestTest, TheStarChestOpensAtTwentyStars) {
  // The fill is stars divided by 20, so 19 gives 0.95. Above the price both text and fill are
  // capped: 27 stars still show "20/20" and a fill of 1.
  const struct {
    int stars;
    const char* text;
    float fill;
    bool ready;
  } cases[] = {{0, "0/20", 0, false}, {19, "19/20", 0.95f, false}, {20, "20/20", 1, true}, {27, "20/20", 1, true}};
  for (const auto& c : cases) {
    player().TotalStars = c.stars;
    Refresh();
    EXPECT_EQ(StarChest()._starCountText->text, c.text) << c.stars;
    EXPECT_FLOAT_EQ(StarChest()._starFillImage->fillAmount, c.fill) << c.stars;
    EXPECT_EQ(StarChest()._button->interactable, c.ready) << c.stars;
    EXPECT_EQ(StarChest()._animator->currentStateName(), c.ready ? "Ready" : "Idle") << c.stars;
  }
}

// Refresh is not called on purpose: switching the home screen off and on has to do the same work.
// Level 12 is past the first zombie step, which opens at 11.
TEST_F(ChestTest, ShowingTheHomeScreenAgainRefreshesBothChests) {
  player().TotalStars = 7;
  save->GameData().LevelID = 12;
  Engine::GameObject* home = ReferencesMenu::HomeMenuController()->gameObject();
  home->SetActive(false);
  home->SetActive(true);
  EXPECT_EQ(StarChest()._starCountText->text, "7/20");
  EXPECT_TRUE(ZombieChest()._button->interactable);
}

TEST_F(ChestTest, ADoubleTapOnTheStarChestPaysOnceAndNeverGoesBelowZero) {
  player().TotalStars = 20;
  Refresh();
  StarChest()._button->Press();
  StarChest()._button->Press();
  // Goes past the button straight to the handler, so the handler itself must refuse an unpaid
  // chest and not rely on the button being off.
  StarChest().ChestClicked();
  EXPECT_EQ(player().TotalStars, 0);
  EXPECT_FALSE(StarChest()._button->interactable);
  EXPECT_EQ(StarChest()._animator->currentStateName(), "Idle");
  EXPECT_TRUE(opener->gameObject()->activeSelf());
  // A chest paid by other means than its button still leaves the total at 0.
  player().TotalStars = 5;
  // Taking the full price of 20 from 5 stars would leave -15; the total has to stop at 0.
  StarChest().ResetChest();
  EXPECT_EQ(player().TotalStars, 0);
}

// LevelID has to go past the goal: at 10 the chest still asks for level 10, at 11 it is ready. The
// count of opened chests moves the goal on, so after one opening it is level 20.
TEST_F(ChestTest, TheZombieChestOpensOnceForEveryTenLevels) {
  save->GameData().LevelID = 10;
  Refresh();
  EXPECT_EQ(ZombieChest()._levelText->text, "Reach level 10");
  EXPECT_FALSE(ZombieChest()._button->interactable);
  save->GameData().LevelID = 11;
  Refresh();
  EXPECT_TRUE(ZombieChest()._button->interactable);
  EXPECT_EQ(ZombieChest()._animator->currentStateName(), "Ready");

  ZombieChest()._button->Press();
  ZombieChest()._button->Press();
  EXPECT_EQ(player().OpenedZombieChestCount, 1);
  // The claim refreshes the home screen's chests: the next one asks for level 20.
  tw.StepSeconds(3.5);
  opener->CloseScreen();
  EXPECT_FALSE(opener->gameObject()->activeSelf());
  EXPECT_EQ(ZombieChest()._levelText->text, "Reach level 20");
  EXPECT_FALSE(ZombieChest()._button->interactable);
}

TEST_F(ChestTest, ThreeDifferentRewardsAreDealtFromTheSeededSourceOneSecondApart) {
  // The first queued draw relies on full energy. With fewer than 5 units the energy row would be
  // open and would take an amount from the queue, upsetting all later draws.
  ASSERT_EQ(save->EnergyData().Energy, 5);
  const int magnets = player().MagnetAmount;
  const float bullets = InfNumber::ToFloat(player().Bullets);
  const float antidotes = InfNumber::ToFloat(player().Antidotes);
  // Five pairs are queued for three cards, since two are refused and drawn again. An amount draw
  // is matched against the running sum of the weights: 10 is below 70 and gives 1; 41 is past 40
  // but below 75 and gives 250; 99 is past 60 and 90 and gives the third amount, 3.
  Draw(3, 0);      // the energy row, barred at 5 units
  Draw(0, 2, 10);  // a magnet, 1 (weights 70, 30)
  Draw(0, 2);      // the magnet again: dealt already
  Draw(1, 0, 41);  // bullets, 250 (weights 40, 35, ...)
  Draw(2, 0, 99);  // antidotes, 3 (weights 60, 30, 10)
  opener->OpenChest(ChestType::Star);
  // No time has passed since the opening, so the first card must be dealt within OpenChest itself.
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"COMBO 1"}));
  tw.StepSeconds(1.05);
  EXPECT_EQ(ShownCards().size(), 2u);
  tw.StepSeconds(2.5);
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"COMBO 1", "BULLET 250", "ANTIDOTE 3"}));
  EXPECT_TRUE(ClaimShown());
  EXPECT_EQ(player().MagnetAmount, magnets + 1);
  EXPECT_FLOAT_EQ(InfNumber::ToFloat(player().Bullets), bullets + 250);
  EXPECT_FLOAT_EQ(InfNumber::ToFloat(player().Antidotes), antidotes + 3);
  EXPECT_EQ(save->EnergyData().Energy, 5);
  // One event for each dealt reward, in dealing order. The refused energy and the repeated magnet
  // must leave no trace here.
  const std::vector<std::string> expected = {
      R"(flow=Source currency="Magnet" amount=1.0 itemType="ChestReward" itemId="ChestReward")",
      R"(flow=Source currency="Bullet" amount=250.0 itemType="ChestReward" itemId="ChestReward")",
      R"(flow=Source currency="Antidote" amount=3.0 itemType="ChestReward" itemId="ChestReward")",
  };
  EXPECT_EQ(ResourceEvents(), expected);
}

TEST_F(ChestTest, EachGrantIsReportedAsEarnedAndAnEarlyCloseKeepsWhatWasGranted) {
  FirebaseController::Instance()->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
  // Gives the answer from the worker time to be taken up, so that analytics is ready before the
  // first reward is granted.
  tw.StepSeconds(1.1);
  const int magnets = player().MagnetAmount;
  const float bullets = InfNumber::ToFloat(player().Bullets);
  Draw(0, 2, 10);  // a magnet, 1
  Draw(1, 0, 41);  // bullets, 250
  Draw(2, 0, 99);  // antidotes, 3: never dealt
  opener->OpenChest(ChestType::Star);
  tw.StepSeconds(1.05);
  ASSERT_EQ(ShownCards(), (std::vector<std::string>{"COMBO 1", "BULLET 250"}));
  // Read after two cards, just before the screen goes, so any antidote granted later would show as
  // a difference.
  const float antidotes = InfNumber::ToFloat(player().Antidotes);
  opener->gameObject()->SetActive(false);  // the screen goes before its third card
  // Longer than the rest of the dealing would take. A third card still on its way would come in
  // this time, or when the screen is shown again.
  tw.StepSeconds(3);
  opener->gameObject()->SetActive(true);
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"COMBO 1", "BULLET 250"})) << "no further card";
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(player().MagnetAmount, magnets + 1);
  EXPECT_FLOAT_EQ(InfNumber::ToFloat(player().Bullets), bullets + 250);
  EXPECT_FLOAT_EQ(InfNumber::ToFloat(player().Antidotes), antidotes);

  std::vector<std::string> earned;
  for (const std::string& text : fakes.history->Texts())
    if (text.find("earn_virtual_currency") != std::string::npos) earned.push_back(text);
  const std::vector<std::string> expected = {
      R"(LogEvent "earn_virtual_currency" virtual_currency_name="magnet" value=1.0)",
      R"(LogEvent "earn_virtual_currency" virtual_currency_name="bullet" value=250.0)",
  };
  EXPECT_EQ(earned, expected);
  EXPECT_EQ(ResourceEvents().size(), 2u);
}

TEST_F(ChestTest, EnergyWonInTheOpeningBarsTheEnergyRowForTheNextCards) {
  // The configuration is a shared asset, so the test changes a copy; writing to the original would
  // reach every other user of it.
  auto conf = std::make_shared<Configuration::ChestRewardConfiguration>(*opener->_rewardConf);
  conf->ChestRewards[3].Sprites = {"Sprites/Rewards/battery", "Sprites/Rewards/battery"};
  opener->_rewardConf = conf;
  save->EnergyData().Energy = 3;
  // 3 units and 2 won make 5, the level at which the energy row is barred. The check must
  // therefore use the current energy at each draw, not the energy at the opening.
  Draw(3, 0, 80);  // 2 units: 5 now
  Draw(3, 1);      // the other energy variant, barred now
  Draw(1, 0, 0);   // 100 bullets
  Draw(0, 0, 0);   // a rocket
  OpenAndDeal();
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"BATTERY 2", "BULLET 100", "COMBO 1"}));
  EXPECT_EQ(save->EnergyData().Energy, 5);
}

TEST_F(ChestTest, WithFewerRewardsLeftThanCardsOnlyTheRemainingOnesAreDealt) {
  // One rocket, nothing in the bullet and antidote rows, and two energy variants: a chest opened
  // at 4 units that wins energy first has one reward left, not two.
  auto conf = std::make_shared<Configuration::ChestRewardConfiguration>();
  // A reward is a pair of row and sprite, so a row without sprites offers nothing even though it
  // lists amounts. That leaves three pairs here: one rocket and two batteries.
  conf->ChestRewards = {
      ChestRewards{ChestRewardTypes::Combo, {"Sprites/Rewards/rocket"}, {{1, 100}}},
      ChestRewards{ChestRewardTypes::Bullet, {}, {{100, 100}}},
      ChestRewards{ChestRewardTypes::Antidote, {}, {{1, 100}}},
      ChestRewards{ChestRewardTypes::Energy, {"Sprites/Rewards/battery", "Sprites/Rewards/battery"}, {{1, 100}}},
  };
  opener->_rewardConf = conf;
  save->EnergyData().Energy = 4;
  // Wins 1 unit and brings the energy to 5, which bars the other battery as well. Only the rocket
  // is left for the second card, and the third place stays empty.
  Draw(3, 1, 0);
  Draw(0, 0, 0);
  OpenAndDeal();
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"BATTERY 1", "COMBO 1"}));
  EXPECT_TRUE(ClaimShown());
  EXPECT_FALSE(opener->CanDrawReward());
  // With nothing left to draw, the call has to return an empty reward and not go on drawing for a
  // pair that can never pass.
  const ChestOpener::Reward none = opener->GetReward();
  EXPECT_EQ(none.Amount, 0);
  EXPECT_EQ(none.Sprite, nullptr);
}

TEST_F(ChestTest, AChestWithoutAPictureOfItsOwnShowsNone) {
  opener->OpenChest(ChestType::Star);
  EXPECT_EQ(opener->_chestImage->sprite, opener->_chestSprites[1]);
  EXPECT_TRUE(opener->_chestImage->enabled());
  // One value stands for no chest and the other lies outside the list of pictures; both must clear
  // the star picture set just before.
  for (ChestType type : {ChestType::None, static_cast<ChestType>(7)}) {
    opener->OpenChest(type);
    EXPECT_EQ(opener->_chestImage->sprite, nullptr);
    EXPECT_FALSE(opener->_chestImage->enabled());
  }
  // With one picture left, index 1 of the star chest is past the end, so the image is switched off
  // and no other chest's picture is shown in its place.
  opener->_chestSprites.resize(1);
  opener->OpenChest(ChestType::Star);
  EXPECT_FALSE(opener->_chestImage->enabled());
}

}  // namespace
}  // namespace MF::Test

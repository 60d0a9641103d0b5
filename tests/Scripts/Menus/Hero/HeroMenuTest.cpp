/*
 * Checks the hero screen: which hero it opens on, what its labels and buttons show, and what
 * selecting, buying and upgrading do to the save and to the reported events. The fixture builds
 * the screen switched off; a test edits the saved levels, bullets or antidotes and then calls
 * OpenScreen, so that the data is in place when the screen comes on. ShowHero moves the carousel,
 * after which the labels are read back. Clicks call the controller's click methods directly, which
 * reaches their own refusals even while a button is disabled. Upgrade prices follow (level + 2)^2
 * x (index + 1) x 100 bullets, and a saved level of 0 means a hero not owned.
 */
#include "Scripts/Menus/Hero/HeroMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Menus/Hero/MenuHero.h"
#include "Scripts/Menus/ScrollSnap/ScrollItem.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/SavedOnDisk.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using Localization::LocalizationManager;

// The expected label is looked up rather than written out, so a change of wording or language in
// the texts does not break the tests.
std::string Upper(const std::string& key) {
  return LocalizationManager::GetLocalizedText(key, LocalizationManager::TextType::UPPER);
}

// Four heroes, the last unlocked from level 20, on a hero screen with labels, buttons and a
// carousel; the player is on level 5. OpenScreen enables the screen as the menu does.
class HeroMenuTest : public ::testing::Test {
 protected:
  // The fakes are installed before the two service wrappers are created, so that the wrappers
  // start against them. Player level 5 lies between the two unlock levels used below, 1 and 20,
  // which leaves heroes 0 to 2 open and hero 3 locked.
  HeroMenuTest() {
    fakes.Install();
    Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>()->InitializeGameAnalytics();
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    tw.Step();
    save->GameData().LevelID = 5;
    auto config = std::make_shared<Configuration::HeroConfiguration>();
    config->MaxHeroLevel = 15;
    // Base health 100 and base attack 20 are the same for the four heroes, so price differences
    // between them come from index and level. The last value is the unlock level: 1 for heroes 0
    // to 2, 20 for hero 3.
    for (int i = 0; i < 4; ++i) config->Heroes.push_back({"Hero" + std::to_string(i), i, 100, 20, 0, i == 3 ? 20 : 1});
    BuildScreen(config);
    _heroChanged = HeroMenuController::HeroChanged.Subscribe([this] { ++heroChangedCount; });
  }
  // The destructor body runs before the members are destroyed, so the services are reset while the
  // fakes still exist.
  ~HeroMenuTest() override { Platform::Services::Reset(); }

  void BuildScreen(std::shared_ptr<const Configuration::HeroConfiguration> config) {
    screen = Engine::GameObject::Create("HeroScreen");
    // Switched off before the controller is added, so that the references below can be filled in
    // before OpenScreen enables it.
    screen->SetActive(false);
    heroes = screen->AddComponent<HeroMenuController>();
    heroes->_configuration = std::move(config);
    auto* view = Engine::GameObject::CreateWith<Engine::RectTransform>("View", screen->transform());
    auto* content = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", view->transform());
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = static_cast<Engine::RectTransform*>(content->transform());
    scroll->vertical = false;
    snap = view->AddComponent<UI::ScrollSnap>();
    heroes->_scrollSnap = snap;
    // One item per configured hero, each with its own builder. The carousel's child count of 4 in
    // the first test rests on this number matching the configuration.
    for (int i = 0; i < 4; ++i)
      heroes->_heroItems.emplace_back("Hero", [](Engine::GameObject& root) {
        root.AddComponent<UI::ScrollItem>();
        root.AddComponent<MenuHero>();
      });
    auto label = [this](const char* name) {
      return Engine::GameObject::Create(name, screen->transform())->AddComponent<Engine::Text>();
    };
    auto object = [this](const char* name) { return Engine::GameObject::Create(name, screen->transform()); };
    heroes->_healthText = label("Health");
    heroes->_healthIncreaseText = label("HealthGain");
    heroes->_attackText = label("Attack");
    heroes->_attackIncreaseText = label("AttackGain");
    heroes->_heroNameText = label("Name");
    heroes->_heroLevelText = label("Level");
    heroes->_unlockText = label("Unlock");
    heroes->_selectButtonText = label("SelectText");
    heroes->_upgradeText = label("UpgradeText");
    heroes->_upgradeCostText = label("UpgradeCost");
    heroes->_selectButton = object("Select")->AddComponent<Engine::Button>();
    heroes->_upgradeButton = object("Upgrade")->AddComponent<Engine::Button>();
    heroes->_selectedArrowIcon = object("SelectedArrow");
    heroes->_heroUpgradeAnim = object("UpgradeAnim");
    heroes->_unlockObjects.emplace_back(object("Lock"));
  }

  void OpenScreen() {
    screen->SetActive(true);
    tw.Step();
  }

  // Moves the carousel to a hero with the arrows and lets it settle.
  void ShowHero(int index) {
    // Call OpenScreen first: the carousel has to be initialized before it can be moved. A failed
    // ASSERT leaves only this helper, not the calling test. The loops rely on CurrentScreen
    // changing with each press: going from 0 to 3 takes three presses with false, going back three
    // with true.
    ASSERT_TRUE(snap->IsInitialized());
    while (snap->CurrentScreen() < index) snap->ArrowPressed(false);
    while (snap->CurrentScreen() > index) snap->ArrowPressed(true);
    tw.StepSeconds(1);
  }

  bool Shown(const Engine::Ref<Engine::GameObject>& object) const { return object->activeSelf(); }
  bool Shown(const Engine::Ref<Engine::Button>& button) const { return button->gameObject()->activeSelf(); }
  Save::HeroData& heroData() { return save->HeroData(); }
  Save::PlayerData& player() { return save->PlayerData(); }

  // Searches the arguments of the calls recorded so far for a substring, so a longer name that
  // contains the given one would match too. With indices 0 to 3, "Hero_2" cannot be confused with
  // another hero.
  bool SentDesignEvent(const std::string& name) const {
    for (const auto& call : fakes.gameAnalytics->Calls())
      if (call.method == "NewDesignEvent" && call.args.find(name) != std::string::npos) return true;
    return false;
  }

  // Members are built in this order and destroyed in reverse, so the world exists before the fakes
  // and outlives them. The raw pointers below are set by the constructor and BuildScreen and are
  // not deleted by the fixture.
  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
  Engine::GameObject* screen = nullptr;
  HeroMenuController* heroes = nullptr;
  UI::ScrollSnap* snap = nullptr;
  int heroChangedCount = 0;

 private:
  // Declared last and therefore destroyed first, before the counter that its callback increments
  // through this.
  Engine::Subscription _heroChanged;
};

TEST_F(HeroMenuTest, OpensOnTheSelectedHeroWithItsStatsAndTheSelectButtonOff) {
  // Written before OpenScreen, because the opening position and the labels are expected to reflect
  // the save at that moment.
  heroData().HeroLevels[2] = 3;
  heroData().SelectedHeroIndex = 2;
  OpenScreen();
  EXPECT_EQ(snap->CurrentScreen(), 2);
  EXPECT_EQ(heroes->CurrentHero(), 2);
  EXPECT_EQ(snap->ScrollContent()->childCount(), 4);
  EXPECT_EQ(heroes->_selectButtonText->text, Upper("selected"));
  // Guards the check above: if both keys gave the same text, the label could not tell the selected
  // state from the selectable one.
  EXPECT_NE(Upper("selected"), Upper("select"));
  EXPECT_FALSE(heroes->_selectButton->interactable);
  EXPECT_TRUE(Shown(heroes->_selectedArrowIcon));
  EXPECT_FALSE(Shown(heroes->_heroUpgradeAnim));
  // Level 3 of hero 2: floor(9 x 1.3) + 100 + 4 + 24 health, floor(9 x 1.2) + 20 + 4 + 15 attack,
  // and level 4 adds 17 and 14.
  EXPECT_EQ(heroes->_heroNameText->text, "Hero2");
  EXPECT_EQ(heroes->_heroLevelText->text, "3");
  // The terms add up to 11 + 100 + 4 + 24 = 139 health and 10 + 20 + 4 + 15 = 49 attack, as 9 x
  // 1.3 = 11.7 and 9 x 1.2 = 10.8 are rounded down.
  EXPECT_EQ(heroes->_healthText->text, "139");
  EXPECT_EQ(heroes->_healthIncreaseText->text, "+17");
  EXPECT_EQ(heroes->_attackText->text, "49");
  EXPECT_EQ(heroes->_attackIncreaseText->text, "+14");
  // (3 + 2)^2 x (2 + 1) x 100 bullets.
  EXPECT_EQ(heroes->_upgradeText->text, "Level 4 Upgrade");
  EXPECT_EQ(heroes->_upgradeCostText->text, "7500<sprite=0>");
}

// The outcome flag drives the expectations after the click as well as the state of the button
// before it.
struct BuyCase {
  const char* name;
  int antidotes;
  bool bought;
};

class HeroMenuBuyTest : public HeroMenuTest, public ::testing::WithParamInterface<BuyCase> {};

// Hero 2 costs 10 antidotes, so 9 and 10 sit on either side of the limit. With 9 the button is
// disabled, yet the click method is still called and has to refuse by itself.
TEST_P(HeroMenuBuyTest, AHeroNotOwnedIsBoughtWithAntidotesOnlyWhenTheyCoverThePrice) {
  const BuyCase& c = GetParam();
  player().Antidotes = InfNumber(static_cast<double>(c.antidotes));
  OpenScreen();
  ShowHero(2);
  EXPECT_EQ(heroes->_selectButtonText->text, "10 <sprite=0>");
  EXPECT_EQ(heroes->_selectButton->interactable, c.bought);
  EXPECT_FALSE(Shown(heroes->_upgradeButton));
  EXPECT_FALSE(Shown(heroes->_selectedArrowIcon));

  heroes->SelectButtonClicked();
  // Buying raises the level from 0 to 1 and selects the hero in the same click. A refusal leaves
  // level 0 and the selection on hero 0.
  EXPECT_EQ(heroData().HeroLevels[2], c.bought ? 1 : 0);
  EXPECT_EQ(heroData().SelectedHeroIndex, c.bought ? 2 : 0);
  // Exactly the price is taken: 10 - 10 leaves 0, while the refused player keeps 9.
  EXPECT_EQ(player().Antidotes.CompareTo(c.antidotes - (c.bought ? 10 : 0)), 0);
  EXPECT_EQ(heroChangedCount, c.bought ? 1 : 0);
  EXPECT_EQ(SentDesignEvent("HeroSelected:Hero_2"), c.bought);
  if (c.bought) {
    auto disk = SavedOnDisk();
    // An ASSERT rather than an EXPECT, because the lines below dereference the result.
    ASSERT_TRUE(disk) << "a hero bought is written at once";
    EXPECT_EQ(disk->_heroData->HeroLevels[2], 1);
    EXPECT_EQ(disk->_heroData->SelectedHeroIndex, 2);
    EXPECT_EQ(heroes->_selectButtonText->text, Upper("selected"));
    EXPECT_TRUE(Shown(heroes->_upgradeButton));
    EXPECT_TRUE(Shown(heroes->_selectedArrowIcon));
  }
}

// The third argument turns each case's name into part of the test name. GoogleTest accepts only
// unique names made of letters, digits and underscores there, so a new case needs one without
// spaces.
INSTANTIATE_TEST_SUITE_P(Antidotes, HeroMenuBuyTest,
                         ::testing::Values(BuyCase{"NineAreRefused", 9, false}, BuyCase{"TenBuyHeroTwo", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroMenuTest, SelectingAnOwnedHeroCostsNothingAndAnnouncesTheChange) {
  // Any level above 0 makes the hero owned, so the click only selects it: the level stays 4 and no
  // antidotes are taken.
  heroData().HeroLevels[1] = 4;
  OpenScreen();
  ShowHero(1);
  EXPECT_TRUE(heroes->_selectButton->interactable);
  EXPECT_EQ(heroes->_selectButtonText->text, Upper("select"));
  // Copied before the click, so that the comparison does not depend on what a new save starts
  // with.
  const InfNumber antidotes = player().Antidotes;
  heroes->SelectButtonClicked();
  EXPECT_EQ(heroData().SelectedHeroIndex, 1);
  EXPECT_EQ(heroData().HeroLevels[1], 4);
  EXPECT_EQ(player().Antidotes.CompareTo(antidotes), 0);
  EXPECT_EQ(heroChangedCount, 1);
  EXPECT_FALSE(heroes->_selectButton->interactable);
}

TEST_F(HeroMenuTest, SelectingAndUpgradingAreReportedWithTheHerosIndex) {
  // The dependency check is answered from a worker, so time is stepped before anything is reported
  // through this wrapper.
  FirebaseController::Instance()->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
  tw.StepSeconds(1.1);
  heroData().HeroLevels[2] = 3;
  // Covers the 7500 bullets that hero 2 costs at level 3. Without enough bullets the upgrade would
  // be refused and no upgrade event would be logged.
  player().Bullets = InfNumber(1e6);
  OpenScreen();
  ShowHero(2);
  heroes->SelectButtonClicked();
  heroes->UpgradeButtonClicked();
  const auto keys = fakes.crashReports->CustomKeys();
  // Checked first because at() throws on a missing key. The index is stored as text, so std::get
  // asks for a string and would throw on a number.
  ASSERT_TRUE(keys.count("Current_Hero"));
  EXPECT_EQ(std::get<std::string>(keys.at("Current_Hero")), "2");
  // Counts exact matches over the whole history, so an event sent twice fails as surely as one
  // that is missing or carries another index.
  int selected = 0, upgraded = 0;
  for (const std::string& text : fakes.history->Texts()) {
    selected += text == R"(LogEvent "hero_selected" hero_index="2")";
    upgraded += text == R"(LogEvent "hero_upgraded_" hero_index="2")";
  }
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(upgraded, 1);
  EXPECT_TRUE(SentDesignEvent("HeroSelected:Hero_2"));
}

// The bullets are floats, and 4999, 5000 and 1e9 are exact in that type, so subtracting the price
// of 5000 brings in no rounding.
struct UpgradeCase {
  const char* name;
  int level;
  float bullets;
  bool upgraded;
  const char* upgradeText;
  const char* costText;
};

class HeroMenuUpgradeTest : public HeroMenuTest, public ::testing::WithParamInterface<UpgradeCase> {};

// Hero 1 at level 3 costs (3 + 2)^2 x 2 x 100 = 5000 bullets; at the top level nothing is bought.
TEST_P(HeroMenuUpgradeTest, AnOwnedHeroIsUpgradedWithBulletsAtItsLevelsPrice) {
  const UpgradeCase& c = GetParam();
  heroData().HeroLevels[1] = c.level;
  player().Bullets = InfNumber(static_cast<double>(c.bullets));
  OpenScreen();
  ShowHero(1);
  EXPECT_EQ(heroes->_upgradeText->text, c.upgradeText);
  EXPECT_EQ(heroes->_upgradeCostText->text, c.costText);
  EXPECT_EQ(heroes->_upgradeButton->interactable, c.upgraded);

  // Called in the refused cases too, where the button is disabled: the method itself has to leave
  // level, bullets and events alone.
  heroes->UpgradeButtonClicked();
  EXPECT_EQ(heroData().HeroLevels[1], c.level + (c.upgraded ? 1 : 0));
  EXPECT_EQ(player().Bullets.CompareTo(c.upgraded ? c.bullets - 5000 : c.bullets), 0);
  EXPECT_EQ(Shown(heroes->_heroUpgradeAnim), c.upgraded);
  EXPECT_EQ(SentDesignEvent("HeroUpgraded:Hero_1"), c.upgraded);
  if (c.upgraded) {
    auto disk = SavedOnDisk();
    ASSERT_TRUE(disk) << "an upgrade is written at once";
    EXPECT_EQ(disk->_heroData->HeroLevels[1], c.level + 1);
    EXPECT_EQ(disk->_playerData->Bullets.CompareTo(c.bullets - 5000), 0);
    // The labels move on to the next level: (4 + 2)^2 x 2 x 100.
    EXPECT_EQ(heroes->_heroLevelText->text, "4");
    EXPECT_EQ(heroes->_upgradeCostText->text, "7200<sprite=0>");
    // The upgrade animation is shown by the click and has to be hidden again by the time 1.1
    // seconds have passed.
    tw.StepSeconds(1.1);
    EXPECT_FALSE(Shown(heroes->_heroUpgradeAnim));
  }
}

// The first two cases sit on either side of the price of 5000. The third uses level 15, the
// MaxHeroLevel set by the fixture, with far more bullets than a price could ask, so that only the
// level can refuse it. There the two labels together read MAX LEVEL.
INSTANTIATE_TEST_SUITE_P(
    Bullets, HeroMenuUpgradeTest,
    ::testing::Values(UpgradeCase{"OneShortIsRefused", 3, 4999, false, "Level 4 Upgrade", "5000<sprite=0>"},
                      UpgradeCase{"ExactlyThePriceUpgrades", 3, 5000, true, "Level 4 Upgrade", "5000<sprite=0>"},
                      UpgradeCase{"TopLevelReadsMaxWhateverTheBullets", 15, 1e9f, false, "MAX", "LEVEL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroMenuTest, TheFirstUpgradeOfTheFirstHeroIsFreeEvenWithoutBullets) {
  // With no bullets the price of 900 for hero 0 at level 1 is out of reach, so the button is
  // disabled, but the direct call still raises the level to 2. The second call meets the normal
  // price, (2 + 2)^2 x 1 x 100 = 1600, and is refused.
  player().Bullets = InfNumber(0.0);
  OpenScreen();
  EXPECT_FALSE(heroes->_upgradeButton->interactable);
  // The menu tutorial presses it for the player.
  heroes->UpgradeButtonClicked();
  EXPECT_EQ(heroData().HeroLevels[0], 2);
  EXPECT_TRUE(player().Bullets.EqualZero());
  heroes->UpgradeButtonClicked();
  EXPECT_EQ(heroData().HeroLevels[0], 2);
}

TEST_F(HeroMenuTest, ALockedHeroShowsOnlyWhereItUnlocksAndCannotBeBought) {
  // The player is on level 5 and hero 3 unlocks at 20, so the lock applies although there are
  // antidotes to spend.
  player().Antidotes = InfNumber(100.0);
  OpenScreen();
  ShowHero(3);
  EXPECT_EQ(heroes->_unlockText->text, Upper("unlockedAt") + " 20");
  EXPECT_TRUE(Shown(heroes->_unlockObjects[0]));
  EXPECT_FALSE(Shown(heroes->_selectButton));
  EXPECT_FALSE(Shown(heroes->_upgradeButton));
  EXPECT_FALSE(Shown(heroes->_selectedArrowIcon));
  EXPECT_FALSE(heroes->_heroLevelText->gameObject()->activeSelf());
  heroes->SelectButtonClicked();
  EXPECT_EQ(heroData().HeroLevels[3], 0);
  EXPECT_EQ(player().Antidotes.CompareTo(100), 0);
  // The heroes share one set of labels and objects, so moving back to an open hero has to undo
  // what the locked one hid.
  ShowHero(0);
  EXPECT_FALSE(Shown(heroes->_unlockObjects[0]));
  EXPECT_TRUE(heroes->_heroLevelText->gameObject()->activeSelf());
}

TEST_F(HeroMenuTest, AHeroBeyondTheSavedLevelsIsNeitherChargedNorSelected) {
  // Leaves valid indices 0 to 2 while the configuration still has hero 3, as with a save that
  // holds fewer heroes. Level 20 lifts the lock, so it is the missing entry that has to stop the
  // purchase.
  heroData().HeroLevels.resize(3);
  save->GameData().LevelID = 20;
  player().Antidotes = InfNumber(100.0);
  OpenScreen();
  ShowHero(3);
  heroes->SelectButtonClicked();
  EXPECT_EQ(player().Antidotes.CompareTo(100), 0);
  EXPECT_EQ(heroData().SelectedHeroIndex, 0);
  EXPECT_EQ(heroChangedCount, 0);
}

TEST_F(HeroMenuTest, OnlyItsOwnCarouselWithinTheHeroesMovesTheScreen) {
  OpenScreen();
  ShowHero(1);
  auto* other = Engine::GameObject::Create("Map")->AddComponent<UI::ScrollSnap>();
  // Index 2 is valid, so only the foreign sender can be the reason to ignore it. The next two
  // calls come from the right carousel but lie just outside 0 to 3.
  UI::ScrollSnap::ScrollIndexChanged.Invoke(other, 2);
  UI::ScrollSnap::ScrollIndexChanged.Invoke(snap, -1);
  UI::ScrollSnap::ScrollIndexChanged.Invoke(snap, 4);
  EXPECT_EQ(heroes->CurrentHero(), 1);
  EXPECT_EQ(heroes->_heroNameText->text, "Hero1");
  // Shows that the handler was listening all along, so the earlier events were ignored because of
  // their arguments.
  UI::ScrollSnap::ScrollIndexChanged.Invoke(snap, 2);
  EXPECT_EQ(heroes->_heroNameText->text, "Hero2");
}

TEST_F(HeroMenuTest, ASavedSelectionOutsideTheHeroesStartsOnTheFirstAndSelectsNone) {
  // Only indices 0 to 3 exist. The screen falls back to showing hero 0 but does not treat it as
  // selected: its label offers selection and the arrow stays hidden.
  heroData().SelectedHeroIndex = 9;
  OpenScreen();
  EXPECT_EQ(snap->CurrentScreen(), 0);
  EXPECT_EQ(heroes->_heroNameText->text, "Hero0");
  EXPECT_EQ(heroes->_selectButtonText->text, Upper("select"));
  EXPECT_FALSE(Shown(heroes->_selectedArrowIcon));
}

struct BadgeCase {
  const char* name;
  float bullets;
  int expected;
};

class HeroMenuBadgeTest : public HeroMenuTest, public ::testing::WithParamInterface<BadgeCase> {};

// Hero 0 at level 1 costs 900, hero 1 at level 3 costs 5000; hero 2 is not owned, hero 3 at the top.
TEST_P(HeroMenuBadgeTest, CountsTheOwnedHeroesBelowTheTopWhoseUpgradeTheBulletsCover) {
  // The screen is not opened here, so the count has to work from configuration and save while the
  // screen is off. With 1e9 bullets the result is 2, not 4: level 0 is not owned and level 15 is
  // the top.
  heroData().HeroLevels = {1, 3, 0, 15};
  player().Bullets = InfNumber(static_cast<double>(GetParam().bullets));
  EXPECT_EQ(heroes->CheckHeroUpgradeable(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Bullets, HeroMenuBadgeTest,
                         ::testing::Values(BadgeCase{"None", 899, 0}, BadgeCase{"One", 900, 1},
                                           BadgeCase{"Two", 1e9f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuHeroTest, TheSkinFollowsTheLevelUpToTheLastSkinOfTheHero) {
  // The skin number is level - 1, kept between 0 and the hero's last skin. Hero 0 ends at 4, so
  // level 7 still gives "4", while heroes 2 and 5 reach 9. Level 0 gives "0" rather than a
  // negative number. Hero 5 lies beyond the fixture's four, which this test does not use.
  const struct {
    int hero, level;
    const char* skin;
  } cases[] = {{0, 1, "0"}, {0, 5, "4"},  {0, 7, "4"},  {0, 0, "0"}, {1, 0, "0"},
               {1, 1, "0"}, {2, 10, "9"}, {5, 12, "9"}, {3, 6, "5"}};
  for (const auto& c : cases) EXPECT_EQ(MenuHero::SkinName(c.hero, c.level), c.skin) << c.hero << " at " << c.level;
}

}  // namespace
}  // namespace MF::Test

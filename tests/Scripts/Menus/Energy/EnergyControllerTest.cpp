// The energy display: its icons and timer texts, the two countdowns it runs on the saved record,
// and that two displays at once tick the record once.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyItem.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// The tests write the energy record first and show a display afterwards, because a display takes
// its look from the record when it becomes active and may grant a unit right then.
class EnergyControllerTest : public ::testing::Test {
 protected:
  EnergyControllerTest() {
    // The fake services go in before the objects that may ask for them are created.
    fakes.Install();
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    // Outside the menu scene the icons take the game scene's pictures.
    auto* references = Engine::GameObject::Create("References")->AddComponent<References>();
    references->SetEnergyFullSprite(full);
    references->SetEnergyEmptySprite(empty);
    tw.Step();
  }
  // The services are global, so the fakes must not stay installed after the test. The reset runs
  // while the fakes still exist, as members are destroyed after the destructor's body.
  ~EnergyControllerTest() override { Platform::Services::Reset(); }

  Save::EnergyData& Energy() { return save->EnergyData(); }

  // A menu display (free-energy objects and the second label) unless inGame; it starts disabled.
  EnergyController* MakeDisplay(bool inGame = false) {
    auto* go = Engine::GameObject::Create("Energy");
    // The object is inactive while its parts are attached, so the display finds its icons and
    // labels in place when it is first enabled.
    go->SetActive(false);
    auto* display = go->AddComponent<EnergyController>();
    display->_isInGame = inGame;
    // Five icons match a full meter of five units.
    for (int i = 0; i < 5; ++i) {
      auto* icon = Engine::GameObject::Create("Icon", go->transform());
      auto* item = icon->AddComponent<EnergyItem>();
      item->_image = icon->AddComponent<Engine::Image>();
      display->energyItems.emplace_back(item);
    }
    display->_timeLeftText = Engine::GameObject::Create("Time", go->transform())->AddComponent<Engine::Text>();
    if (!inGame) {
      display->_timeLeftText2 = Engine::GameObject::Create("Time2", go->transform())->AddComponent<Engine::Text>();
      display->_freeEnergyObjects.emplace_back(Engine::GameObject::Create("Free", go->transform()));
    }
    return display;
  }
  EnergyController* Show(bool inGame = false) {
    EnergyController* display = MakeDisplay(inGame);
    display->gameObject()->SetActive(true);
    return display;
  }

  // An icon counts as full when it has a sprite and is scaled above 1. The count does not tell
  // which picture it shows, so the tests compare the sprite separately.
  static int FullIcons(const EnergyController& display) {
    int n = 0;
    for (const auto& item : display.energyItems)
      if (item->_image->sprite.get() != nullptr && item->transform()->localScale.x > 1) ++n;
    return n;
  }
  // The label's text, or "(hidden)".
  static std::string Shown(const Engine::Ref<Engine::Text>& label) {
    return label->gameObject()->activeSelf() ? label->text : "(hidden)";
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
  // Two separate sprite objects are enough to tell the full picture from the empty one, as the
  // tests compare pointers.
  std::shared_ptr<const Engine::Sprite> full = std::make_shared<Engine::Sprite>();
  std::shared_ptr<const Engine::Sprite> empty = std::make_shared<Engine::Sprite>();
};

TEST_F(EnergyControllerTest, AFullMeterShowsFullIconsNoTimerAndRunsNoCountdown) {
  EnergyController* display = Show();
  EXPECT_EQ(FullIcons(*display), 5);
  EXPECT_EQ(display->energyItems[0]->_image->sprite, full);
  EXPECT_EQ(Shown(display->_timeLeftText), "(hidden)");
  EXPECT_FALSE(display->_freeEnergyObjects[0]->activeSelf());
  tw.StepSeconds(3);
  // A countdown running on a full meter would show up as a sixth unit or as a changed fill time.
  EXPECT_EQ(Energy().Energy, 5);
  EXPECT_EQ(Energy().EnergyFillTime, 0);
}

TEST_F(EnergyControllerTest, TheRefillCountsDownGrantsAUnitAtZeroAndStartsTheNextCountdown) {
  Energy().Energy = 2;
  Energy().EnergyFillTime = 61;
  EnergyController* display = Show();
  EXPECT_EQ(FullIcons(*display), 2);
  EXPECT_EQ(display->energyItems[4]->_image->sprite, empty);
  EXPECT_EQ(Shown(display->_timeLeftText), "1m 1s");
  tw.StepSeconds(1);
  EXPECT_EQ(Shown(display->_timeLeftText), "1m 0s");
  // Together with the second before, this makes the full 61 s, so the last tick brings the time to
  // 0 and grants the unit.
  tw.StepSeconds(60);
  EXPECT_EQ(Energy().Energy, 3);
  EXPECT_EQ(FullIcons(*display), 3);
  // The next unit takes 1800 s, and the label already shows it as 30m 0s in the tick that granted
  // the last one.
  EXPECT_EQ(Energy().EnergyFillTime, 1800);
  EXPECT_EQ(Shown(display->_timeLeftText), "30m 0s");
}

TEST_F(EnergyControllerTest, ARefillWithNoTimeLeftGrantsItsUnitAtOnceAndCountsOnFromThere) {
  Energy().Energy = 3;
  // A time of 0 with units still missing means that one is due, so showing the display makes 3 + 1
  // = 4 without a tick.
  Energy().EnergyFillTime = 0;
  EnergyController* display = Show();
  EXPECT_EQ(Energy().Energy, 4);
  EXPECT_EQ(Energy().EnergyFillTime, 1800);
  // The countdown that followed is the one the display holds: one tick per second, no more.
  tw.StepSeconds(2);
  EXPECT_EQ(Energy().EnergyFillTime, 1798);
  // A second countdown that the display had lost hold of would go on ticking here and bring the
  // time below 1798.
  display->gameObject()->SetActive(false);
  tw.StepSeconds(2);
  EXPECT_EQ(Energy().EnergyFillTime, 1798);
}

TEST_F(EnergyControllerTest, FreeEnergyShowsItsTimeAndAtItsEndTheMeterRefillsAgain) {
  Energy().Energy = 3;
  Energy().EnergyFillTime = 100;
  Energy().FreeEnergyRemainingTime = 24 * 3600;
  EnergyController* display = Show();
  // Free energy changes the look and not the meter: five icons are full while the record still
  // holds 3 units.
  EXPECT_EQ(FullIcons(*display), 5);
  EXPECT_TRUE(display->_freeEnergyObjects[0]->activeSelf());
  // Hours are not turned into days, so 86400 s reads 24h.
  EXPECT_EQ(Shown(display->_timeLeftText), "Free for: 24h 0m 0s");
  EXPECT_EQ(Shown(display->_timeLeftText2), "24h 0m 0s");

  display->gameObject()->SetActive(false);
  Energy().FreeEnergyRemainingTime = 59;
  display->gameObject()->SetActive(true);
  // Leading units of zero are left out, so 59 s reads 59s, while the zero minutes and seconds
  // after the 24h above are kept.
  EXPECT_EQ(Shown(display->_timeLeftText2), "59s");
  int ticks = 0;
  Engine::Subscription counted = EnergyController::FreeEnergyTimeChanged.Subscribe([&ticks] { ++ticks; });
  // The extra half second keeps the check clear of the moment of the 59th tick, which brings the
  // time to 0.
  tw.StepSeconds(59.5);
  EXPECT_EQ(ticks, 59);
  EXPECT_EQ(Energy().FreeEnergyRemainingTime, 0);

  // Back to the meter as it is, with its refill running again.
  EXPECT_FALSE(display->_freeEnergyObjects[0]->activeSelf());
  EXPECT_EQ(FullIcons(*display), 3);
  const float left = Energy().EnergyFillTime;
  tw.StepSeconds(2);
  EXPECT_EQ(Energy().EnergyFillTime, left - 2);
  // Two ticks later the time is left - 2, and taking off the full minute gives left - 62: from 100
  // the label would read 1m 38s. This holds as long as left is between 62 and 121.
  EXPECT_EQ(Shown(display->_timeLeftText), "1m " + std::to_string(static_cast<int>(left) - 62) + "s");
}

TEST_F(EnergyControllerTest, FreeEnergyGivenTurnsAnOpenDisplayToItsFreeLook) {
  Energy().Energy = 1;
  Energy().EnergyFillTime = 500;
  EnergyController* display = Show();
  // The open display has to change on the grant itself, before the clock is stepped and without
  // being shown again.
  Energy().GiveHourlyEnergy(2);
  EXPECT_EQ(FullIcons(*display), 5);
  EXPECT_EQ(Shown(display->_timeLeftText), "Free for: 2h 0m 0s");
  tw.StepSeconds(1);
  // Two hours are 7200 s, and one tick leaves 7199 s, which is 1h 59m 59s.
  EXPECT_EQ(Shown(display->_timeLeftText2), "1h 59m 59s");
}

TEST_F(EnergyControllerTest, TheHudsDisplayRunsTheCountdownsDuringALevelToo) {
  Energy().Energy = 0;
  Energy().EnergyFillTime = 100;
  // The display in a level has no free-energy objects and no second label, so the free look must
  // work without them.
  EnergyController* hud = Show(true);
  tw.StepSeconds(5);
  EXPECT_EQ(Energy().EnergyFillTime, 95);

  Energy().GiveHourlyEnergy(1);
  EXPECT_EQ(Shown(hud->_timeLeftText), "Free for: 1h 0m 0s");
  tw.StepSeconds(5.5);
  // One hour is 3600 s, and the five ticks that fit into 5.5 s leave 3595.
  EXPECT_EQ(Energy().FreeEnergyRemainingTime, 3595);
}

TEST_F(EnergyControllerTest, TwoDisplaysTickTheRecordOnceBothRedrawAndTheSecondTakesOver) {
  Energy().Energy = 2;
  Energy().EnergyFillTime = 300;
  // The order matters: the display shown first runs the countdowns, and the later one just
  // redraws.
  EnergyController* first = Show();
  EnergyController* second = Show(true);
  EXPECT_TRUE(first->RunsCountdowns());
  EXPECT_FALSE(second->RunsCountdowns());
  tw.StepSeconds(3);
  // If both displays ticked the record, six seconds would be gone and 294 left.
  EXPECT_EQ(Energy().EnergyFillTime, 297);
  EXPECT_EQ(Shown(first->_timeLeftText), "4m 57s");
  EXPECT_EQ(Shown(second->_timeLeftText), "4m 57s");

  // Hiding the first display hands the countdowns over at once, and the second goes on from 297
  // without losing or repeating a tick.
  first->gameObject()->SetActive(false);
  EXPECT_TRUE(second->RunsCountdowns());
  tw.StepSeconds(2);
  EXPECT_EQ(Energy().EnergyFillTime, 295);
  EXPECT_EQ(Shown(second->_timeLeftText), "4m 55s");
}

}  // namespace
}  // namespace MF::Test

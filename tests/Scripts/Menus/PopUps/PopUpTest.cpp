// The popup component: its buttons, the pre-level combos, the play and map popups' closing, the
// map's stars and the won popup's star routine that pays the reward.
#include <gtest/gtest.h>

#include <numeric>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/MiscConfiguration.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/PopUps/StarBoom.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/Shaker.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace MF;
using State = ComboButton::State;

// Gives the object a RectTransform from the start; MakeWonParts relies on that when it casts a
// star's transform without a check.
Engine::GameObject* Ui(const std::string& name, Engine::Transform* parent = nullptr) {
  return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
}

// Sets up a save game with level 7 as its level and a popup with a title and three buttons. Parts
// that only some popup types use, such as combos, stars and the reward label, are added by the
// tests that need them, before they call the popup.
struct PopUpFixture {
  PopUpFixture() {
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    level = std::make_shared<Level::LevelData>();
    level->LevelID = 7;
    // A playable level, so that the save game keeps it rather than building one from a file.
    level->GridMakeParams = Factory::GridMakeParams(1, 1);
    level->GridMakeParams.At(0, 0).Type = Factory::SlotMakeType::Regular;
    level->Waves.emplace_back();
    level->Goals.push_back(std::make_shared<Level::LevelData::GoalData>());
    save->SetLevelData(level);
    auto* root = Ui("PopUp");
    popUp = root->AddComponent<PopUp>();
    popUp->_title = Ui("Title", root->transform())->AddComponent<Engine::Text>();
    for (int i = 0; i < 3; ++i)
      popUp->_buttons.emplace_back(Ui("Button" + std::to_string(i), root->transform())->AddComponent<Engine::Button>());
    // The parts are wired before this step, so every test starts with a popup that has already
    // lived through a frame.
    tw.Step();
  }

  // The new combo is not yet known to the popup: the caller must assign it to the matching combo
  // field before SetPlay.
  ComboButton* MakeCombo() {
    auto* go = Ui("Combo", popUp->transform());
    auto* combo = go->AddComponent<ComboButton>();
    combo->_bgImage = go->AddComponent<Engine::Image>();
    // The order matters: index 0 is shown for both the unselected and the disabled state, index 1
    // only for the selected one.
    combo->_bgSprites = {Engine::Sprite::Create("a.png", {0, 0, 1, 1}, {}, 100, "Normal"),
                         Engine::Sprite::Create("b.png", {0, 0, 1, 1}, {}, 100, "Selected")};
    combo->_disableObject = Ui("Disabled", go->transform());
    combo->_checkMark = Ui("Check", go->transform());
    combo->_comboAmount = Ui("Amount", go->transform())->AddComponent<Engine::Text>();
    return combo;
  }

  // The won popup's stars, bursts (two particles each) and reward label.
  void MakeWonParts() {
    for (int i = 0; i < 3; ++i) {
      auto* star = Ui("Star" + std::to_string(i), popUp->transform());
      // Zero scale and inactive is the state before the routine, so a star that shows or has grown
      // was brought out by it.
      star->transform()->localScale = Engine::Vector3::zero();
      star->SetActive(false);
      popUp->_stars.Value.emplace_back(static_cast<Engine::RectTransform*>(star->transform()));
      auto* burst = Ui("Burst" + std::to_string(i), popUp->transform());
      auto* boom = burst->AddComponent<StarBoom>();
      // Two particles at five tweens each give the ten tweens the reward test counts for a burst.
      for (int s = 0; s < 2; ++s) {
        auto* spark = Ui("Spark", burst->transform());
        spark->AddComponent<Engine::Image>();
        boom->Stars.emplace_back(spark->transform());
      }
      burst->SetActive(false);
      popUp->StarAnimations.emplace_back(boom);
    }
    popUp->_goldRewardText = Ui("Reward", popUp->transform())->AddComponent<Engine::Text>();
    // The buttons start locked, so that the moment the routine frees them can be seen.
    for (const auto& b : popUp->_buttons) b->interactable = false;
  }

  // One locked button is enough for false, so a half-freed row does not pass as interactable.
  bool ButtonsInteractable() const {
    for (const auto& b : popUp->_buttons)
      if (!b->interactable) return false;
    return true;
  }

  // The world stands before the constructor body creates its first object. The plain pointers
  // below are never deleted by the fixture.
  Test::TestWorld tw;
  Save::SaveGame* save = nullptr;
  std::shared_ptr<Level::LevelData> level;
  PopUp* popUp = nullptr;
};

TEST(PopUp, SetListenerOutOfRangeLogsAndLeavesTheButtonsAsTheyWere) {
  PopUpFixture f;
  int clicks = 0;
  f.popUp->SetListener(0, [&] { ++clicks; });
  // The nearest indices outside the three buttons, one on each side.
  for (int index : {-1, 3}) {
    // A listener attached by mistake would add 100 when the buttons are pressed below, so a count
    // of exactly 1 shows that the first one is alone.
    f.popUp->SetListener(index, [&] { clicks += 100; });
    EXPECT_TRUE(f.tw.logs().Contains("PopUp button index out of range", Engine::LogType::Error)) << index;
  }
  for (const auto& b : f.popUp->_buttons) b->Press();
  EXPECT_EQ(clicks, 1);
  // A listener replaces the earlier ones; an empty one leaves the button doing nothing.
  f.popUp->SetListener(0, [&] { clicks += 10; });
  f.popUp->_buttons[0]->Press();
  // 1 + 10: if the first listener were still attached beside the new one, the count would be 12.
  EXPECT_EQ(clicks, 11);
  f.popUp->SetListener(0, nullptr);
  f.popUp->_buttons[0]->Press();
  EXPECT_EQ(clicks, 11);
}

TEST(PopUp, ComboButtonsFollowTheirFlagsAndAnEmptyOneStaysDisabled) {
  // A click toggles the choice: with two owned, one click selects and a second takes it back. With
  // none owned the click changes nothing and the flag stays false.
  struct Case {
    int amount;
    int clicks;
    State state;
    bool flag;
  };
  for (const Case& c :
       {Case{0, 1, State::Disabled, false}, Case{2, 1, State::Selected, true}, Case{2, 2, State::NotSelected, false}}) {
    SCOPED_TRACE(std::to_string(c.amount) + " owned, " + std::to_string(c.clicks) + " clicks");
    PopUpFixture f;
    ComboButton* combo = f.MakeCombo();
    f.popUp->_rocketComboButton = combo;
    f.save->PlayerData().RocketAmount = c.amount;
    // A choice left over from earlier, so that SetPlay has something to drop.
    f.save->GameData().WillRocketBeUsed = true;
    f.popUp->SetPlay();
    EXPECT_FALSE(f.save->GameData().WillRocketBeUsed) << "the play popup opens with no choice made";
    EXPECT_EQ(combo->_comboAmount->text, std::to_string(c.amount));
    for (int i = 0; i < c.clicks; ++i) f.popUp->RocketComboClicked();
    // Long enough for the shake to end; the scale is compared with exactly one below.
    f.tw.StepSeconds(0.6);
    EXPECT_EQ(combo->GetState(), c.state);
    EXPECT_EQ(f.save->GameData().WillRocketBeUsed, c.flag);
    EXPECT_EQ(combo->_disableObject->activeSelf(), c.state == State::Disabled);
    EXPECT_EQ(combo->_comboAmount->gameObject()->activeSelf(), c.state != State::Selected);
    if (c.state != State::Disabled) {
      EXPECT_EQ(combo->_checkMark->activeSelf(), c.state == State::Selected);
    }
    EXPECT_EQ(combo->_bgImage->sprite, combo->_bgSprites[c.state == State::Selected ? 1 : 0]);
    EXPECT_EQ(combo->transform()->localScale, Engine::Vector3::one()) << "the shake settles back";
  }
}

TEST(PopUp, ClosingDropsThePreLevelChoicesAndTheMapGivesBackTheLevel) {
  using Type = PopUp::PopUpType;
  // GameEnd is the counterpart to the other two: closing it must leave the choices as they are.
  for (Type type : {Type::Play, Type::Map, Type::GameEnd}) {
    SCOPED_TRACE(static_cast<int>(type));
    PopUpFixture f;
    f.popUp->_type = type;
    Save::GameData& game = f.save->GameData();
    game.CurrentLevelID = 12;
    game.LevelID = 4;  // the map pointed at an older level
    game.WillRocketBeUsed = game.WillBigRocketBeUsed = game.WillMagnetBeUsed = true;
    f.popUp->Close();
    const bool clears = type != Type::GameEnd;
    // For Play and Map all three flags must be down, since a single one left set makes the left
    // side true.
    EXPECT_EQ(game.WillRocketBeUsed || game.WillBigRocketBeUsed || game.WillMagnetBeUsed, !clears);
    // The map alone restores the level, from 4 back to CurrentLevelID, which is 12; the other
    // types keep 4.
    EXPECT_EQ(game.LevelID, type == Type::Map ? 12 : 4);
    EXPECT_TRUE(f.popUp->gameObject()->activeSelf()) << "only the end of the exit animation hides it";
  }
}

TEST(PopUp, OpenStarsShowsFullStarsBelowTheCount) {
  PopUpFixture f;
  f.popUp->_fullStar = Engine::Sprite::Create("f.png", {0, 0, 1, 1}, {}, 100, "Full");
  f.popUp->_emptyStar = Engine::Sprite::Create("e.png", {0, 0, 1, 1}, {}, 100, "Empty");
  for (int i = 0; i < 3; ++i)
    f.popUp->_playStars.emplace_back(Ui("S", f.popUp->transform())->AddComponent<Engine::Image>());
  // The same images are reused in this order, so 3 has to fill empty stars and 2 has to empty the
  // third one again.
  for (int stars : {0, 3, 2}) {
    f.popUp->OpenStars(stars);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(f.popUp->_playStars[i]->sprite, i < stars ? f.popUp->_fullStar : f.popUp->_emptyStar) << stars;
  }
}

TEST(PopUp, TheWonPopUpPaysTheRewardBeforeTheStarsAndTellsTheCountersAfterTheLast) {
  PopUpFixture f;
  f.MakeWonParts();
  f.level->StarCount = 3;
  const auto& values = Configs::MiscConfiguration()->StarGoldValues;
  // The sum below reads three entries, so a shorter list must stop the test here.
  ASSERT_GE(values.size(), 3u);
  // The reward adds up one entry for each earned star, taken from the front of the list.
  const int earned = std::accumulate(values.begin(), values.begin() + 3, 0);
  // Taken before SetWinPopUp, which pays within the call itself.
  const InfNumber before = f.save->PlayerData().Bullets;
  int counterUpdates = 0;
  // Held in a variable so that the subscription lasts for the whole routine.
  Engine::Subscription counters = Save::PlayerData::BulletAmountChanged.Subscribe([&] { ++counterUpdates; });

  f.popUp->SetWinPopUp();
  EXPECT_EQ(f.popUp->_title->text, Localization::LocalizationManager::GetLocalizedText(
                                       "level", Localization::LocalizationManager::TextType::NORMAL) +
                                       " 7");
  // No time has been stepped yet, so the payment does not depend on the star routine running to
  // its end.
  EXPECT_EQ(f.save->PlayerData().Bullets, before + InfNumber(static_cast<double>(earned))) << "paid at once";
  EXPECT_FALSE(f.popUp->_stars.Value[0]->gameObject()->activeSelf());
  // The first star and its burst are out by now, while the second star still waits its turn.
  f.tw.StepSeconds(0.45);
  EXPECT_TRUE(f.popUp->_stars.Value[0]->gameObject()->activeSelf());
  EXPECT_TRUE(f.popUp->StarAnimations[0]->gameObject()->activeSelf());
  EXPECT_EQ(f.popUp->StarAnimations[0]->Tweens().size(), 10u) << "five tweens per particle";
  EXPECT_FALSE(f.popUp->_stars.Value[1]->gameObject()->activeSelf());
  f.tw.StepSeconds(1.4);  // 1.85 s: the third star is out, the routine still waits
  EXPECT_TRUE(f.popUp->_stars.Value[2]->gameObject()->activeSelf());
  EXPECT_EQ(counterUpdates, 0);
  EXPECT_FALSE(f.ButtonsInteractable());
  f.tw.StepSeconds(0.25);  // 2.1 s
  // The balance changed at the start, but the event is held back until the stars are done,
  // somewhere between 1.85 and 2.1 seconds. The buttons follow later still, before 2.25.
  EXPECT_EQ(counterUpdates, 1);
  EXPECT_EQ(f.popUp->_goldRewardText->text, std::to_string(earned));
  EXPECT_FALSE(f.ButtonsInteractable());
  f.tw.StepSeconds(0.15);  // 2.25 s
  EXPECT_TRUE(f.ButtonsInteractable());
  EXPECT_EQ(f.save->PlayerData().Bullets, before + InfNumber(static_cast<double>(earned))) << "paid once";
  // The star grew from zero and settles a little below full size.
  EXPECT_NEAR(f.popUp->_stars.Value[0]->localScale.x, 0.95f, 1e-3f);
}

TEST(PopUp, TheRewardCountsEveryEarnedStarAndTheScenesShakerShakesThePanel) {
  PopUpFixture f;
  f.MakeWonParts();
  // A popup built with a single star object still pays all three stars.
  f.popUp->_stars.Value.resize(1);
  // Cut to the same length as the stars, so that the remaining star keeps its burst.
  f.popUp->StarAnimations.resize(1);
  auto* references = Engine::GameObject::Create("References")->AddComponent<References>();
  // The shaker belongs to the scene and not to the popup, so it has to be registered in References
  // before the first star lands.
  references->SetShaker(Engine::GameObject::Create("Shaker")->AddComponent<Shaker>());
  // A new panel sits at the origin, which is why zero stands for "at rest" in the checks below.
  f.popUp->_panel = Ui("Panel", f.popUp->transform())->transform();
  f.level->StarCount = 3;
  const auto& values = Configs::MiscConfiguration()->StarGoldValues;
  const int earned = std::accumulate(values.begin(), values.begin() + 3, 0);
  const InfNumber before = f.save->PlayerData().Bullets;

  f.popUp->SetWinPopUp();
  EXPECT_EQ(f.save->PlayerData().Bullets, before + InfNumber(static_cast<double>(earned)));
  f.tw.StepSeconds(0.63);  // the first star has landed: the panel shakes
  EXPECT_NE(f.popUp->_panel->localPosition, Engine::Vector3::zero());
  // 0.83 seconds in all: the shake is over and must have left no offset behind.
  f.tw.StepSeconds(0.2);
  EXPECT_EQ(f.popUp->_panel->localPosition, Engine::Vector3::zero()) << "back in place";
  f.tw.StepSeconds(2);
  EXPECT_EQ(f.popUp->_goldRewardText->text, std::to_string(earned));
  EXPECT_TRUE(f.ButtonsInteractable());
}

TEST(PopUp, ThePrivacyLinkOpensTheConfiguredPage) {
  PopUpFixture f;
  f.popUp->OpenPrivacyPolicyURL();
  const std::string& page = Configs::MiscConfiguration()->PrivacyPolicyUrl;
  // Rules out a blank setting first, which could otherwise match a page that was never opened.
  EXPECT_FALSE(page.empty());
  EXPECT_EQ(Engine::Application::LastOpenedURL(), page);
}

TEST(PopUp, AWinWithoutStarsPaysNothingAndFreesTheButtonsEarly) {
  PopUpFixture f;
  f.MakeWonParts();
  f.level->StarCount = 0;
  const InfNumber before = f.save->PlayerData().Bullets;
  f.popUp->SetWinPopUp();
  f.tw.StepSeconds(0.65);
  EXPECT_FALSE(f.ButtonsInteractable());
  // With no stars to wait for, the buttons come free between 0.65 and 0.75 seconds, against 2.1 to
  // 2.25 with three stars.
  f.tw.StepSeconds(0.1);
  EXPECT_TRUE(f.ButtonsInteractable());
  EXPECT_EQ(f.save->PlayerData().Bullets, before);
  EXPECT_EQ(f.popUp->_goldRewardText->text, "0");
  for (const auto& star : f.popUp->_stars.Value) EXPECT_FALSE(star->gameObject()->activeSelf());
}

TEST(PopUp, DisablingTheWonPopUpStopsItsRoutineAndTweens) {
  PopUpFixture f;
  f.MakeWonParts();
  f.level->StarCount = 3;
  f.popUp->SetWinPopUp();
  f.tw.StepSeconds(0.5);
  // Shows that a tween is really running, so that the empty list after DisableObject means
  // something.
  ASSERT_EQ(f.popUp->StarTweens().size(), 1u);
  f.popUp->DisableObject();
  EXPECT_TRUE(f.popUp->StarTweens().empty());
  // Shown again for longer than a whole routine takes, so a routine that was only paused would
  // bring out the second star and free the buttons.
  f.popUp->gameObject()->SetActive(true);
  f.tw.StepSeconds(2.5);
  EXPECT_FALSE(f.popUp->_stars.Value[1]->gameObject()->activeSelf());
  EXPECT_FALSE(f.ButtonsInteractable());
}

}  // namespace

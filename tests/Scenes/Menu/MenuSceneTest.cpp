/*
 * Drives the menu scene on fake services with queued touches and checks its header, the layout of
 * the home screen, the navigation and the start of a level. The fixture's constructor loads the
 * scene; Find then resolves a path under the menu, ScreenOf turns the element into a touch point,
 * and Tap or Drag sends the events and steps the world. Queued events take their timestamps from
 * one shared counter that keeps rising through a test. The parameterised play test queues its own
 * touches, because it counts the frames between press and release.
 */
#include "Scenes/Menu/MenuScene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "Scenes/Menu/MenuScreenBody.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

class MenuSceneTest : public ::testing::Test {
 protected:
  MenuSceneTest() {
    ProjectLayers::Apply();
    // The fakes, the scene registry and the screen size are set before the scene loads; the swipe
    // coordinates further down count on 540 by 960.
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
    menu = LoadMenuPastHeroTutorials(tw, false);
    // A new player's daily reward covers the menu; these tests are about what lies under it.
    ReferencesMenu::DailyRewardController()->_dailyRewardScreen->SetActive(false);
  }
  // A destructor's body runs before the members are destroyed, so the services are reset while the
  // fakes and the world still exist.
  ~MenuSceneTest() override { Platform::Services::Reset(); }

  // The screen point of a UI element's centre (an overlay canvas's world is the screen).
  static Engine::Vector2 ScreenOf(Engine::Transform* element) { return Engine::Vector2(element->position()); }

  void Tap(Engine::Vector2 at) { TapAt(tw, time, at, 1); }
  // Moves in four equal parts with a frame after each, then gives the screens a second to settle.
  // From x 400 to 100 the moves land on 325, 250, 175 and 100, so the release itself adds no
  // distance.
  void Drag(Engine::Vector2 from, Engine::Vector2 to) {
    input().QueuePointerDown(Engine::PointerDevice::Touchscreen, from, time += 0.05);
    tw.Step();
    for (int i = 1; i <= 4; ++i) {
      input().QueuePointerMove(Engine::PointerDevice::Touchscreen, from + (to - from) * (i / 4.0f), time += 0.02);
      tw.Step();
    }
    input().QueuePointerUp(Engine::PointerDevice::Touchscreen, to, time += 0.02);
    tw.StepSeconds(1);
  }
  Engine::Transform* Find(const std::string& path) const { return menu->transform()->Find(path); }
  static Engine::InputSystem& input() { return Engine::InputSystem::Current(); }

  TestWorld tw;
  Platform::FakeServices fakes;
  MainMenuController* menu = nullptr;
  double time = 10;
};

TEST_F(MenuSceneTest, TheHomeScreenShowsTheHeaderAndThePlayButtonWithTheLevel) {
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Home));
  EXPECT_EQ(menu->_playButtonText->text, "LEVEL 1");
  EXPECT_EQ(menu->_bulletText->text, Save::SaveGame::Instance()->PlayerData().Bullets.ToString());
  EXPECT_FALSE(menu->_antidoteText->text.empty());
  EXPECT_EQ(menu->_heroLevelText->text, "1");
  // Two missing sprites would also compare equal in the next check, so the sprite must be there
  // first.
  ASSERT_TRUE(menu->_profileImage->sprite);
  EXPECT_EQ(menu->_profileImage->sprite, menu->_bottomMenuProfileImage->sprite);
  // Positions fall as the index rises: screen 2 rests 1080 below screen 1 on the strip's axis.
  EXPECT_FLOAT_EQ(menu->RestPosition(1) - menu->RestPosition(2), 1080);
  // The reward flights land on the header's counters.
  auto* rewards = ReferencesMenu::MoneyEarnAnimation();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->_bulletTargetTransform.get(), menu->_bulletText->transform());
  EXPECT_EQ(rewards->_bulletTransforms.size(), 8u);
}

TEST_F(MenuSceneTest, TheHomeScreensPlayButtonAndChestsFillItsBodyWithoutWideBands) {
  // Heights in screen pixels, from the bottom bar's top up to where the header ends.
  auto bottomOf = [&](const char* path) {
    // Corner 0 lies on the bottom edge, corner 1 on the top edge. The cast is unchecked, so a path
    // must name an existing UI element.
    return static_cast<Engine::RectTransform*>(Find(path))->GetWorldCorners()[0].y;
  };
  auto topOf = [&](const char* path) {
    return static_cast<Engine::RectTransform*>(Find(path))->GetWorldCorners()[1].y;
  };
  // Converts the menu's design units to screen pixels; ScreenBodyTop and the limit of 120 are
  // design units, while world corners are already pixels.
  const float scale = Engine::UISystem::Current().ScreenSize().y / Scenes::MenuWidgets::Height;
  // Screen y grows upwards and the header's depth is measured from the top, hence the subtraction.
  const float bodyTop = Engine::UISystem::Current().ScreenSize().y - Scenes::ScreenBodyTop() * scale;
  const float bands[] = {bottomOf("SubMenus/HomeMenu/PlayButton") - topOf("BottomMenu"),
                         bottomOf("SubMenus/HomeMenu/ZombieChest") - topOf("SubMenus/HomeMenu/PlayButton"),
                         bodyTop - topOf("SubMenus/HomeMenu/ZombieChest")};
  for (float band : bands) {
    // A negative band would mean that two neighbours overlap.
    EXPECT_GT(band, 0);
    EXPECT_LT(band, 120 * scale);
  }
  // With a common bottom edge, the gap above the play button measured at one chest holds for the
  // other too.
  EXPECT_FLOAT_EQ(bottomOf("SubMenus/HomeMenu/ZombieChest"), bottomOf("SubMenus/HomeMenu/StarChest"));
}

TEST_F(MenuSceneTest, BottomButtonsAndFingerSwipesMoveTheStripAndPlayStartsTheLevel) {
  // A new player sees the privacy question first; answer it out of the way.
  menu->_privacyPolicyPopUp->gameObject()->SetActive(false);
  Tap(ScreenOf(Find("BottomMenu/HeroMenuButton")));
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Hero));
  // A drag across the hero carousel moves the heroes, not the screens; under it the strip follows.
  Drag({400, 500}, {100, 500});
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Hero));
  EXPECT_EQ(ReferencesMenu::HeroMenuScroll()->CurrentScreen(), 1);
  // The strip waits until the carousel has glided onto the hero.
  tw.StepSeconds(1);
  Drag({400, 300}, {100, 300});
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Home));
  // The same height that moved the carousel now moves the strip, because the home screen is the
  // one showing. Hero lies to the left of Home, so a drag to the right brings it back.
  Drag({100, 500}, {400, 500});
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Hero));
  Tap(ScreenOf(Find("BottomMenu/HomeMenuButton")));
  ASSERT_TRUE(menu->IsHomeMenuOpen());
  Tap(ScreenOf(Find("SubMenus/HomeMenu/PlayButton")));
  // Read from static scene information and not through menu, which may be gone once the level
  // starts.
  EXPECT_EQ(SceneInfo::CrossSceneInformation, "2_Game");
}

// A press on play held for some frames, the finger wandering sideways by some pixels meanwhile.
struct PlayPress {
  const char* what;
  // Zero puts press and release into the same frame; one steps once between them.
  int heldFrames;
  float wander;
  bool startsTheLevel;
  // GoogleTest finds this friend by argument-dependent lookup and prints the phrase instead of the
  // struct's raw bytes.
  friend void PrintTo(const PlayPress& press, std::ostream* os) { *os << press.what; }
};

// The base fixture is a plain Test, so the parameter interface is mixed in here to provide
// GetParam.
class MenuPlayPressTest : public MenuSceneTest, public ::testing::WithParamInterface<PlayPress> {};

TEST_P(MenuPlayPressTest, PlayAnswersAFingersTapButNotADrag) {
  const PlayPress& press = GetParam();
  menu->_privacyPolicyPopUp->gameObject()->SetActive(false);
  tw.StepSeconds(1);
  ASSERT_TRUE(menu->IsHomeMenuOpen());
  Engine::Transform* play = Find("SubMenus/HomeMenu/PlayButton");
  // Held weakly: a level that starts takes the menu away at the end of the frame.
  Engine::Ref<Engine::Graphic> look = play->gameObject()->GetComponent<Engine::Button>()->targetGraphic;
  const Engine::Vector2 at = ScreenOf(play);
  input().QueuePointerDown(Engine::PointerDevice::Touchscreen, at, time += 0.016);
  if (press.heldFrames > 0) {
    tw.Step();
    // The press shows on the frame it lands.
    EXPECT_NE(look->stateTint, Engine::Color::white()) << press.what;
  }
  // The press already used one frame, so the loop adds heldFrames - 1 more. With 5 frames and a
  // wander of 4 the finger stands at 1, 2, 3 and 4 pixels. With one frame the loop never runs,
  // which also keeps the division by zero from being reached.
  for (int i = 1; i < press.heldFrames; ++i) {
    const float dx = press.wander * static_cast<float>(i) / static_cast<float>(press.heldFrames - 1);
    input().QueuePointerMove(Engine::PointerDevice::Touchscreen, at + Engine::Vector2{dx, 0}, time += 0.016);
    tw.Step();
  }
  input().QueuePointerUp(Engine::PointerDevice::Touchscreen, at + Engine::Vector2{press.wander, 0}, time += 0.016);
  tw.Step();
  // Empty when the level has started and the button is gone; otherwise the release must have
  // cleared the pressed tint.
  if (look) {
    EXPECT_EQ(look->stateTint, Engine::Color::white()) << press.what;
  }
  EXPECT_EQ(SceneInfo::CrossSceneInformation == "2_Game", press.startsTheLevel) << press.what;
}

// The two wandering cases pin the limit between tap and drag: 4 pixels still start the level, 5 do
// not.
INSTANTIATE_TEST_SUITE_P(Presses, MenuPlayPressTest,
                         ::testing::Values(PlayPress{"a press shorter than a frame", 0, 0, true},
                                           PlayPress{"a press of one frame", 1, 0, true},
                                           PlayPress{"a finger's tap, 5 frames", 5, 0, true},
                                           PlayPress{"a long press, half a second", 30, 0, true},
                                           PlayPress{"a tap whose finger rolls 4 pixels", 5, 4, true},
                                           PlayPress{"a drag of 5 pixels", 8, 5, false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ from each other. "a finger's tap, 5 frames" becomes
                           // "a_finger_s_tap__5_frames".
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST_F(MenuSceneTest, TheBulletCounterOpensTheShop) {
  menu->_privacyPolicyPopUp->gameObject()->SetActive(false);
  Tap(ScreenOf(Find("Header/BulletCounter")));
  EXPECT_EQ(menu->CurrentMenuIndex(), static_cast<int>(MenuTypes::Shop));
}

}  // namespace
}  // namespace MF::Test

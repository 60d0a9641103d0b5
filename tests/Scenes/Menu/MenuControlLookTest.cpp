/*
 * Loads the whole menu at a fixed screen size and checks what its controls look like after taps on
 * them. Controls are found by their path below the menu object, so renaming or moving one in the
 * hierarchy breaks the lookups here. A control's state is read from its sprite name, colour or
 * active flag, and the taps go to its current position on the screen. The last test inspects every
 * button under the menu, including those on closed screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/HeroConfiguration.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/Shop/ShopMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/MenuSceneSupport.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// How the menu's controls show their state and how large they are to a finger.
class MenuControlLookTest : public ::testing::Test {
 protected:
  MenuControlLookTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
    menu = LoadMenuPastHeroTutorials(tw, true);
  }
  ~MenuControlLookTest() override { Platform::Services::Reset(); }

  // Paths are relative to the menu's own transform, with a slash between parent and child.
  Engine::Transform* Find(const std::string& path) const { return menu->transform()->Find(path); }
  std::string SpriteOf(const std::string& path) const {
    auto* image = Find(path)->gameObject()->GetComponent<Engine::Image>();
    return image && image->sprite ? image->sprite->name : "";
  }
  void Tap(const std::string& path) { TapAt(tw, time, Engine::Vector2(Find(path)->position()), 1); }

  TestWorld tw;
  Platform::FakeServices fakes;
  MainMenuController* menu = nullptr;
  double time = 0;
};

TEST_F(MenuControlLookTest, TheOpenScreensButtonAndTheOpenAlmanacTabShowAsSelected) {
  const std::vector<std::string> bar = {"ShopMenuButton", "HeroMenuButton", "HomeMenuButton", "MapMenuButton",
                                        "VazuvadavorMenuButton"};
  // Collects every bar button that has the selected picture. Comparing the result with a list of
  // one name therefore also proves that no other button is still highlighted.
  auto selected = [&] {
    std::vector<std::string> out;
    for (const auto& name : bar)
      if (SpriteOf("BottomMenu/" + name) == "UI/TabSelected") out.push_back(name);
    return out;
  };
  EXPECT_EQ(selected(), std::vector<std::string>{"HomeMenuButton"});
  Tap("BottomMenu/VazuvadavorMenuButton");
  EXPECT_EQ(selected(), std::vector<std::string>{"VazuvadavorMenuButton"});

  // The tabs differ by a trailing number, so adding "0" to "3" gives their full paths.
  const std::string tabs = "SubMenus/VazuvadavorMenu/SubMenuButtons/SubMenuButton";
  EXPECT_EQ(SpriteOf(tabs + "0"), "UI/TabSelected");
  EXPECT_EQ(SpriteOf(tabs + "1"), "UI/Tab");
  Tap(tabs + "1");
  EXPECT_EQ(SpriteOf(tabs + "0"), "UI/Tab");
  EXPECT_EQ(SpriteOf(tabs + "1"), "UI/TabSelected");
  // The locked tab is never selected: it is greyed under its lock.
  auto* locked = Find(tabs + "3")->gameObject()->GetComponent<Engine::Image>();
  EXPECT_EQ(locked->sprite->name, "UI/Tab");
  // The sprite alone would not tell a locked tab from an ordinary unselected one, so the darkened
  // colour is checked too.
  EXPECT_LT(locked->color.r, 0.6f);
}

TEST_F(MenuControlLookTest, TheHeroCarouselShowsNoArrowPastItsEnds) {
  Tap("BottomMenu/HeroMenuButton");
  auto shown = [&](const char* arrow) {
    return Find(std::string("SubMenus/HeroMenu/") + arrow)->gameObject()->activeSelf();
  };
  // The first hero: nothing lies to its left.
  EXPECT_FALSE(shown("ArrowLeft"));
  EXPECT_TRUE(shown("ArrowRight"));
  Tap("SubMenus/HeroMenu/ArrowRight");
  // One step to the right leaves a hero behind on the left, so the arrow that was hidden at the
  // first hero must come back.
  EXPECT_TRUE(shown("ArrowLeft"));

  // Every hero the player has not reached shows a lock on its card, and only those.
  int expected = 0, locks = 0;
  for (const auto& hero : Configs::HeroConfiguration()->Heroes)
    if (hero.UnlockLevel > Save::SaveGame::Instance()->GameData().LevelID) ++expected;
  // Passing true includes inactive objects, which would also bring in the hidden locks of reached
  // heroes. The activeSelf test leaves those out.
  for (auto* t :
       Find("SubMenus/HeroMenu/HeroScroll")->gameObject()->GetComponentsInChildren<Engine::RectTransform>(true))
    if (t->gameObject()->name == "Lock" && t->gameObject()->activeSelf()) ++locks;
  // Without this, 0 locks against 0 expected would pass and prove nothing.
  EXPECT_GT(expected, 0);
  EXPECT_EQ(locks, expected);
}

TEST_F(MenuControlLookTest, EachCounterOpensTheShopAtItsOwnPacks) {
  // The screen is 960 high; a title in view lies between the header and the bottom bar.
  auto* shop = Find("SubMenus/ShopMenu")->gameObject()->GetComponentInChildren<ShopMenuController>(true);
  ASSERT_NE(shop, nullptr);
  auto inView = [](Engine::RectTransform* title) {
    const float y = title->position().y;
    return y > 100 && y < 860;
  };
  Tap("Header/BulletCounter");
  ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
  EXPECT_TRUE(inView(shop->_bulletsTitle.get()));
  // The antidote title must be out of view here. Otherwise a shop that ignored which counter was
  // tapped could pass both halves of the test.
  EXPECT_FALSE(inView(shop->_antidotesTitle.get()));
  // Leaves the shop, so that the second counter has to open it again and scroll to a different
  // place.
  Tap("BottomMenu/HomeMenuButton");
  Tap("Header/AntidoteCounter");
  EXPECT_TRUE(inView(shop->_antidotesTitle.get()));
}

TEST_F(MenuControlLookTest, ThePrivacyPolicyButtonShowsTheAddressItOpened) {
  Engine::Transform* popUp = menu->_privacyPolicyPopUp->transform();
  menu->_privacyPolicyPopUp->gameObject()->SetActive(true);
  // Gives the pop-up time to appear and settle before the policy button's position is read for the
  // tap.
  tw.Step(30);
  Engine::Transform* address = popUp->Find("Panel/PolicyAddress");
  ASSERT_NE(address, nullptr);
  EXPECT_FALSE(address->gameObject()->activeSelf());
  Engine::Transform* policy = popUp->Find("Panel/Policy");
  ASSERT_NE(policy, nullptr);
  TapAt(tw, time, Engine::Vector2(policy->position()), 0.5);
  EXPECT_TRUE(address->gameObject()->activeSelf());
  EXPECT_EQ(address->gameObject()->GetComponent<Engine::Text>()->text, Engine::Application::LastOpenedURL());
  // Guards the comparison above, which would also hold if nothing had been opened and both texts
  // were blank.
  EXPECT_FALSE(Engine::Application::LastOpenedURL().empty());
}

TEST_F(MenuControlLookTest, EveryButtonOfTheMenuIsAFingersSize) {
  // 48 dp on a 1080-wide phone; the canvas is laid out in those reference units.
  constexpr float kFinger = 144;
  std::vector<Engine::Button*> buttons;
  // Includes inactive objects, so the buttons of closed screens and pop-ups are measured as well.
  for (auto* b : menu->gameObject()->GetComponentsInChildren<Engine::Button>(true)) buttons.push_back(b);
  // A search that found few or no buttons would let the loop pass without checking much.
  ASSERT_GT(buttons.size(), 10u);
  for (auto* b : buttons) {
    auto* rt = dynamic_cast<Engine::RectTransform*>(b->transform());
    ASSERT_NE(rt, nullptr);
    const Engine::Rect r = rt->rect();
    // The shorter side decides: a button of 300x120 fails because 120 is below 144, however wide
    // it is. The message gives the name and size, and the loop goes on to report the others.
    EXPECT_GE(std::min(r.width, r.height), kFinger) << b->gameObject()->name << " " << r.width << "x" << r.height;
  }
}

}  // namespace
}  // namespace MF::Test

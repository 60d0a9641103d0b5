/*
 * Checks that the static entries of ReferencesMenu answer from the registry enabled last and read
 * null once that registry is destroyed.
 */
#include "Scripts/Menus/Common/ReferencesMenu.h"

#include <gtest/gtest.h>

#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

TEST(ReferencesMenuTest, TheNewestEnabledRegistryAnswersAndAGoneOneReadsEmpty) {
  TestWorld tw;
  auto registry = [](const char* name) {
    auto* go = Engine::GameObject::Create(name);
    auto* references = go->AddComponent<ReferencesMenu>();
    // The controller sits on the registry's own object, so destroying that object takes both away.
    references->_mainMenuController = go->AddComponent<MainMenuController>();
    return references;
  };
  ReferencesMenu* first = registry("First");
  EXPECT_EQ(ReferencesMenu::MainMenuController(), first->_mainMenuController.get());
  ReferencesMenu* second = registry("Second");
  EXPECT_EQ(ReferencesMenu::MainMenuController(), second->_mainMenuController.get());
  // The first registry still exists, yet the entries do not fall back to it: once the newest is
  // gone they read null.
  Engine::Object::Destroy(second->gameObject());
  tw.Step();
  // The menu scene is gone: every entry reads empty instead of reaching a destroyed component.
  EXPECT_EQ(ReferencesMenu::MainMenuController(), nullptr);
  EXPECT_EQ(ReferencesMenu::EnergyPopUp(), nullptr);
  EXPECT_EQ(ReferencesMenu::EnergyFullSprite(), nullptr);
}

}  // namespace
}  // namespace MF::Test

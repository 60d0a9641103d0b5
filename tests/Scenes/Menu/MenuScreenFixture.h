#pragma once
// The whole menu scene on fakes, for the tests of one screen: the screen is opened by activating
// its object (the strip's slide is not what these tests look at), and the design and resource
// events the game-analytics fake received are read back by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Menu/MenuScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/MainMenu/MenuTypes.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class MenuScreenTest : public ::testing::Test {
 protected:
  MenuScreenTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
  }
  ~MenuScreenTest() override { Platform::Services::Reset(); }

  // Loads the menu scene and puts the privacy question out of the way.
  void LoadMenu() {
    Engine::SceneManager::LoadScene(Scenes::kMenuSceneIndex);
    tw.Step(3);
    menu = ReferencesMenu::MainMenuController();
    ASSERT_NE(menu, nullptr);
    menu->_privacyPolicyPopUp->gameObject()->SetActive(false);
    save = Save::SaveGame::Instance();
  }

  // The screen's object, shown (its controller runs its enabling) or hidden.
  Engine::GameObject* Screen(MenuTypes type) const { return menu->_menuObjects[static_cast<size_t>(type)].get(); }
  void Show(MenuTypes type, bool shown = true) {
    Screen(type)->SetActive(shown);
    tw.Step();
  }

  static bool Active(Engine::GameObject* object) { return object && object->activeSelf(); }

  // The arguments of every call of one method on the game-analytics fake.
  std::vector<std::string> GameAnalyticsCalls(const std::string& method) const {
    std::vector<std::string> args;
    for (const auto& call : fakes.gameAnalytics->Calls())
      if (call.method == method) args.push_back(call.args);
    return args;
  }
  bool SentDesignEvent(const std::string& name) const {
    for (const auto& args : GameAnalyticsCalls("NewDesignEvent"))
      if (args.find(name) != std::string::npos) return true;
    return false;
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  MainMenuController* menu = nullptr;
  Save::SaveGame* save = nullptr;
};

}  // namespace MF::Test

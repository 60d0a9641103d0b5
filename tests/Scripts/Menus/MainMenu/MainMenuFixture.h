#pragma once
// A small menu for the main menu tests: the saved state and the analytics wrappers on fakes, a
// strip of five screens 1080 units wide on a plain transform (one strip unit per screen pixel),
// the bottom buttons, the three popups, the header's labels and the registry with the energy
// popup. Touches are raised on the pointer input's events directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    fakes.Install();
    Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    tw.Step();
    SceneInfo::CrossSceneInformation.clear();
  }
  ~MainMenuTest() override {
    Configs::FeatureConfiguration()->HexlingsLevelTest = false;
    Platform::Services::Reset();
  }

  // Builds the menu (its start-up runs on the next frame, which this runs).
  MainMenuController* OpenMenu() {
    if (root) Engine::Object::Destroy(root);
    root = Engine::GameObject::Create("Menu");
    auto* registry = root->AddComponent<ReferencesMenu>();
    auto* bg = Engine::GameObject::CreateWith<Engine::RectTransform>("Bg", root->transform());
    auto* bgRect = static_cast<Engine::RectTransform*>(bg->transform());
    bgRect->sizeDelta = {1080, 1920};
    menu = Engine::GameObject::Create("MainMenu", root->transform())->AddComponent<MainMenuController>();
    menu->_bgImage = bgRect;
    menu->_subMenuParent = Engine::GameObject::Create("Strip", root->transform())->transform();
    for (int i = 0; i < kMenuCount; ++i) {
      auto* screen = Engine::GameObject::Create("Screen" + std::to_string(i), menu->_subMenuParent.get());
      screen->SetActive(i == static_cast<int>(MenuTypes::Home));
      menu->_menuObjects.emplace_back(screen);
      menu->_subMenuButtons.emplace_back(
          Engine::GameObject::Create("Button" + std::to_string(i), root->transform())->AddComponent<Engine::Button>());
    }
    auto popUp = [this](const char* name) {
      auto* go = Engine::GameObject::Create(name, root->transform());
      go->SetActive(false);
      return go->AddComponent<PopUp>();
    };
    menu->_playPopUp = popUp("PlayPopUp");
    menu->_energyGiftPopUp = popUp("GiftPopUp");
    menu->_privacyPolicyPopUp = popUp("PrivacyPopUp");
    auto label = [this](const char* name) {
      return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::Text>();
    };
    menu->_bulletText = label("Bullets");
    menu->_antidoteText = label("Antidotes");
    menu->_playButtonText = label("Play");
    menu->_heroLevelText = label("HeroLevel");
    menu->_heroMenuNotifText = label("Badge");
    menu->_heroMenuNotifIcon = menu->_heroMenuNotifText->gameObject();
    auto* energy = Engine::GameObject::Create("EnergyPopUp", root->transform());
    energy->SetActive(false);
    registry->_energyPopUp = energy->AddComponent<EnergyPopUp>();
    registry->_mainMenuController = menu;
    tw.Step();
    return menu;
  }

  // A touch from one point to another over the given seconds, then a second for the strip to settle.
  void Swipe(float fromX, float toX, float seconds = 0.1f) {
    PlayerController::TouchStart.Invoke({fromX, 500}, touchTime);
    tw.StepSeconds(seconds);
    touchTime += seconds;
    PlayerController::TouchEnd.Invoke({toX, 500}, touchTime);
    tw.StepSeconds(1);
    touchTime += 1;
  }

  // Slides to a screen and lets the slide finish.
  void GoTo(MenuTypes type) {
    menu->ChangeMenu(type);
    tw.StepSeconds(1);
  }

  bool Active(const Engine::Ref<PopUp>& popUp) const { return popUp->gameObject()->activeSelf(); }

  // The design events the analytics service received, by name.
  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> names;
    for (const auto& call : fakes.gameAnalytics->Calls())
      if (call.method == "NewDesignEvent") names.push_back(call.args);
    return names;
  }
  bool SentDesignEvent(const std::string& name) const {
    for (const auto& args : DesignEvents())
      if (args.find(name) != std::string::npos) return true;
    return false;
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
  Engine::GameObject* root = nullptr;
  MainMenuController* menu = nullptr;
  float touchTime = 10;
};

}  // namespace MF::Test

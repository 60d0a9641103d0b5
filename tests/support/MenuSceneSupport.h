#pragma once
// What the tests that drive the menu scene with taps share: a saved state past the hero tutorials
// made before the scene loads (so that no tutorial covers the menu), the menu loaded with the new
// player's covers put aside, and a finger's tap at a UI element's centre (an overlay canvas's
// world is the screen).
#include "Scenes/Menu/MenuScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

inline Save::SaveGame* SavePastHeroTutorials(TestWorld& tw) {
  auto* save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  save->TutorialData().IsHeroTutorialCompleted = true;
  save->TutorialData().IsNewHeroTutorialCompleted = true;
  tw.Step();
  return save;
}

// Loads the menu for a player past the hero tutorials. With putCoversAside the privacy question
// and the day's reward, which a new player sees first, are hidden.
inline MainMenuController* LoadMenuPastHeroTutorials(TestWorld& tw, bool putCoversAside) {
  SavePastHeroTutorials(tw);
  Engine::SceneManager::LoadScene(Scenes::kMenuSceneIndex);
  tw.Step(3);
  MainMenuController* menu = ReferencesMenu::MainMenuController();
  SceneInfo::CrossSceneInformation.clear();
  if (putCoversAside && menu) {
    menu->_privacyPolicyPopUp->gameObject()->SetActive(false);
    if (auto* daily = ReferencesMenu::DailyRewardController()) daily->_dailyRewardScreen->SetActive(false);
  }
  return menu;
}

// A finger's tap at a screen point: a press held for five frames (about 80 ms, as a finger holds
// it) and its release; then settleSeconds of game time (at least one frame).
inline void TapAt(TestWorld& tw, double& time, Engine::Vector2 at, double settleSeconds = 0) {
  constexpr int kFingerFrames = 5;
  auto& input = Engine::InputSystem::Current();
  input.QueuePointerDown(Engine::PointerDevice::Touchscreen, at, time += 0.05);
  tw.Step(kFingerFrames);
  input.QueuePointerUp(Engine::PointerDevice::Touchscreen, at, time += kFingerFrames / 60.0);
  if (settleSeconds > 0) tw.StepSeconds(settleSeconds);
  else tw.Step();
}

}  // namespace MF::Test

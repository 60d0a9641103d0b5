// The hero tutorials in the menu scene, driven by taps on the highlighted button copies: each step
// shows one copy, the copy does the step's action and moves on, and the strip cannot be swiped
// until the tutorial ends. The hero screen's own actions are recorded, not performed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/SceneRegistry.h"
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// Fixture for the hero tutorials: the constructor builds the world and a save game, a test edits
// that save to choose which tutorial is due, OpenMenu() loads the scene, and Tap() drives the
// steps. The save must be edited before OpenMenu(), which runs the menu for half a second before
// it returns. GoogleTest builds a new fixture for each test, so no progress or recorded action
// carries over.
class MenuTutorialEndToEnd : public ::testing::Test {
 protected:
  MenuTutorialEndToEnd() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
    Engine::UISystem::Current().SetScreenSize({540, 960});
    // Created ahead of the menu scene so that a test can set the level and tutorial flags first.
    // The pointer is still read after LoadScene, so this component has to survive the scene
    // change.
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    // The tutorials wait while the privacy question is open; these players have answered it.
    save->PlayerData().PrivacyPolicyDecided = true;
    tw.Step();
  }
  // The destructor body runs before the members are destroyed, so the services are reset while
  // fakes still exists.
  ~MenuTutorialEndToEnd() override { Platform::Services::Reset(); }

  // Opens the menu; the tutorial's hero-screen actions go to the recorder.
  TutorialController& OpenMenu() {
    Engine::SceneManager::LoadScene(Scenes::kMenuSceneIndex);
    tw.Step();
    tutorial = ReferencesMenu::TutorialController();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which this function's
    // return type does not allow.
    EXPECT_NE(tutorial, nullptr);
    // The order is fixed: upgrade, buy, scroll. Each recorder reads its number at the moment of
    // the call, so the text also shows what had already happened by then. Nothing is spent or
    // upgraded.
    tutorial->_menuActions = {
        [this] { actions.push_back("upgrade at " + std::to_string(tutorial->Step())); },
        [this] { actions.push_back("buy with " + std::to_string(InfNumber::ToInt(save->PlayerData().Antidotes))); },
        [this](bool isLeft) { actions.push_back(isLeft ? "scroll back" : "scroll on"); }};
    tw.StepSeconds(0.5);
    return *tutorial;
  }
  // A finger's tap at the centre of a shown button copy (an overlay canvas's world is the screen).
  void Tap(const Engine::Ref<Engine::GameObject>& copy) {
    // A failure here leaves only Tap(); the calling test carries on with its next line.
    ASSERT_TRUE(copy && copy->activeInHierarchy()) << "the step shows its button";
    // Read once, before the press, so the release lands on the same point and the gesture has no
    // movement in it.
    const Engine::Vector2 at(copy->transform()->position());
    auto& input = Engine::InputSystem::Current();
    // The clock advances before it is used: the first tap goes down at 100.05 and up at 100.10,
    // the next goes down at 100.15. The frame between press and release keeps them in separate
    // updates.
    input.QueuePointerDown(Engine::PointerDevice::Touchscreen, at, time += 0.05);
    tw.Step();
    input.QueuePointerUp(Engine::PointerDevice::Touchscreen, at, time += 0.05);
    tw.StepSeconds(0.3);
  }
  static bool SwipeLocked() { return ReferencesMenu::MainMenuController()->ScrollInUse(); }

  // Declared before fakes and so built first and destroyed last; the constructor body already
  // needs both.
  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
  TutorialController* tutorial = nullptr;
  std::vector<std::string> actions;
  double time = 100;
};

TEST_F(MenuTutorialEndToEnd, TheFirstHeroUpgradeIsLedStepByStepWithSwipingLocked) {
  save->GameData().LevelID = 2;
  TutorialController& t = OpenMenu();
  ASSERT_TRUE(t.IsTutorialActive());
  EXPECT_EQ(t.Step(), 1);
  EXPECT_TRUE(SwipeLocked());
  EXPECT_TRUE(t._bgBlack->gameObject()->activeSelf());

  Tap(t._highlighterButtonObj1);
  EXPECT_EQ(t.Step(), 2) << "the hero screen's step follows the slide";
  EXPECT_FALSE(t._highlighterButtonObj1->activeSelf());
  EXPECT_TRUE(actions.empty());
  EXPECT_TRUE(SwipeLocked());

  Tap(t._highlighterButtonObj2);
  // The recorded 2 shows that the upgrade is called while its own step is still current; the move
  // to step 3 comes afterwards.
  EXPECT_EQ(actions, std::vector<std::string>{"upgrade at 2"});
  EXPECT_EQ(t.Step(), 3);
  EXPECT_TRUE(SwipeLocked());

  Tap(t._highlighterButtonObj4);
  EXPECT_EQ(t.Step(), 4);
  EXPECT_FALSE(t.IsTutorialActive());
  EXPECT_FALSE(SwipeLocked());
  EXPECT_FALSE(t._bgBlack->gameObject()->activeSelf());
  EXPECT_TRUE(save->TutorialData().IsHeroTutorialCompleted);
  // The last tap ends the tutorial without calling any of the recorded actions, so the upgrade
  // stays the only entry.
  EXPECT_EQ(actions.size(), 1u);
}

TEST_F(MenuTutorialEndToEnd, TheNewHeroIsBoughtWithTheGiftedAntidotes) {
  const auto heroes = Configs::HeroConfiguration();
  ASSERT_TRUE(heroes && heroes->Heroes.size() > 1);
  // Exactly the unlock level, the lowest at which hero 1 is available. The first tutorial is
  // marked done below so that it does not run instead.
  save->GameData().LevelID = heroes->Heroes[1].UnlockLevel;
  save->TutorialData().IsHeroTutorialCompleted = true;
  // Taken before the menu opens, so the gift cannot already be part of it. Starting from 5, for
  // example, the expected entry would be "buy with 15".
  const int antidotes = InfNumber::ToInt(save->PlayerData().Antidotes);
  TutorialController& t = OpenMenu();
  ASSERT_TRUE(t.IsTutorialActive());
  EXPECT_TRUE(SwipeLocked());

  Tap(t._highlighterButtonObj1);
  EXPECT_EQ(actions, std::vector<std::string>{"scroll on"}) << "the carousel moves on to hero 1";
  EXPECT_TRUE(t._highlighterButtonObj5->activeInHierarchy());

  Tap(t._highlighterButtonObj5);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[1], "buy with " + std::to_string(antidotes + 10)) << "the gift comes before the purchase";
  EXPECT_TRUE(SwipeLocked());

  Tap(t._highlighterButtonObj4);
  EXPECT_FALSE(t.IsTutorialActive());
  EXPECT_FALSE(SwipeLocked());
  EXPECT_TRUE(save->TutorialData().IsNewHeroTutorialCompleted);
}

TEST_F(MenuTutorialEndToEnd, ASwitchFlippedMidTutorialChangesNeitherItsStepsNorItsEventNames) {
  // The analytics wrappers outlive the scene load, as the start scene's do.
  auto* firebase = Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
  Engine::Object::DontDestroyOnLoad(firebase->gameObject());
  firebase->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
  auto* analytics = Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
  Engine::Object::DontDestroyOnLoad(analytics->gameObject());
  analytics->InitializeGameAnalytics();
  tw.StepSeconds(1.1);
  save->GameData().LevelID = 7;
  TutorialController& t = OpenMenu();
  ASSERT_EQ(t.Step(), 1);

  // The remote switch turns the level-test mode on while the hero upgrade tutorial runs.
  Configuration::ConfigurationSet set;
  // A copy of the configuration in use, so the switch below is the only feature value that differs
  // and the shared original stays unchanged. It is applied after OpenMenu(), when the tutorial is
  // already at step 1.
  set.Feature = std::make_shared<Configuration::FeatureConfiguration>(*Configs::FeatureConfiguration());
  set.Feature->HexlingsLevelTest = true;
  auto* configs = Engine::GameObject::Create("RemoteConfigs");
  configs->AddComponent<Configs>()->SetConfigurations(set);
  Engine::Object::DontDestroyOnLoad(configs);

  Tap(t._highlighterButtonObj1);
  Tap(t._highlighterButtonObj2);
  EXPECT_EQ(t.Step(), 3);
  EXPECT_FALSE(t._okayButton && t._okayButton->activeSelf()) << "not the test tutorial's third step";
  Tap(t._highlighterButtonObj4);
  EXPECT_FALSE(t.IsTutorialActive());
  EXPECT_TRUE(save->TutorialData().IsHeroTutorialCompleted);
  EXPECT_FALSE(save->TutorialData().IsGrimletsHeroTutorialCompleted);
  int hexlings = 0, steps = 0;
  for (const std::string& text : fakes.history->Texts()) {
    // Leaving out the first letter matches both "Hexlings" and "hexlings". Each comparison adds 0
    // or 1, so a text counts once however often it holds the word.
    hexlings += text.find("exlings") != std::string::npos;
    // The opening quote ties the match to the start of a quoted name, so a longer name that merely
    // contains this part is not counted.
    steps += text.find("\"Tutorial:Hero:Step_") != std::string::npos;
  }
  EXPECT_EQ(hexlings, 0);
  // Three taps but four events, in line with Step() running from 1 to 4.
  EXPECT_EQ(steps, 4);
}

TEST_F(MenuTutorialEndToEnd, NoHeroTutorialOnceBothAreDone) {
  // Well past level 2, where the first tutorial would start, so for that one it is the completed
  // flag and not the level that keeps it away.
  save->GameData().LevelID = 30;
  save->TutorialData().IsHeroTutorialCompleted = true;
  save->TutorialData().IsNewHeroTutorialCompleted = true;
  TutorialController& t = OpenMenu();
  EXPECT_FALSE(t.IsTutorialActive());
  EXPECT_FALSE(SwipeLocked());
  EXPECT_FALSE(t._bgBlack->gameObject()->activeSelf());
}

}  // namespace
}  // namespace MF::Test

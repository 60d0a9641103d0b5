/*
 * Runs the scene loader over four registered scenes and follows a run from the start scene,
 * through the transition scene, to its target. A request passes from one scene to the next in the
 * static SceneInfo fields, which the loader in the newly loaded scene acts on. The fixture records
 * the name and time of each load, and the tests compare these or step the world until the wanted
 * scene is active. Scenes must be registered before the first load, and configured scene names
 * changed before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Menus/SceneLoading/LoadingBar.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/event/Event.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::SceneManager;
using MF::SceneInfo;
using MF::SceneLoader;

// Tips 0..4 form the rare group and 5..8 the common one.
constexpr int kTips = 9;

// Four scenes like the game's: the start scene with the run's services and a loader, stand-ins
// for the menu and the game, and a transition scene with a bar, a background and nine tips.
class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    fakes.Install();
    // These fields are static and keep their values from one test to the next, so each test has to
    // start from the same ones.
    SceneInfo::CrossSceneInformation = "1_Menu";
    SceneInfo::FirstOne = true;
    SceneInfo::ForceSceneLoad = false;
    set = MF::Configuration::ConfigurationAssets::Shared();
    // Tests change flags and scene names, so they work on copies; the shared set would carry the
    // changes into later tests.
    set.Feature = std::make_shared<MF::Configuration::FeatureConfiguration>(*set.Feature);
    scenes = std::make_shared<MF::Configuration::SceneConfiguration>(*set.Scene);
    // Both pointers name one copy, so a scene renamed through "scenes" also reaches the
    // configuration handed to the game.
    set.Scene = scenes;
    _loadedSubscription = SceneManager::sceneLoaded.Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
      loaded.push_back(scene.name);
      loadTimes.push_back(tw.world().GetTime().time);
    });
  }
  // The body runs before the members are destroyed, so the services let go of the fakes while
  // these still exist.
  ~SceneLoaderTest() override { Platform::Services::Reset(); }

  // Registers the scenes under the configured names.
  void Register() {
    SceneManager::RegisterScene(0, "0_Start", [this] {
      // Creates the services just while no save game exists, so that loading the start scene again
      // adds no second set.
      if (!MF::Save::SaveGame::Instance()) {
        GameObject::Create("SaveGame")->AddComponent<MF::Save::SaveGame>();
        firebase = GameObject::Create("FirebaseController")->AddComponent<MF::FirebaseController>();
        auto* configs = GameObject::Create("Configs");
        configs->AddComponent<MF::Configs>()->SetConfigurations(set);
        // Loading the next scene destroys the objects of this one, and the configuration is needed
        // for the whole run.
        Engine::Object::DontDestroyOnLoad(configs);
      }
      loader = MakeLoader();
    });
    SceneManager::RegisterScene(1, scenes->MenuSceneName, [] { GameObject::Create("Menu"); });
    SceneManager::RegisterScene(2, scenes->GameSceneName, [] { GameObject::Create("Game"); });
    // The pointer follows the newest loader. Menu and game scenes have none, so use it just while
    // the start or transition scene is active.
    SceneManager::RegisterScene(3, scenes->TransitionSceneName, [this] { loader = MakeLoader(); });
  }

  // A loader with every part of the loading screen; the start scene's shows none of them.
  SceneLoader* MakeLoader() {
    auto* l = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    auto* bar = GameObject::Create("Bar")->AddComponent<MF::LoadingBar>();
    fill = GameObject::Create("Fill")->AddComponent<Engine::Image>();
    fill->type = Engine::Image::Type::Filled;
    fill->fillAmount = 0;
    bar->AddContentBg = fill;
    l->Bar = bar;
    l->Background = GameObject::Create("Background");
    // Background and tips start hidden, so one that shows later was switched on by the loader.
    l->Background->SetActive(false);
    for (int i = 0; i < kTips; ++i) {
      auto* tip = GameObject::Create("Tip" + std::to_string(i));
      tip->SetActive(false);
      l->Tutorials.emplace_back(tip);
    }
    return l;
  }

  // Starts the run at the start scene, with the crash reporter ready to take keys.
  void StartRun(bool tutorialDone) {
    Register();
    SceneManager::LoadScene(0);
    tw.Step();
    // This and the line below need the start scene to have been built, as its builder creates the
    // save game and sets "firebase". The tutorial flag is set this early because the first load
    // already depends on it.
    MF::Save::SaveGame::Instance()->TutorialData().IsTutorialCompleted = tutorialDone;
    firebase->InitializeFirebase();
    fakes.analytics->AnswerDependencyCheck(Platform::DependencyStatus::Available);
    tw.Step();
  }

  std::string Active() const { return SceneLoader::GetActiveSceneName(); }
  // Gives up at a limit of 600 and returns false, so a scene that is not reached fails the test
  // instead of hanging it.
  bool RunTo(const std::string& scene) {
    return tw.RunUntil([&] { return Active() == scene; }, 60 * 10);
  }
  // Returns an empty string as long as no key is set. A key holding something other than a string
  // would make std::get throw.
  std::string SceneKey() const {
    auto keys = fakes.crashReports->CustomKeys();
    auto it = keys.find("Scene");
    return it == keys.end() ? "" : std::get<std::string>(it->second);
  }
  std::vector<int> ShownTips() const {
    std::vector<int> shown;
    for (int i = 0; i < kTips; ++i)
      if (loader->Tutorials[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
    return shown;
  }

  MF::Test::TestWorld tw;
  Platform::FakeServices fakes;
  MF::Configuration::ConfigurationSet set;
  std::shared_ptr<MF::Configuration::SceneConfiguration> scenes;
  MF::FirebaseController* firebase = nullptr;
  SceneLoader* loader = nullptr;
  Engine::Image* fill = nullptr;
  std::vector<std::string> loaded;
  std::vector<double> loadTimes;

 private:
  // Declared last and so destroyed first, before the vectors its callback writes to.
  Engine::Subscription _loadedSubscription;
};

TEST_F(SceneLoaderTest, ANewPlayerStartsInTheGameAndAMenuRequestStillReachesTheMenu) {
  StartRun(false);
  ASSERT_TRUE(RunTo("2_Game"));
  EXPECT_EQ(loaded, (std::vector<std::string>{"0_Start", "2_Game"})) << "the first load needs no loading screen";

  // The tutorial is still unfinished here, so the load gets to the menu just because it was asked
  // for by name.
  SceneLoader::LoadMenu();
  ASSERT_TRUE(RunTo("1_Menu")) << "tutorial or not, the menu request wins";
  EXPECT_EQ(loaded, (std::vector<std::string>{"0_Start", "2_Game", "Transition", "1_Menu"}));
  EXPECT_FALSE(SceneInfo::ForceSceneLoad) << "the force is spent on the one load";

  // The next load that is not a menu request is back under the tutorial's rule.
  SceneInfo::CrossSceneInformation = scenes->MenuSceneName;
  // This names the same target as a menu request but skips LoadMenu, so no force is set and the
  // unfinished tutorial leads to the game.
  SceneManager::LoadScene("Transition");
  ASSERT_TRUE(RunTo("2_Game"));
}

// The two tutorial flags differ in each case, so the landing scene tells which one was read. With
// the test flag on and {true, false}, the grimlets tutorial counts and the game opens, though the
// other tutorial is done.
struct RedirectCase {
  bool testFlag, tutorialDone, grimletsDone;
  const char* lands;
};

class SceneLoaderRedirectTest : public SceneLoaderTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(SceneLoaderRedirectTest, TheFirstLoadFollowsTheTutorialThatTheTestFlagNames) {
  const RedirectCase& c = GetParam();
  // Must come before the start scene is loaded, since its builder hands the set to Configs.
  set.Feature->HexlingsLevelTest = c.testFlag;
  Register();
  SceneManager::LoadScene(0);
  tw.Step();
  auto& tutorial = MF::Save::SaveGame::Instance()->TutorialData();
  tutorial.IsTutorialCompleted = c.tutorialDone;
  tutorial.IsGrimletsHeroTutorialCompleted = c.grimletsDone;
  EXPECT_TRUE(RunTo(c.lands));
}

INSTANTIATE_TEST_SUITE_P(Flags, SceneLoaderRedirectTest,
                         ::testing::Values(RedirectCase{false, false, true, "2_Game"},
                                           RedirectCase{false, true, false, "1_Menu"},
                                           RedirectCase{true, true, false, "2_Game"},
                                           RedirectCase{true, false, true, "1_Menu"}));

TEST_F(SceneLoaderTest, OnlyLaterLoadersShowTheBackgroundAndExactlyOneTip) {
  StartRun(true);
  EXPECT_EQ(ShownTips(), std::vector<int>{}) << "the start scene's loader";
  EXPECT_FALSE(loader->Background->activeSelf());
  ASSERT_TRUE(RunTo("1_Menu"));

  // The first draw picks the group (below 80 of 0..99 the common tips 5..8), the second the tip.
  struct Case {
    int group, tip, shown;
  };
  // 79 and 80 lie on both sides of the group border. A tip draw above the group's range ends on
  // its last tip: 99 shows tip 8 in the common group, 7 shows tip 4 in the rare one.
  const Case cases[] = {{0, 5, 5}, {79, 8, 8}, {79, 99, 8}, {80, 0, 0}, {99, 4, 4}, {99, 7, 4}};
  for (const Case& c : cases) {
    // Queued before the request, in the order in which the loader draws them.
    tw.random().PushInt(c.group);
    tw.random().PushInt(c.tip);
    SceneLoader::LoadGame();
    tw.Step(2);
    EXPECT_EQ(ShownTips(), std::vector<int>{c.shown}) << "draws " << c.group << ", " << c.tip;
    EXPECT_TRUE(loader->Background->activeSelf());
    // The round must end in the game scene, or the next request would meet a load still under way.
    ASSERT_TRUE(RunTo("2_Game"));
  }

  // With a seeded source: always one tip, from the common group about four times in five.
  int common = 0;
  const int runs = 20;
  for (int seed = 1; seed <= runs; ++seed) {
    // Takes the place of the queued source. The seeds 1..20 are fixed, so the outcome is the same
    // on each run.
    Engine::Random::SetSource(std::make_shared<Engine::XorShiftRandom>(static_cast<uint32_t>(seed)));
    SceneLoader::LoadGame();
    tw.Step(2);
    const auto shown = ShownTips();
    ASSERT_EQ(shown.size(), 1u) << "seed " << seed;
    if (shown[0] >= 5) ++common;
    ASSERT_TRUE(RunTo("2_Game"));
  }
  // Four in five of 20 runs are 16. The bounds of 12 and 19 leave room for chance but catch a
  // group that no longer shows.
  EXPECT_GE(common, 12);
  EXPECT_LT(common, runs) << "the rare tips show too";
}

TEST_F(SceneLoaderTest, AQuickLoadStillHoldsTheFullBarForTwoSeconds) {
  StartRun(true);
  ASSERT_TRUE(RunTo("1_Menu"));
  SceneLoader::LoadGame();
  ASSERT_TRUE(RunTo("Transition"));
  const double shownAt = tw.world().GetTime().time;
  EXPECT_EQ(loader->Bar->Value, 0);

  // The load itself takes a few frames after the first second; the bar is then full.
  tw.StepSeconds(1.2);
  EXPECT_EQ(loader->Bar->Value, 100);
  // 2.7 s after the loading screen came up, still short of the 3 s expected below.
  tw.StepSeconds(1.5);
  EXPECT_EQ(Active(), "Transition") << "the full bar is held";
  EXPECT_GT(fill->fillAmount, 0.5f) << "filling toward a full bar";
  EXPECT_LE(fill->fillAmount, 1);
  ASSERT_TRUE(RunTo("2_Game"));
  // One second before the load starts and two of holding the full bar make at least 3 s; the 0.2 s
  // above that cover the frames of the load itself.
  EXPECT_GE(loadTimes.back() - shownAt, 3.0);
  EXPECT_LT(loadTimes.back() - shownAt, 3.2);
}

TEST_F(SceneLoaderTest, TheSceneKeyNamesTheRequestThenTheSceneLoaded) {
  // Configured names unlike the keys a request sets, to tell the two apart.
  scenes->MenuSceneName = "Scenes/Menu";
  scenes->GameSceneName = "Scenes/Game";
  StartRun(false);
  ASSERT_TRUE(RunTo("Scenes/Game"));
  EXPECT_EQ(SceneKey(), "Scenes/Game") << "the first load, redirected to the game";

  struct Case {
    // "key" is what the request sets at once, "scene" the configured name that replaces it after
    // the switch.
    void (*request)();
    const char* key;
    const char* scene;
  };
  const Case cases[] = {{&SceneLoader::LoadMenu, "1_Menu", "Scenes/Menu"},
                        {&SceneLoader::LoadGame, "2_Game", "Scenes/Game"}};
  for (const Case& c : cases) {
    c.request();
    EXPECT_EQ(SceneKey(), c.key);
    ASSERT_TRUE(RunTo("Transition"));
    // Still within the 3 s that the loading screen stays up, so the switch has not happened yet.
    tw.StepSeconds(2.5);
    EXPECT_EQ(SceneKey(), c.key) << "until the switch";
    ASSERT_TRUE(RunTo(c.scene));
    EXPECT_EQ(SceneKey(), c.scene);
  }
}

TEST_F(SceneLoaderTest, AnUnknownTargetLeavesTheLoadingScreenUpWithOneError) {
  StartRun(true);
  SceneInfo::CrossSceneInformation = "Nowhere";
  SceneInfo::FirstOne = false;
  SceneManager::LoadScene("Transition");
  // Well beyond the length of a normal load, so a loader that tried again and again would log more
  // than one error.
  tw.StepSeconds(5);
  EXPECT_EQ(Active(), "Transition");
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 1u);
}

TEST_F(SceneLoaderTest, TheBarFillsTowardTheValueOverTwoSecondsAndClampsIt) {
  auto* bar = GameObject::Create("Bar")->AddComponent<MF::LoadingBar>();
  bar->SetLoading(100);
  EXPECT_EQ(bar->Value, 100) << "no image: the value is still kept";
  auto* image = GameObject::Create("Fill")->AddComponent<Engine::Image>();
  image->fillAmount = 0;
  bar->AddContentBg = image;
  bar->SetLoading(100);
  // Half of the fill time. The wide bounds leave the shape of the easing open and exclude just a
  // jump or a standstill.
  tw.StepSeconds(1);
  EXPECT_GT(image->fillAmount, 0.2f);
  EXPECT_LT(image->fillAmount, 0.9f) << "the fill takes two seconds, even toward 100";
  // -5 is clamped to 0. The first fill would also be over after the 2.1 s below, so if it were
  // still running toward 100 the bar would not end empty.
  bar->SetLoading(-5);
  tw.StepSeconds(2.1);
  EXPECT_FLOAT_EQ(image->fillAmount, 0) << "a new value replaces the running fill";
}

}  // namespace

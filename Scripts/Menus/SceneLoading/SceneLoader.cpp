#include "Scripts/Menus/SceneLoading/SceneLoader.h"

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/Random.h"
#include "engine/io/Application.h"

namespace MF {

namespace {

constexpr int kFrameRate = 60;
constexpr int kScreenNeverSleeps = -1;
// A full bar whatever the image's range.
constexpr float kFullBar = 100;
// Tips 0..4 are rare; a draw below this (of 0..99) shows a common one.
constexpr int kRareTipCount = 5;
constexpr int kCommonTipChance = 80;

// The scene names as configured, or the shipped ones before any configuration exists.
Configuration::SceneConfiguration Scenes() {
  if (auto scenes = Configs::SceneConfiguration()) return *scenes;
  Configuration::SceneConfiguration shipped;
  shipped.MenuSceneName = "1_Menu";
  shipped.GameSceneName = "2_Game";
  shipped.TransitionSceneName = "Transition";
  return shipped;
}

void SetSceneKey(const std::string& scene) { CrashKey("Scene", scene); }

}  // namespace

void SceneLoader::LoadMenu() {
  const auto scenes = Scenes();
  SceneInfo::CrossSceneInformation = scenes.MenuSceneName;
  SceneInfo::ForceSceneLoad = true;
  SetSceneKey("1_Menu");
  Engine::SceneManager::LoadScene(scenes.TransitionSceneName);
}

void SceneLoader::LoadGame() {
  const auto scenes = Scenes();
  SceneInfo::CrossSceneInformation = scenes.GameSceneName;
  SetSceneKey("2_Game");
  Engine::SceneManager::LoadScene(scenes.TransitionSceneName);
}

int SceneLoader::GetActiveScene() { return Engine::SceneManager::GetActiveScene().buildIndex; }
std::string SceneLoader::GetActiveSceneName() { return Engine::SceneManager::GetActiveScene().name; }

void SceneLoader::UpdateSceneLoadingSlider(float progress) {
  if (Bar) Bar->SetLoading(progress);
}

void SceneLoader::Start() {
  Engine::Application::targetFrameRate = kFrameRate;
  Engine::Application::sleepTimeout = kScreenNeverSleeps;
  UpdateSceneLoadingSlider(0);
  if (!SceneInfo::FirstOne) {
    if (Background) Background->SetActive(true);
    ShowOneTip();
  }
  std::string target = SceneInfo::CrossSceneInformation;
  SceneInfo::FirstOne = false;
  StartCoroutine(LoadRoutine(std::move(target)));
}

void SceneLoader::OnDisable() { StopAllCoroutines(); }

void SceneLoader::ShowOneTip() {
  const int count = static_cast<int>(Tutorials.size());
  const int index = Engine::Random::Range(0, 100) < kCommonTipChance ? Engine::Random::Range(kRareTipCount, count)
                                                                     : Engine::Random::Range(0, kRareTipCount);
  // A screen with fewer tips than the two groups need shows none rather than a wrong one.
  if (index >= count) return;
  if (Engine::GameObject* tip = Tutorials[static_cast<size_t>(index)].get()) tip->SetActive(true);
}

bool SceneLoader::RedirectToTutorial() { return !SceneInfo::ForceSceneLoad && IsTutorialPending(); }

bool SceneLoader::IsTutorialPending() {
  Save::SaveGame* saveGame = Save::SaveGame::Instance();
  if (!saveGame) return false;
  const Save::TutorialData& tutorial = saveGame->TutorialData();
  const auto features = Configs::FeatureConfiguration();
  const bool testLevels = features && features->HexlingsLevelTest;
  return testLevels ? !tutorial.IsGrimletsHeroTutorialCompleted : !tutorial.IsTutorialCompleted;
}

Engine::Coroutine SceneLoader::LoadRoutine(std::string target) {
  co_await Engine::WaitForSeconds(1);
  if (RedirectToTutorial()) target = Scenes().GameSceneName;
  _sceneAO = Engine::SceneManager::LoadSceneAsync(target);
  SceneInfo::ForceSceneLoad = false;
  // An unknown scene has been reported by the engine; the loading screen stays.
  if (!_sceneAO) co_return;
  _sceneAO->allowSceneActivation = false;
  while (!_sceneAO->isDone) {
    // Once the switch is allowed the bar stays full and the hold does not run again.
    if (!_sceneAO->allowSceneActivation) {
      UpdateSceneLoadingSlider(_sceneAO->progress);
      if (_sceneAO->progress >= _loadReadyPercentage) {
        UpdateSceneLoadingSlider(kFullBar);
        co_await Engine::WaitForSeconds(1);
        UpdateSceneLoadingSlider(kFullBar);
        co_await Engine::WaitForSeconds(1);
        SetSceneKey(target);
        _sceneAO->allowSceneActivation = true;
      }
    }
    co_await Engine::WaitForNextFrame();
  }
}

}  // namespace MF

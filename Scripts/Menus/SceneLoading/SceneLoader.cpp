#include "Scripts/Menus/SceneLoading/SceneLoader.h"

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"

namespace MF {

// Placeholder until the loading screens exist: requests load their target directly.
void SceneLoader::LoadMenu() {
  const auto scenes = Configs::SceneConfiguration();
  SceneInfo::CrossSceneInformation = scenes ? scenes->MenuSceneName : "1_Menu";
  SceneInfo::ForceSceneLoad = true;
  Engine::SceneManager::LoadScene(SceneInfo::CrossSceneInformation);
}

void SceneLoader::LoadGame() {
  const auto scenes = Configs::SceneConfiguration();
  SceneInfo::CrossSceneInformation = scenes ? scenes->GameSceneName : "2_Game";
  Engine::SceneManager::LoadScene(SceneInfo::CrossSceneInformation);
}

int SceneLoader::GetActiveScene() { return Engine::SceneManager::GetActiveScene().buildIndex; }
std::string SceneLoader::GetActiveSceneName() { return Engine::SceneManager::GetActiveScene().name; }

void SceneLoader::UpdateSceneLoadingSlider(float progress) {
  if (Bar) Bar->SetLoading(progress);
}

void SceneLoader::Start() {}
void SceneLoader::OnDisable() {}

void LoadingBar::SetLoading(float val) { Value = val; }
void LoadingBar::OnDestroy() { _tween.Kill(); }

}  // namespace MF

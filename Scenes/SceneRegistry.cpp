/*
 * Pairs each scene's build index and name with the function that builds it and passes the three to
 * the scene manager; only pointers to the builders are handed over here.
 */
#include "Scenes/SceneRegistry.h"

#include "Scenes/BoardTest/BoardTestScene.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Menu/MenuScene.h"
#include "Scenes/Start/StartScene.h"
#include "Scenes/Transition/TransitionScene.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "engine/scene/SceneManager.h"

namespace MF::Scenes {

void RegisterAll() {
  Engine::SceneManager::RegisterScene(kStartSceneIndex, kStartSceneName, &BuildStartScene);
  // Unlike the other names this one comes from configuration, so the shared assets and their Scene
  // entry must exist before this call.
  Engine::SceneManager::RegisterScene(kTransitionSceneIndex,
                                      Configuration::ConfigurationAssets::Shared().Scene->TransitionSceneName,
                                      &BuildTransitionScene);
  Engine::SceneManager::RegisterScene(kMenuSceneIndex, kMenuSceneName, &BuildMenuScene);
  Engine::SceneManager::RegisterScene(kGameSceneIndex, kGameSceneName, &BuildGameScene);
  Engine::SceneManager::RegisterScene(kBoardTestSceneIndex, kBoardTestSceneName, &BuildBoardTestScene);
}

}  // namespace MF::Scenes

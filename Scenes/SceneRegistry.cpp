#include "Scenes/SceneRegistry.h"

#include "Scenes/Start/StartScene.h"
#include "engine/scene/SceneManager.h"

namespace MF::Scenes {

void RegisterAll() { Engine::SceneManager::RegisterScene(kStartSceneIndex, "0_Start", &BuildStartScene); }

}  // namespace MF::Scenes

#include "Scenes/Start/StartScene.h"

#include "engine/core/GameObject.h"

namespace MF::Scenes {

void BuildStartScene() {
  // The saved-state service and the loader join this scene as they are written.
  Engine::GameObject::Create("Main Camera")->tag = "MainCamera";
}

}  // namespace MF::Scenes

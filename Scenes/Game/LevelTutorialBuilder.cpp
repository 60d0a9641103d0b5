#include "Scenes/Game/GameSceneParts.h"

#include "Scripts/Game/Misc/References.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/core/GameObject.h"

namespace MF::Scenes {

// For now only the tutorial component.
void BuildLevelTutorial(References& references, HudManager&) {
  references.SetTutorialController(
      Engine::GameObject::Create("TutorialController")->AddComponent<MF::TutorialController>());
}

}  // namespace MF::Scenes

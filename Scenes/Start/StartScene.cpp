#include "Scenes/Start/StartScene.h"

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/Pulsewick.h"
#include "Scripts/General/SessionDataController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"

namespace MF::Scenes {

void BuildStartScene() {
  Engine::GameObject::Create("Main Camera")->tag = "MainCamera";
  // The services that live for the whole run; each keeps itself across scene loads and a later
  // copy removes itself. The save game loads the player's state as soon as it wakes.
  Engine::GameObject::Create("SaveGame")->AddComponent<MF::Save::SaveGame>();
  Engine::GameObject::Create("SessionDataController")->AddComponent<SessionDataController>();
  Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
  Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
  Engine::GameObject::Create("Pulsewick")->AddComponent<Pulsewick>();
}

}  // namespace MF::Scenes

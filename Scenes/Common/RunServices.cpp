/*
 * Creates the long-lived services a run needs, each group only when its main service has no
 * instance yet, so a scene can call this without checking first.
 */
#include "Scenes/Common/RunServices.h"

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/Pulsewick.h"
#include "Scripts/General/SessionDataController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace MF::Scenes {

void EnsureRunServices() {
  using Engine::GameObject;
  // SaveGame stands for all five services here: if it already exists, none of the others is
  // created.
  if (!Save::SaveGame::Instance()) {
    GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    GameObject::Create("SessionDataController")->AddComponent<SessionDataController>();
    GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
    GameObject::Create("Pulsewick")->AddComponent<Pulsewick>();
  }
  if (!SoundController::Instance()) {
    auto* sound = GameObject::Create("SoundController");
    auto* service = sound->AddComponent<SoundController>();
    // Eight separate sources let several effects sound at once; music gets its own source. All are
    // children of the sound object and so share its lifetime.
    for (int i = 0; i < 8; ++i)
      service->SoundPlayers.emplace_back(
          GameObject::Create("SoundPlayer", sound->transform())->AddComponent<Engine::AudioSource>());
    service->BGMusicPlayer = GameObject::Create("MusicPlayer", sound->transform())->AddComponent<Engine::AudioSource>();
  }
}

}  // namespace MF::Scenes

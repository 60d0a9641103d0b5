#include "Scenes/Start/RunServices.h"

#include "Scripts/3rdParty/ABTester.h"
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/Pulsewick.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/General/SessionDataController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "Scripts/Utilities/_Sound/SoundRefsCommon.h"
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"
#include "Scripts/Utilities/_Sound/SoundRefsMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace MF::Scenes {

namespace {

using Engine::GameObject;

constexpr int kSoundPlayers = 8;

// The sound service with its pool, its music player and the clips of every scene. The registries
// sit under the service's object, so they are carried across loads with it and every scene finds
// its clips.
void MakeSoundService() {
  auto* sound = GameObject::Create("SoundController");
  auto* service = sound->AddComponent<SoundController>();
  for (int i = 0; i < kSoundPlayers; ++i)
    service->SoundPlayers.emplace_back(
        GameObject::Create("SoundPlayer", sound->transform())->AddComponent<Engine::AudioSource>());
  auto* music = GameObject::Create("MusicPlayer", sound->transform())->AddComponent<Engine::AudioSource>();
  music->loop = true;
  service->BGMusicPlayer = music;
  GameObject::Create("SoundRefsCommon", sound->transform())
      ->AddComponent<SoundRefsCommon>()
      ->SetClips(SoundRefsCommon::ContentClips());
  GameObject::Create("SoundRefsInGame", sound->transform())
      ->AddComponent<SoundRefsInGame>()
      ->SetClips(SoundRefsInGame::ContentClips());
  GameObject::Create("SoundRefsMenu", sound->transform())
      ->AddComponent<SoundRefsMenu>()
      ->SetClips(SoundRefsMenu::ContentClips());
}

}  // namespace

void EnsureRunServices() {
  // The save game first: the others read the player's state as they wake.
  if (!Save::SaveGame::Instance()) {
    GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    GameObject::Create("SessionDataController")->AddComponent<SessionDataController>();
    GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
    GameObject::Create("Pulsewick")->AddComponent<Pulsewick>();
    // Fetches the remote switches once per run; it writes them into the registry's feature asset.
    GameObject::Create("ABTester")->AddComponent<ABTester>();
    // The registry every later scene can fall back on; scenes that hold their own replace it.
    auto* configs = GameObject::Create("Configs");
    configs->AddComponent<Configs>();
    Engine::Object::DontDestroyOnLoad(configs);
  }
  if (!SoundController::Instance()) MakeSoundService();
}

}  // namespace MF::Scenes

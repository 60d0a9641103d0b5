/*
 * Turns a named sound into a clip playing on an audio player. PlaySound hands the name to the live
 * service, where Play takes the next pooled player, asks CanPlayEffect whether it may sound, gets
 * the clip from ClipOf or the current chain, and fires it as a one-shot. Music goes through
 * StartMusic instead, called on request or by the scene-loaded handler. Awake must settle the
 * single instance first, and Start must then size the pool, because the rotation yields no player
 * until it has. Lookup failures surface as exceptions, caught where a sound is started.
 */
#include "Scripts/Utilities/_Sound/SoundController.h"

#include <exception>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/ChainSoundSource.h"
#include "Scripts/Utilities/_Sound/SoundRefsCommon.h"
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"
#include "Scripts/Utilities/_Sound/SoundRefsMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"

namespace MF {

namespace {

// Levels at or below this count as switched off.
constexpr float kSilentLevel = 0.01f;
// Every player plays at this share of the saved level.
constexpr float kVolumeScale = 0.6f;

// The saved settings, or nullptr before the save game exists.
const Save::SettingsData* Settings() {
  // Looked up again on each call, so the gates below follow a changed level at once and no pointer
  // into the save game is kept.
  Save::SaveGame* saveGame = Save::SaveGame::Instance();
  return saveGame ? &saveGame->SettingsData() : nullptr;
}

bool PlayerCanPlay(const Engine::AudioSource* player) {
  return player && player->gameObject()->activeInHierarchy() && player->enabled();
}

// A uniformly random entry of a list; raises on an empty list.
const SoundClip& RandomOf(const SoundClipList& clips) {
  return clips.at(static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size()))));
}

// An entry of a list by index; raises when the index is beyond the list.
const SoundClip& EntryOf(const SoundClipList& clips, int index) {
  // Without this check -1 would turn into a huge size_t; at() would refuse it too, but the message
  // would not show the index asked for.
  if (index < 0) throw std::out_of_range("negative clip index " + std::to_string(index));
  return clips.at(static_cast<size_t>(index));
}

}  // namespace

void SoundController::Awake() {
  // The first instance wins. The second test lets the registered instance pass if it gets here
  // again, instead of destroying itself.
  if (s_instance && s_instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  DontDestroyOnLoad(gameObject());
}

void SoundController::OnEnable() {
  // The handler captures this, so the subscription must not outlive the component; it is handed to
  // WhileEnabled, and OnDisable does not end it itself.
  WhileEnabled(Engine::SceneManager::sceneLoaded.Subscribe(
      [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnLevelFinishedLoadingHandler(scene, mode); }));
}

void SoundController::OnDisable() { CancelInvoke(); }

void SoundController::Start() {
  _currentSoundPlayerIndex = 0;
  // The pool size is taken once. Players added to the list later get volume changes but never a
  // turn in the rotation.
  _maxSoundPlayerIndex = static_cast<int>(SoundPlayers.size());
  if (const Save::SettingsData* settings = Settings()) {
    SetVolume(settings->SoundLevel);
    SetMusicVolume(settings->MusicLevel);
  }
}

Engine::AudioSource* SoundController::GetAvailableSoundPlayer() {
  if (_maxSoundPlayerIndex <= 0) return nullptr;
  // Advances before picking: with three players the first call after Start gives index 1, then 2,
  // then 0. The turn is used up even when the caller then plays nothing.
  ++_currentSoundPlayerIndex;
  if (_currentSoundPlayerIndex >= _maxSoundPlayerIndex) _currentSoundPlayerIndex = 0;
  // Guards against a list that has shrunk since Start counted it.
  if (static_cast<size_t>(_currentSoundPlayerIndex) >= SoundPlayers.size()) return nullptr;
  return SoundPlayers[static_cast<size_t>(_currentSoundPlayerIndex)].get();
}

bool SoundController::CanPlayEffect(const Engine::AudioSource* player) {
  const Save::SettingsData* settings = Settings();
  // Tests the saved level, not the players' volume, so SetVolume alone does not open or close this
  // gate.
  if (!settings || settings->SoundLevel <= kSilentLevel) return false;
  return PlayerCanPlay(player);
}

void SoundController::Play(AudioNames audioName) {
  Engine::AudioSource* player = GetAvailableSoundPlayer();
  if (!CanPlayEffect(player)) return;
  const int value = static_cast<int>(audioName);
  try {
    // A pooled player keeps the pitch of its last chain sound, so each effect starts from normal
    // pitch; only the chain branch changes it again.
    player->SetPitch(1);
    // An enum cast from a number outside the known range ends here in silence, without a report.
    if (value < 0 || value >= AudioNamesCount) return;
    SoundClip clip;
    if (audioName == AudioNames::Chain) {
      // Read inside the try, so that a standard exception from it is reported like a missing clip.
      const ChainReading chain = ChainSoundSource::Read();
      SetPitch(*player, chain.ChainCount);
      clip = EntryOf(SoundRefsInGame::ItemSounds(), chain.ChainType);
    } else {
      clip = ClipOf(audioName);
    }
    player->PlayOneShot(clip);
  } catch (const std::exception& e) {
    Breadcrumb("Play | SoundController");
    // The exception text need not say which effect was asked for, so the name goes along with it.
    Report("audioName:\u00A0" + ToString(audioName), e);
    Engine::Debug::LogError(e.what());
  }
}

SoundClip SoundController::ClipOf(AudioNames audioName) {
  switch (audioName) {
    case AudioNames::DailyReward: return SoundRefsMenu::DailyReward();
    case AudioNames::MenuSlideLeft: return SoundRefsMenu::MenuSlideLeft();
    case AudioNames::MenuSlideRight: return SoundRefsMenu::MenuSlideRight();
    case AudioNames::GetHealth: return SoundRefsInGame::GetHealth();
    case AudioNames::ButtonClick: return RandomOf(SoundRefsCommon::ButtonClicks());
    case AudioNames::Chain: return {};  // played by Play with the chain's colour and pitch
    case AudioNames::Boss: return SoundRefsInGame::Boss();
    case AudioNames::HeroUpgrade: return SoundRefsMenu::HeroUpgrade();
    case AudioNames::Boost: return SoundRefsInGame::Boost();
    case AudioNames::StoneBreak: return SoundRefsInGame::StoneBreak();
    case AudioNames::IceBreak: return SoundRefsInGame::IceBreak();
    case AudioNames::Pop: return SoundRefsInGame::Pop();
    case AudioNames::PlayerDamage: return RandomOf(SoundRefsInGame::PlayerDamageSounds());
    case AudioNames::PlayerDeath: return RandomOf(SoundRefsInGame::PlayerDeathSounds());
    case AudioNames::PlayerAttack: return RandomOf(SoundRefsInGame::PlayerAttackSounds());
    case AudioNames::ZombieDamage: return RandomOf(SoundRefsInGame::ZombieDamageSounds());
    case AudioNames::ZombieDeath: return RandomOf(SoundRefsInGame::ZombieDeathSounds());
    case AudioNames::ZombieAttack: return RandomOf(SoundRefsInGame::ZombieAttackSounds());
    case AudioNames::ZombieWalk: return RandomOf(SoundRefsInGame::ZombieWalkSounds());
    case AudioNames::AddEnergy: return SoundRefsCommon::AddEnergy();
    case AudioNames::SlimeSpread: return SoundRefsInGame::SlimeSpread();
    case AudioNames::SlimePop: return SoundRefsInGame::SlimePop();
    // The colour order differs between the lists: index 1 is purple here but blue in BoostSounds
    // below. Reordering either list means changing these indices.
    case AudioNames::YellowAttack: return EntryOf(SoundRefsInGame::AttackSounds(), 0);
    case AudioNames::PurpleAttack: return EntryOf(SoundRefsInGame::AttackSounds(), 1);
    case AudioNames::BlueAttack: return EntryOf(SoundRefsInGame::AttackSounds(), 2);
    case AudioNames::GreenAttack: return EntryOf(SoundRefsInGame::AttackSounds(), 3);
    case AudioNames::OneStar: return EntryOf(SoundRefsInGame::StarbarSounds(), 0);
    case AudioNames::TwoStar: return EntryOf(SoundRefsInGame::StarbarSounds(), 1);
    case AudioNames::ThreeStar: return EntryOf(SoundRefsInGame::StarbarSounds(), 2);
    case AudioNames::Rocket: return SoundRefsInGame::Rocket();
    case AudioNames::CollectBullet: return SoundRefsCommon::CollectBullet();
    case AudioNames::CollectAntidote: return SoundRefsCommon::CollectAntidote();
    case AudioNames::Win: return SoundRefsInGame::Win();
    case AudioNames::Lose: return SoundRefsInGame::Lose();
    case AudioNames::YellowBoost: return EntryOf(SoundRefsInGame::BoostSounds(), 0);
    case AudioNames::BlueBoost: return EntryOf(SoundRefsInGame::BoostSounds(), 1);
    case AudioNames::GreenBoost: return EntryOf(SoundRefsInGame::BoostSounds(), 2);
    case AudioNames::PurpleBoost: return EntryOf(SoundRefsInGame::BoostSounds(), 3);
    case AudioNames::BubblePop: return SoundRefsInGame::BubblePop();
    case AudioNames::GrassPop: return SoundRefsInGame::GrassPop();
  }
  // Reached only by a value that matches no case; the result is an empty clip, not an exception.
  return {};
}

void SoundController::SetPitch(Engine::AudioSource& player, int chainCount) {
  auto critical = Configs::CriticalDamageConfiguration();
  if (!critical) throw std::runtime_error("CriticalDamageConfiguration is not loaded");
  // With a threshold of 10, a chain of 1 plays at 0.6, 2 at 0.62, 9 at 0.69, and 10 or more stays
  // at 0.69 if 9 was played before.
  const int threshold2 = critical->CriticalDamageInfo.CriticalDamageTreshold2;
  if (chainCount == 1) {
    player.SetPitch(_pitchInitial);
  } else if (chainCount >= threshold2) {
    // The rise stops at the critical-damage threshold: keep the last offset below it.
    player.SetPitch(_pitchInitial + _oldValuePitch);
  } else {
    _addPitch = 0.01f;
    player.SetPitch(_pitchInitial + _addPitch * static_cast<float>(chainCount));
    // Remembered across calls, because the threshold branch computes no offset of its own.
    _oldValuePitch = _addPitch * static_cast<float>(chainCount);
  }
}

void SoundController::PlayStarPanelSound(int star) {
  Engine::AudioSource* player = GetAvailableSoundPlayer();
  if (!CanPlayEffect(player)) return;
  // A missing star sound must not end the popup's star routine: it is logged and stays silent.
  try {
    player->PlayOneShot(EntryOf(SoundRefsInGame::StarPanelSounds(), star));
  } catch (const std::exception& e) {
    Engine::Debug::LogError("PlayStarPanelSound | SoundController: " + std::string(e.what()));
  }
}

void SoundController::StartMusic(bool menu) {
  const Save::SettingsData* settings = Settings();
  // With music off the clip is left untouched too, so the scene handler still sees a difference
  // and tries again on a later menu load.
  if (!settings || settings->MusicLevel <= kSilentLevel) return;
  Engine::AudioSource* music = BGMusicPlayer.get();
  if (!PlayerCanPlay(music)) return;
  // A scene without the common registry keeps its music as it was instead of failing the caller.
  try {
    music->clip = menu ? SoundRefsCommon::MainMusic() : SoundRefsCommon::GameMusic();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string(menu ? "PlayMenuMusic" : "PlayGameMusic") + " | SoundController: " + e.what());
    return;
  }
  // Outside the try and after its return, so a failed lookup does not restart the old clip.
  music->Play();
}

void SoundController::PlayMenuMusic() { StartMusic(true); }

void SoundController::PlayGameMusic() { StartMusic(false); }

void SoundController::SetVolume(float value) {
  // Walks the list itself, not the counted pool, so it also works before Start. A level of 1 gives
  // volume 0.6; empty entries are skipped.
  for (const auto& player : SoundPlayers)
    if (Engine::AudioSource* p = player.get()) p->SetVolume(value * kVolumeScale);
}

void SoundController::SetMusicVolume(float value) {
  if (Engine::AudioSource* music = BGMusicPlayer.get()) music->SetVolume(value * kVolumeScale);
}

void SoundController::OnLevelFinishedLoadingHandler(Engine::Scene scene, Engine::LoadSceneMode mode) {
  (void)mode;
  // Scenes with any index other than 0, 1 or 2 leave the music as it is.
  if (scene.buildIndex == 0 || scene.buildIndex == 1) {
    Engine::AudioSource* music = BGMusicPlayer.get();
    if (!music) return;
    // Menu music that is already set keeps running across the start and menu scenes.
    SoundClip mainMusic;
    // The clip is needed here for the comparison, before StartMusic and its own catch come into
    // play.
    try {
      mainMusic = SoundRefsCommon::MainMusic();
    } catch (const std::exception& e) {
      Engine::Debug::LogError("OnLevelFinishedLoadingHandler | SoundController: " + std::string(e.what()));
      return;
    }
    if (music->clip != mainMusic) PlayMenuMusic();
  } else if (scene.buildIndex == 2) {
    PlayGameMusic();
  }
}

void PlaySound(AudioNames sound) {
  if (auto* sounds = SoundController::Instance()) sounds->Play(sound);
}

}  // namespace MF

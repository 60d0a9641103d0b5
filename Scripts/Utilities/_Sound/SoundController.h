#pragma once
// The one service through which the game plays effects and music. It lives for the whole run
// (made in the start scene, kept across loads; a later copy removes itself), rotates effects
// over a fixed pool of players and keeps one music player that follows the scene. It holds no
// clips: each sound is looked up in the scene's clip registries (SoundRefsCommon, SoundRefsInGame,
// SoundRefsMenu) at the moment it plays, and volumes follow the saved settings.
//
// The players are assigned by the scene builder and must sit under the service's own object so
// that they survive scene loads with it. Sounds asked for before the service's first frame (when
// the pool is set up) are silent.
#include <vector>

#include "Scripts/Utilities/_Sound/AudioNames.h"
#include "Scripts/Utilities/_Sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/scene/SceneManager.h"

namespace MF {

class SoundController : public Engine::Component {
 public:
  // The live sound service, or nullptr before the start scene has made it.
  static SoundController* Instance() { return s_instance.get(); }

  // The effect players of the pool, used in rotation.
  std::vector<Engine::Ref<Engine::AudioSource>> SoundPlayers;
  // The one player of the menu's and the game's music.
  Engine::Ref<Engine::AudioSource> BGMusicPlayer;

  // Plays one effect once on the next pooled player. A failure (a registry missing from the
  // scene, an empty list, an index beyond a list) is reported and leaves silence.
  void Play(AudioNames audioName);
  // Plays the end-of-level popup's sound of a star (from 0) on the next pooled player.
  void PlayStarPanelSound(int star);
  // Starts the menu music from its beginning, unless music is off or the player cannot play.
  void PlayMenuMusic();
  // Starts the game music from its beginning, unless music is off or the player cannot play.
  void PlayGameMusic();
  // Sets every pooled player's volume from an effects level (0 to 1).
  void SetVolume(float value);
  // Sets the music player's volume from a music level (0 to 1).
  void SetMusicVolume(float value);
  // Picks the music of a newly loaded scene: menu music for the start and menu scenes (left
  // running when already set), game music from the start for the game scene.
  void OnLevelFinishedLoadingHandler(Engine::Scene scene, Engine::LoadSceneMode mode);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // The next player of the pool (the index advances on every call), or nullptr when the pool
  // is not set up or that player is gone.
  Engine::AudioSource* GetAvailableSoundPlayer();
  // True when effects are on and the player can play.
  static bool CanPlayEffect(const Engine::AudioSource* player);
  // Gives the player the pitch of a chain of chainCount blocks.
  void SetPitch(Engine::AudioSource& player, int chainCount);
  // The clip of an effect other than the chain sound; raises on a missing registry or a bad
  // list index.
  static SoundClip ClipOf(AudioNames audioName);
  // Starts a music clip from its beginning unless music is off or the player cannot play.
  void StartMusic(bool menu);

  static inline Engine::Ref<SoundController> s_instance;

  float _pitchInitial = 0.6f;
  float _addPitch = 0.01f;
  float _oldValuePitch = 1.0f;
  int _currentSoundPlayerIndex = 0;
  int _maxSoundPlayerIndex = 0;
};

// Plays one effect through the sound service; silent while there is none (tests, tools, the
// first frames of a run).
void PlaySound(AudioNames sound);

}  // namespace MF

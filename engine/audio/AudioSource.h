#pragma once
// Plays clips at its object: one clip of its own (Play, Stop, isPlaying) and any number of
// one-shots laid over it. Volume and pitch changes reach every sound it is playing.
//
// Playing is measured in the world's game time: a non-looping clip stops being isPlaying once
// its length divided by the pitch has passed, so headless runs and the window agree. isPlaying
// speaks of the source's own clip only, not of its one-shots.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  // The clip Play plays.
  std::shared_ptr<AudioClip> clip;
  // Whether Play's clip starts over at its end (read when Play is called).
  bool loop = false;

  // Loudness 0..1 of every sound of this source.
  float volume() const { return _volume; }
  // Sets the loudness (clamped to 0..1), also of the sounds playing now.
  void SetVolume(float value);
  // Playback speed of every sound of this source (1 normal, 2 an octave up).
  float pitch() const { return _pitch; }
  // Sets the pitch (clamped to -3..3), also of the sounds playing now.
  void SetPitch(float value);
  // True while the source is silenced (it keeps playing, at volume 0).
  bool mute() const { return _mute; }
  // Silences or unsilences every sound of this source.
  void SetMute(bool value);

  // Plays clip from its start, replacing the clip playing; nothing without a clip. A disabled
  // or inactive source warns and plays nothing.
  void Play();
  // Plays a clip once over whatever plays, at volume * volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Stops every sound of this source.
  void Stop();
  // True while Play's clip is playing.
  bool isPlaying() const;

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct Voice {
    VoiceId id = 0;
    bool looping = false;
    double clipLeft = 0;  // seconds of the clip still to play, at pitch 1, as of `since`
    double since = 0;     // game time clipLeft was measured at
    float volumeScale = 1;
  };
  static double Now();
  // Game time the voice ends at the current pitch (infinity while looping or at pitch 0).
  double EndOf(const Voice& v) const;
  Voice MakeVoice(VoiceId id, const AudioClip& c, bool looping, float volumeScale) const;
  float DeviceVolume(float scale) const { return _mute ? 0.0f : std::min(1.0f, _volume * scale); }
  // The device the live voices play on, or nullptr when they were lost.
  std::shared_ptr<IAudioDevice> VoicesDevice() const;
  bool CanPlay() const;
  void Prune();

  float _volume = 1;
  float _pitch = 1;
  bool _mute = false;
  Voice _main;
  std::vector<Voice> _oneShots;
  std::weak_ptr<IAudioDevice> _device;
};

}  // namespace Engine

#pragma once
// What plays sound: the window's mixer, or the headless recorder. Sources ask it for voices;
// a voice plays one clip once (or looping) until it ends or is stopped.
#include "engine/audio/AudioClip.h"

namespace Engine {

// Identifies a playing voice; 0 means no voice was started.
using VoiceId = int;

// How a voice plays its clip.
struct VoiceSettings {
  float volume = 1;      // 0..1, already including the source's mute and one-shot scale
  float pitch = 1;       // playback speed; 2 plays an octave up in half the time
  bool loop = false;     // starts over at the end until stopped
  bool oneShot = false;  // laid over the source's other sounds (PlayOneShot)
};

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  // Starts playing clip; returns the voice, or 0 when nothing could be played.
  virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
  // Stops a voice; an ended or unknown voice is ignored.
  virtual void Stop(VoiceId voice) = 0;
  // Changes a playing voice's volume.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Changes a playing voice's pitch.
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
};

}  // namespace Engine

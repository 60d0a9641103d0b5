#pragma once
// Plays clips through SDL2_mixer: one mixer channel per voice. A clip's samples are decoded on
// first use and kept; a pitch other than 1 plays a copy resampled to that speed (SDL2_mixer has
// no pitch control), so a voice's pitch is fixed when it starts. Voices are tracked by the
// channel they were given, so a stop never reaches a later voice that reuses the channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Engine {

class SdlAudioDevice : public IAudioDevice {
 public:
  // Opens the mixer; check IsOpen (no sound card, or a test run without audio).
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // True when the mixer opened.
  bool IsOpen() const { return _open; }

  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;

 private:
  // The chunk of a clip at a pitch (hundredths), decoded or resampled on first use.
  Mix_Chunk* Chunk(const std::string& path, int pitchHundredths);
  // The channel a live voice plays on, or -1.
  int ChannelOf(VoiceId voice) const;

  bool _open = false;
  int _frequency = 0;
  Uint16 _format = 0;
  int _channels = 0;
  std::map<std::pair<std::string, int>, Mix_Chunk*> _chunks;  // nullptr: failed before
  std::vector<VoiceId> _owners;                               // voice per mixer channel
  VoiceId _nextVoice = 1;
};

}  // namespace Engine

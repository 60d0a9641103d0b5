#pragma once
// The audio device of headless runs: plays nothing and records every request, so tests can
// ask what was played, at what volume and pitch, and when.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Engine {

class HeadlessAudioDevice : public IAudioDevice {
 public:
  // One Play request and what became of its voice.
  struct Played {
    VoiceId voice = 0;
    std::string clip;
    float volume = 1;  // as last set
    float pitch = 1;   // as last set
    bool loop = false;
    bool oneShot = false;
    double time = 0;       // game time of the request
    bool stopped = false;  // Stop was called for it
  };

  // clock gives the game time stamped on each record (0 when not given).
  explicit HeadlessAudioDevice(std::function<double()> clock = nullptr) : _clock(std::move(clock)) {}

  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;

  // Every Play request in order.
  const std::vector<Played>& History() const { return _played; }
  // The record of a voice, or nullptr.
  const Played* Find(VoiceId voice) const;
  // Forgets the history.
  void Clear() { _played.clear(); }

 private:
  Played* FindMutable(VoiceId voice);
  std::function<double()> _clock;
  std::vector<Played> _played;
  VoiceId _nextVoice = 1;
};

}  // namespace Engine

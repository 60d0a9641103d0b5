/*
 * Appends a record for each Play and lets later calls change it, finding it by a linear search on
 * the voice id; an unknown id is ignored.
 */
#include "engine/backend/headless/HeadlessAudioDevice.h"

namespace Engine {

VoiceId HeadlessAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
  Played p;
  // Ids start at 1, because AudioSource reads 0 as no voice.
  p.voice = _nextVoice++;
  p.clip = clip.name();
  p.volume = settings.volume;
  p.pitch = settings.pitch;
  p.loop = settings.loop;
  p.oneShot = settings.oneShot;
  p.time = _clock ? _clock() : 0.0;
  _played.push_back(std::move(p));
  return _played.back().voice;
}

// The pointer leads into _played, so it is good only until the next Play or Clear.
HeadlessAudioDevice::Played* HeadlessAudioDevice::FindMutable(VoiceId voice) {
  for (auto& p : _played)
    if (p.voice == voice) return &p;
  return nullptr;
}

const HeadlessAudioDevice::Played* HeadlessAudioDevice::Find(VoiceId voice) const {
  for (const auto& p : _played)
    if (p.voice == voice) return &p;
  return nullptr;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  if (auto* p = FindMutable(voice)) p->stopped = true;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto* p = FindMutable(voice)) p->volume = volume;
}

void HeadlessAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (auto* p = FindMutable(voice)) p->pitch = pitch;
}

}  // namespace Engine

/*
 * Starts, stops and adjusts voices on the world's audio device and works out from game time when
 * they end. Play and PlayOneShot keep the device's voice id with the clip length and start time;
 * EndOf turns these into an end time, which isPlaying tests and Prune uses to drop finished
 * voices. An id has meaning only on the device that gave it, so _device remembers that device
 * weakly and a change of device discards the old ids.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

double AudioSource::Now() {
  World* w = World::TryCurrent();
  return w ? w->GetTime().time : 0.0;
}

double AudioSource::EndOf(const Voice& v) const {
  const double speed = std::fabs(_pitch);
  if (v.looping || speed <= 0) return kForever;
  return v.since + v.clipLeft / speed;
}

AudioSource::Voice AudioSource::MakeVoice(VoiceId id, const AudioClip& c, bool looping, float volumeScale) const {
  return {id, looping, c.length(), Now(), volumeScale};
}

std::shared_ptr<IAudioDevice> AudioSource::VoicesDevice() const { return _device.lock(); }

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
  return false;
}

void AudioSource::Prune() {
  const double now = Now();
  std::erase_if(_oneShots, [&](const Voice& v) { return EndOf(v) <= now; });
  if (_main.id && EndOf(_main) <= now) _main = {};
}

void AudioSource::SetVolume(float value) {
  _volume = std::clamp(value, 0.0f, 1.0f);
  Prune();
  if (auto d = VoicesDevice()) {
    if (_main.id) d->SetVolume(_main.id, DeviceVolume(1));
    for (const auto& v : _oneShots) d->SetVolume(v.id, DeviceVolume(v.volumeScale));
  }
}

void AudioSource::SetMute(bool value) {
  _mute = value;
  SetVolume(_volume);
}

void AudioSource::SetPitch(float value) {
  value = std::clamp(value, -3.0f, 3.0f);
  if (value == _pitch) return;
  // Ended voices must go first: at a new pitch of 0, EndOf would give infinity for them and
  // isPlaying would turn true again.
  Prune();
  // What is left of each sound plays on at the new speed.
  const double now = Now();
  const double oldSpeed = std::fabs(_pitch);
  auto d = VoicesDevice();
  // A 10 s clip started at time 0 with pitch 1 and set to pitch 2 at time 4 has 6 s left, so it
  // ends at 4 + 6 / 2 = 7. The floor of 0 serves looping voices, which can run past their length.
  auto retime = [&](Voice& v) {
    v.clipLeft = std::max(0.0, v.clipLeft - (now - v.since) * oldSpeed);
    v.since = now;
    if (d) d->SetPitch(v.id, value);
  };
  if (_main.id) retime(_main);
  for (auto& v : _oneShots) retime(v);
  _pitch = value;
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  auto device = AudioSystem::Current().SharedDevice();
  // The old voice is stopped on the device it started on, before _device can change. Without a
  // clip, the call ends here with that voice stopped.
  if (_main.id)
    if (auto d = VoicesDevice()) d->Stop(_main.id);
  _main = {};
  if (!clip) return;
  if (_device.lock() != device) {  // a new device: voices on the old one are forgotten
    _oneShots.clear();
    _device = device;
  }
  VoiceSettings s{DeviceVolume(1), _pitch, loop, false};
  const VoiceId id = device->Play(*clip, s);
  if (id) _main = MakeVoice(id, *clip, loop, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("PlayOneShot was called with no clip (" + name() + ")");
    return;
  }
  if (!CanPlay()) return;
  auto device = AudioSystem::Current().SharedDevice();
  // An id from the old device could match an unrelated voice on the new one.
  if (_device.lock() != device) {
    _main = {};
    _oneShots.clear();
    _device = device;
  }
  // Keeps finished one-shots from piling up in the list.
  Prune();
  volumeScale = std::max(0.0f, volumeScale);
  VoiceSettings s{DeviceVolume(volumeScale), _pitch, false, true};
  const VoiceId id = device->Play(*oneShot, s);
  if (id) _oneShots.push_back(MakeVoice(id, *oneShot, false, volumeScale));
}

void AudioSource::Stop() {
  if (auto d = VoicesDevice()) {
    if (_main.id) d->Stop(_main.id);
    for (const auto& v : _oneShots) d->Stop(v.id);
  }
  _main = {};
  _oneShots.clear();
}

bool AudioSource::isPlaying() const { return _main.id != 0 && Now() < EndOf(_main); }

}  // namespace Engine

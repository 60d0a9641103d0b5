/*
 * Turns voices into mixer channels and clips into cached sample chunks. Play gets a chunk for the
 * path and rounded pitch, starts it on a free channel and writes a new voice id into _owners at
 * that channel's index. Stop and SetVolume go back from id to channel through ChannelOf and do
 * nothing once the voice has ended. If the mixer did not open, Play returns 0 and no voice exists.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMostChannels = 256;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// Rounding to hundredths makes an exact cache key and limits the copies kept per clip: 1.5 becomes
// 150, and the clamp keeps results within 5 to 400.
int PitchHundredths(float pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 4.0f) * 100.0f)); }
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::LogWarning(std::string("No audio: ") + Mix_GetError());
    // Undone here because the destructor returns early when _open is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_QuerySpec(&_frequency, &_format, &_channels);
  _owners.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
  _open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!_open) return;
  // Channels are silenced before the samples they read are freed.
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : _chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& path, int pitchHundredths) {
  const auto key = std::make_pair(path, pitchHundredths);
  if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (pitchHundredths == 100) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Debug::LogWarning("Audio clip " + path + " cannot be played: " + Mix_GetError());
  } else if (Mix_Chunk* plain = Chunk(path, 100)) {
    // Playing samples made for a faster rate at the device's rate is the same as speeding them up.
    SDL_AudioCVT cvt;
    // At 44100 Hz and pitch 150, from is 66150; converting that to 44100 leaves two thirds of the
    // samples, which play in two thirds of the time.
    const int from = _frequency * pitchHundredths / 100;
    if (SDL_BuildAudioCVT(&cvt, _format, static_cast<Uint8>(_channels), from, _format, static_cast<Uint8>(_channels),
                          _frequency) >= 0) {
      cvt.len = static_cast<int>(plain->alen);
      // The conversion works in place and may need more room than the input on the way, hence
      // len_mult.
      cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
      if (cvt.buf) {
        std::memcpy(cvt.buf, plain->abuf, plain->alen);
        if (SDL_ConvertAudio(&cvt) == 0) {
          chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        }
        if (chunk) {
          chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
          chunk->abuf = cvt.buf;
          chunk->alen = static_cast<Uint32>(cvt.len_cvt);
          chunk->volume = MIX_MAX_VOLUME;
        } else {
          SDL_free(cvt.buf);
        }
      }
    }
    if (!chunk) Debug::LogWarning("Audio clip " + path + " cannot be resampled: " + SDL_GetError());
  }
  // Failures are stored as nullptr too, so a bad file is not loaded and warned about on every
  // play.
  _chunks.emplace(key, chunk);
  return chunk;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
  if (!_open || clip.path().empty()) return 0;
  Mix_Chunk* chunk = Chunk(clip.path(), PitchHundredths(settings.pitch));
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
  if (channel < 0 && static_cast<int>(_owners.size()) < kMostChannels) {
    // No channel was free, so their number doubles (32, 64, 128, 256) and the play is tried once
    // more. _owners takes the count the mixer reports, keeping one entry per channel.
    _owners.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(_owners.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
  }
  if (channel < 0 || channel >= static_cast<int>(_owners.size())) return 0;
  // A channel keeps its volume between sounds, so it must be set for each new voice.
  Mix_Volume(channel, MixerVolume(settings.volume));
  const VoiceId voice = _nextVoice++;
  _owners[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
  if (voice <= 0) return -1;
  // A voice that ends by itself leaves its id in _owners until the channel is reused, so a match
  // counts only while the channel is playing.
  for (size_t c = 0; c < _owners.size(); ++c)
    if (_owners[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
  return -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  _owners[static_cast<size_t>(channel)] = 0;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioDevice::SetPitch(VoiceId voice, float pitch) {
  // A started voice keeps its speed (see the top of the header); the next play uses the new pitch.
  (void)voice;
  (void)pitch;
}

}  // namespace Engine

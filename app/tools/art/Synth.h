// A very small synthesiser for short effects: oscillators with pitch sweeps, filtered noise, and
// attack/decay envelopes, mixed into a mono buffer. Noise comes from a fixed-seed generator, so a
// clip is the same every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Art {

// Oscillator shapes.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sound event: a wave from startHz to endHz (exponential sweep) with an envelope.
struct Voice {
  Wave wave = Wave::Sine;
  float startHz = 440;
  float endHz = 440;
  float seconds = 0.2f;
  float volume = 0.5f;
  float attack = 0.005f;
  // Decay shape: 1 = linear to silence at the end, larger = faster (exponential-looking) fall.
  float decayPower = 2.0f;
  // Vibrato depth (fraction of the pitch) and rate in Hz.
  float vibratoDepth = 0;
  float vibratoHz = 6;
  // For noise: one-pole low-pass cutoff in Hz (0 = unfiltered).
  float lowPassHz = 0;
  // For noise: remove the low end (one-pole high-pass cutoff in Hz, 0 = none).
  float highPassHz = 0;
};

class Clip {
 public:
  // Samples per second of every clip.
  static constexpr int SampleRate = 22050;

  // An empty clip of the given length.
  explicit Clip(float seconds);

  // Adds a voice starting at the given time (seconds); the part beyond the clip's end is dropped.
  void Add(const Voice& v, float at = 0);
  // Scales the clip so that its loudest sample reaches peak (0..1).
  void Normalize(float peak);
  // Length in seconds.
  float Seconds() const { return static_cast<float>(_samples.size()) / SampleRate; }

  // Writes the clip as a 16-bit mono PCM WAV file; false on failure.
  bool WriteWav(const std::string& path) const;

 private:
  std::vector<float> _samples;
  uint32_t _noise = 0x1234567u;
};

}  // namespace Art

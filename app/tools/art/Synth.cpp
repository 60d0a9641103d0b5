/*
 * Mixes synthesised voices into a mono buffer of float samples and saves it as 16-bit PCM. A Clip
 * has a fixed length from the start; Add sums voices into it, so they may overlap and exceed 1.
 * Normalize therefore belongs after the last Add and before WriteWav, which clips whatever is
 * still too loud.
 */
#include "app/tools/art/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace Art {
namespace {
constexpr float TwoPi = 6.28318530718f;

// Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
void PutU32(std::ofstream& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.put(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void PutU16(std::ofstream& out, uint16_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>(v >> 8));
}
}  // namespace

Clip::Clip(float seconds) : _samples(static_cast<size_t>(std::lround(seconds * SampleRate)), 0.0f) {}

void Clip::Add(const Voice& v, float at) {
  size_t start = static_cast<size_t>(std::lround(at * SampleRate));
  size_t count = static_cast<size_t>(std::lround(v.seconds * SampleRate));
  float phase = 0, low = 0, high = 0, prevRaw = 0;
  float dt = 1.0f / SampleRate;
  float lowK = v.lowPassHz > 0 ? 1 - std::exp(-TwoPi * v.lowPassHz * dt) : 1;
  float highK = v.highPassHz > 0 ? std::exp(-TwoPi * v.highPassHz * dt) : 0;
  // A voice running past the end of the clip is cut off, not wrapped or extended.
  for (size_t i = 0; i < count && start + i < _samples.size(); ++i) {
    float t = static_cast<float>(i) * dt;
    float u = t / v.seconds;
    // The pitch glides by equal ratios: from 400 to 100 Hz it passes 200 Hz halfway.
    float hz = v.startHz * std::pow(v.endHz / v.startHz, u);
    if (v.vibratoDepth > 0) hz *= 1 + v.vibratoDepth * std::sin(TwoPi * v.vibratoHz * t);
    // Summing the phase keeps the wave continuous while the pitch changes.
    phase += hz * dt;
    phase -= std::floor(phase);
    float s = 0;
    switch (v.wave) {
      case Wave::Sine: s = std::sin(TwoPi * phase); break;
      case Wave::Triangle: s = 4 * std::fabs(phase - 0.5f) - 1; break;
      case Wave::Square: s = phase < 0.5f ? 0.7f : -0.7f; break;
      case Wave::Saw: s = (2 * phase - 1) * 0.8f; break;
      case Wave::Noise: {
        // The state carries over between voices, so successive noises in a clip differ.
        _noise = _noise * 1664525u + 1013904223u;
        float raw = static_cast<float>(_noise >> 8) / 8388608.0f - 1.0f;
        low += (raw - low) * lowK;
        s = low;
        if (v.highPassHz > 0) {
          high = highK * (high + s - prevRaw);
          prevRaw = s;
          s = high;
        }
        break;
      }
    }
    // With decayPower 2 the level halfway is 0.25.
    float env = u < 1 ? std::pow(1 - u, v.decayPower) : 0;
    if (t < v.attack) env *= t / v.attack;
    _samples[start + i] += s * env * v.volume;
  }
}

void Clip::Normalize(float peak) {
  float m = 0;
  for (float s : _samples) m = std::max(m, std::fabs(s));
  // A silent clip would divide by zero.
  if (m <= 0) return;
  for (float& s : _samples) s *= peak / m;
}

bool Clip::WriteWav(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  uint32_t bytes = static_cast<uint32_t>(_samples.size() * 2);
  out.write("RIFF", 4);
  // Counts everything after this field: 1000 samples give 2000 data bytes and a size of 2036.
  PutU32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, SampleRate);
  PutU32(out, SampleRate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, bytes);
  for (float s : _samples) {
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return static_cast<bool>(out);
}

}  // namespace Art

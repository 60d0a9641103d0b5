/*
 * Supplies random numbers through one process-wide source: a replacement when one is set,
 * otherwise the built-in xorshift generator. The static helpers draw through Source(), so a seed
 * or a scripted source governs them too. The state has no lock.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace Engine {

void XorShiftRandom::Seed(uint32_t seed) {
  // Spread the seed over the state the way a linear congruential step does.
  _x = seed;
  // The added 1 keeps the state from being all zero, where xorshift would return zero forever:
  // seed 0 gives _y = 1.
  _y = _x * 1812433253u + 1;
  _z = _y * 1812433253u + 1;
  _w = _z * 1812433253u + 1;
}

uint32_t XorShiftRandom::NextUInt() {
  uint32_t t = _x ^ (_x << 11);
  _x = _y;
  _y = _z;
  _z = _w;
  _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
  return _w;
}

int XorShiftRandom::RangeInt(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the span of two ints can exceed the int range.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // For the range [2, 5) the span is 3, so a draw of 7 gives 7 % 3 = 1 and the result 3.
  return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float XorShiftRandom::RangeFloat(float min, float max) {
  // 23 bits of mantissa over [0, 1] inclusive.
  float t = static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
  return min + (max - min) * t;
}

int ScriptedRandom::RangeInt(int min, int maxExclusive) {
  if (_ints.empty()) return _fallback.RangeInt(min, maxExclusive);
  int v = _ints.front();
  // The queued value is used up even when the range turns out to be empty.
  _ints.pop_front();
  if (maxExclusive <= min) return min;
  // A queued 9 asked for in [0, 5) comes back as 4.
  return std::clamp(v, min, maxExclusive - 1);
}

float ScriptedRandom::RangeFloat(float min, float max) {
  if (_floats.empty()) return _fallback.RangeFloat(min, max);
  float v = _floats.front();
  _floats.pop_front();
  // Ordered first because std::clamp requires its low bound not to exceed the high one.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

namespace {
struct RandomState {
  std::shared_ptr<XorShiftRandom> builtIn = std::make_shared<XorShiftRandom>();
  std::shared_ptr<IRandomSource> source;
};
RandomState& State() {
  static RandomState s;
  return s;
}
}  // namespace

IRandomSource& Random::Source() {
  auto& s = State();
  return s.source ? *s.source : *s.builtIn;
}

int Random::Range(int min, int maxExclusive) { return Source().RangeInt(min, maxExclusive); }
float Random::Range(float min, float max) { return Source().RangeFloat(min, max); }
float Random::value() { return Source().RangeFloat(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
  for (;;) {
    // Drawn one by one: argument evaluation order is unspecified, and a seed must repeat everywhere.
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    float z = Range(-1.0f, 1.0f);
    Vector3 p(x, y, z);
    // Points in the cube's corners are redrawn, which keeps the density even; about 52% pass, so
    // the number of draws per call varies.
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    Vector2 p(x, y);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

// Touches just the built-in generator; a source set through SetSource keeps its own state.
void Random::InitState(uint32_t seed) { State().builtIn->Seed(seed); }
void Random::SetSource(std::shared_ptr<IRandomSource> source) { State().source = std::move(source); }

}  // namespace Engine

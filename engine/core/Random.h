#pragma once
// Random numbers with the engine's usual ranges. The source is seedable and replaceable, so a
// run with the same seed (or a test's scripted values) repeats exactly.
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/math/Vector.h"

namespace Engine {

// Where random values come from.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // An integer in [min, maxExclusive); min when the range is empty.
  virtual int RangeInt(int min, int maxExclusive) = 0;
  // A float in [min, max] (both ends included).
  virtual float RangeFloat(float min, float max) = 0;
};

// A xorshift128 generator: the same seed gives the same sequence on every machine.
class XorShiftRandom : public IRandomSource {
 public:
  explicit XorShiftRandom(uint32_t seed = 12345) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextUInt();
  int RangeInt(int min, int maxExclusive) override;
  float RangeFloat(float min, float max) override;

 private:
  uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

// Returns queued values first (for tests), then falls back to a seeded generator.
class ScriptedRandom : public IRandomSource {
 public:
  explicit ScriptedRandom(uint32_t seed = 1) : _fallback(seed) {}
  // Queues the next results of RangeInt (each clamped into the asked range).
  void PushInt(int v) { _ints.push_back(v); }
  // Queues the next results of RangeFloat (each clamped into the asked range).
  void PushFloat(float v) { _floats.push_back(v); }
  int RangeInt(int min, int maxExclusive) override;
  float RangeFloat(float min, float max) override;

 private:
  std::deque<int> _ints;
  std::deque<float> _floats;
  XorShiftRandom _fallback;
};

class Random {
 public:
  // An integer in [min, maxExclusive); min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float value();
  // A point inside the unit sphere.
  static Vector3 insideUnitSphere();
  // A point inside the unit circle.
  static Vector2 insideUnitCircle();
  // Reseeds the built-in generator.
  static void InitState(uint32_t seed);
  // Replaces the source (nullptr restores the built-in generator).
  static void SetSource(std::shared_ptr<IRandomSource> source);
  // The source in use.
  static IRandomSource& Source();
};

}  // namespace Engine

/*
 * Maps a tween's progress t, normally 0 to 1, to an eased value by choosing one formula per Ease.
 * The short Evaluate fills in defaults and calls the full one. Nothing clamps t for all curves:
 * Linear returns 1.2 for 1.2, while the elastic and flash curves hold their end value. Back and
 * elastic curves can leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine::Easing {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi / 2;
constexpr float TwoPi = Pi * 2;

// Four parabolas with the same steepness, each moved so that neighbours meet at 1. The first
// reaches 1 at t = 1/2.75; the second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75. The
// later dips reach 0.9375 and 0.984375. Changing one constant alone breaks the joins.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Elastic with amplitude a and period p, in the published form (c = 1, d = 1).
float ElasticShift(float a, float p) { return a <= 1 ? p / 4 : p / TwoPi * std::asin(1 / a); }

float InElastic(float t, float a, float p) {
  // The ends are returned exactly, because the power of two never decays fully to 0: 2 to the -10
  // is still about 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p <= 0) p = 0.3f;
  // The shift places the sine so that the curve meets 1 at t = 1. An amplitude of 1 or less uses a
  // quarter period, as asin(1 / a) has no value for amplitudes between 0 and 1.
  float s = ElasticShift(a, p);
  a = std::max(a, 1.0f);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * TwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p <= 0) p = 0.3f;
  float s = ElasticShift(a, p);
  a = std::max(a, 1.0f);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * TwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The default period is 0.45 here, measured in the doubled time used below.
  if (p <= 0) p = 0.3f * 1.5f;
  float s = ElasticShift(a, p);
  a = std::max(a, 1.0f);
  // Time now runs from -1 to 1, with the halves meeting at 0, where the value is 0.5.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * TwoPi / p));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * TwoPi / p) * 0.5f + 1;
}

// Back and forth between 0 and 1; each trip shaped by `shape`.
template <class F>
float FlashCurve(float t, float trips, F shape) {
  // The trip count is rounded and at least 1, so 0 gives one trip and 2.6 gives three.
  const int n = std::max(1, static_cast<int>(std::lround(trips)));
  // An odd number of trips ends at 1 and an even number ends back at 0.
  if (t >= 1) return n % 2 == 1 ? 1.0f : 0.0f;
  const float scaled = std::max(0.0f, t) * static_cast<float>(n);
  const int trip = static_cast<int>(scaled);
  const float u = shape(scaled - static_cast<float>(trip));
  // Odd-numbered trips run backwards. With 3 trips and a linear shape, t = 0.4 scales to 1.2,
  // which is trip 1 at 0.2, giving 0.8.
  return trip % 2 == 0 ? u : 1 - u;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
// Each half is the power curve at half size: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPow(float t, int n) { return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2; }

}  // namespace

// The one overshoot parameter means amplitude for elastic curves, the number of trips for flash
// curves and the size of the overshoot for back curves. The other curves ignore it.
float DefaultOvershoot(Ease ease) {
  switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return 1;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return 3;
    default: return 1.70158f;
  }
}

// A period of 0 makes the elastic curves choose their own default.
float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultOvershoot(ease), 0); }

float Evaluate(Ease ease, float t, float overshoot, float period) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * HalfPi);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    // The max keeps the root's argument from going below 0, which would give NaN if t passed 1.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
      return 0.5f * (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
    case Ease::InElastic: return InElastic(t, overshoot, period);
    case Ease::OutElastic: return OutElastic(t, overshoot, period);
    case Ease::InOutElastic: return InOutElastic(t, overshoot, period);
    // The curve dips below 0 first: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
      float s = overshoot * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // The first half is the mirrored bounce squeezed into 0 to 0.5, the second the plain bounce
    // from 0.5 to 1.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    case Ease::Flash: return FlashCurve(t, overshoot, [](float u) { return u; });
    case Ease::InFlash: return FlashCurve(t, overshoot, [](float u) { return u * u; });
    case Ease::OutFlash: return FlashCurve(t, overshoot, [](float u) { return 1 - (1 - u) * (1 - u); });
    case Ease::InOutFlash: return FlashCurve(t, overshoot, [](float u) { return InOutPow(u, 2); });
  }
  // An Ease value outside the listed cases falls through to linear.
  return t;
}

}  // namespace Engine::Easing

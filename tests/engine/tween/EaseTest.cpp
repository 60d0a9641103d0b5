/*
 * Checks Easing::Evaluate against a second, independent implementation of the easing curves. Cases
 * pairs an Ease value with a reference function in time, start, change and duration form, and the
 * first test samples both at the same points, undoing the start and change of the reference before
 * comparing. The longer bounce and elastic references are free functions, because the mixed bounce
 * curve calls the other two bounces. Two further tests cover what the table leaves out: the
 * optional overshoot, amplitude and period arguments, and the Flash family, which has expected
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

// The published equations in their classic form: t time, b start, c change, d duration.
// Evaluated with b = 1, c = 3, d = 2 so that a slip in the scaling shows as well.
constexpr double PI = 3.14159265358979323846;
using Published = std::function<double(double t, double b, double c, double d)>;

// Four parabolas of the same steepness, shifted sideways and up. Since 7.5625 is 2.75 squared,
// neighbouring arcs meet at the full change: at t = 1 / 2.75 the first gives 1 and the second
// gives 0.25 + 0.75 = 1. The first condition also normalises t, so the later branches rely on it
// having run.
double OutBounce(double t, double b, double c, double d) {
  if ((t /= d) < (1 / 2.75)) return c * (7.5625 * t * t) + b;
  if (t < (2 / 2.75)) {
    t -= (1.5 / 2.75);
    return c * (7.5625 * t * t + .75) + b;
  }
  if (t < (2.5 / 2.75)) {
    t -= (2.25 / 2.75);
    return c * (7.5625 * t * t + .9375) + b;
  }
  t -= (2.625 / 2.75);
  return c * (7.5625 * t * t + .984375) + b;
}
// The out curve run backwards in time and turned upside down. The inner call gets a start of 0,
// because b must be added once, outside the subtraction.
double InBounce(double t, double b, double c, double d) { return c - OutBounce(d - t, 0, c, d) + b; }

// With a equal to c the arcsine is a quarter turn, so s is a quarter of the period. The exit at t
// = 0 matters: the formula itself would give about -0.0005 of the change there, far more than the
// test's tolerance.
double InElastic(double t, double b, double c, double d) {
  if (t == 0) return b;
  if ((t /= d) == 1) return b + c;
  double p = d * .3, a = c, s = p / (2 * PI) * std::asin(c / a);
  t -= 1;
  return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * PI) / p)) + b;
}
// Here the exit at the end does the work. At t = 1 the decaying sine still adds about 0.0005 of
// the change, so the curve would stop slightly past its target.
double OutElastic(double t, double b, double c, double d) {
  if (t == 0) return b;
  if ((t /= d) == 1) return b + c;
  double p = d * .3, a = c, s = p / (2 * PI) * std::asin(c / a);
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * PI) / p) + c + b;
}
double InOutElastic(double t, double b, double c, double d) {
  if (t == 0) return b;
  // Dividing by half the duration makes t run from 0 to 2, so the end is 2 here and not 1. Values
  // below 1 belong to the first half.
  if ((t /= d / 2) == 2) return b + c;
  double p = d * (.3 * 1.5), a = c, s = p / (2 * PI) * std::asin(c / a);
  if (t < 1) {
    t -= 1;
    return -.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * PI) / p)) + b;
  }
  // At the midpoint t becomes 0 and the sine is -1, which gives -c / 2 + c, exactly half the
  // change, so the two halves join without a jump.
  t -= 1;
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * PI) / p) * .5 + c + b;
}

struct Case {
  Ease ease;
  const char* name;
  Published f;
};

std::vector<Case> Cases() {
  // The overshoot shared by the three Back curves. Their lambdas capture it by value, since they
  // are called after this function has returned.
  const double s = 1.70158;
  return {
      {Ease::Linear, "Linear", [](double t, double b, double c, double d) { return c * t / d + b; }},
      {Ease::InSine, "InSine",
       [](double t, double b, double c, double d) { return -c * std::cos(t / d * (PI / 2)) + c + b; }},
      {Ease::OutSine, "OutSine",
       [](double t, double b, double c, double d) { return c * std::sin(t / d * (PI / 2)) + b; }},
      {Ease::InOutSine, "InOutSine",
       [](double t, double b, double c, double d) { return -c / 2 * (std::cos(PI * t / d) - 1) + b; }},
      {Ease::InQuad, "InQuad",
       [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t + b;
       }},
      {Ease::OutQuad, "OutQuad",
       [](double t, double b, double c, double d) {
         t /= d;
         // The factor t - 2 is negative over the whole range, so the leading minus makes the
         // result rise. Halfway, -0.5 * -1.5 gives 0.75 of the change.
         return -c * t * (t - 2) + b;
       }},
      {Ease::InOutQuad, "InOutQuad",
       [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return c / 2 * t * t + b;
         // The second half restarts at 0. At three quarters of the duration t goes from 1.5 to
         // 0.5, and -(0.5 * -1.5 - 1) / 2 gives 0.875 of the change.
         --t;
         return -c / 2 * (t * (t - 2) - 1) + b;
       }},
      {Ease::InCubic, "InCubic",
       [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * t + b;
       }},
      {Ease::OutCubic, "OutCubic",
       [](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * (t * t * t + 1) + b;
       }},
      {Ease::InOutCubic, "InOutCubic",
       [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return c / 2 * t * t * t + b;
         t -= 2;
         return c / 2 * (t * t * t + 2) + b;
       }},
      {Ease::InQuart, "InQuart",
       [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * t * t + b;
       }},
      {Ease::OutQuart, "OutQuart",
       [](double t, double b, double c, double d) {
         t = t / d - 1;
         // An even power loses the sign of the shifted t, so this form subtracts 1 and negates,
         // where the cubic and quintic forms add 1.
         return -c * (t * t * t * t - 1) + b;
       }},
      {Ease::InOutQuart, "InOutQuart",
       [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return c / 2 * t * t * t * t + b;
         t -= 2;
         return -c / 2 * (t * t * t * t - 2) + b;
       }},
      {Ease::InQuint, "InQuint",
       [](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * t * t * t + b;
       }},
      {Ease::OutQuint, "OutQuint",
       [](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * (t * t * t * t * t + 1) + b;
       }},
      {Ease::InOutQuint, "InOutQuint",
       [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return c / 2 * t * t * t * t * t + b;
         t -= 2;
         return c / 2 * (t * t * t * t * t + 2) + b;
       }},
      {Ease::InExpo, "InExpo",
       [](double t, double b, double c, double d) { return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b; }},
      {Ease::OutExpo, "OutExpo",
       [](double t, double b, double c, double d) { return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b; }},
      {Ease::InOutExpo, "InOutExpo",
       [](double t, double b, double c, double d) {
         // The exponential does not reach its ends by itself: without these two exits the curve
         // would start and stop about 0.0005 of the change away from them.
         if (t == 0) return b;
         if (t == d) return b + c;
         if ((t /= d / 2) < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
         --t;
         return c / 2 * (-std::pow(2, -10 * t) + 2) + b;
       }},
      {Ease::InCirc, "InCirc",
       [](double t, double b, double c, double d) {
         t /= d;
         return -c * (std::sqrt(1 - t * t) - 1) + b;
       }},
      {Ease::OutCirc, "OutCirc",
       [](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * std::sqrt(1 - t * t) + b;
       }},
      {Ease::InOutCirc, "InOutCirc",
       [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
         // The shift brings t into -1 to 0. Without it, t above 1 would put a negative number
         // under the square root.
         t -= 2;
         return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
       }},
      {Ease::InElastic, "InElastic", InElastic},
      {Ease::OutElastic, "OutElastic", OutElastic},
      {Ease::InOutElastic, "InOutElastic", InOutElastic},
      {Ease::InBack, "InBack",
       [s](double t, double b, double c, double d) {
         t /= d;
         return c * t * t * ((s + 1) * t - s) + b;
       }},
      {Ease::OutBack, "OutBack",
       [s](double t, double b, double c, double d) {
         t = t / d - 1;
         return c * (t * t * ((s + 1) * t + s) + 1) + b;
       }},
      {Ease::InOutBack, "InOutBack",
       [s](double t, double b, double c, double d) {
         // The mixed curve widens the overshoot to about 2.595. A quarter of the way in, t is 0.5
         // and the result is about -0.1 of the change.
         double k = s * 1.525;
         if ((t /= d / 2) < 1) return c / 2 * (t * t * ((k + 1) * t - k)) + b;
         t -= 2;
         return c / 2 * (t * t * ((k + 1) * t + k) + 2) + b;
       }},
      {Ease::InBounce, "InBounce", InBounce},
      {Ease::OutBounce, "OutBounce", OutBounce},
      {Ease::InOutBounce, "InOutBounce",
       [](double t, double b, double c, double d) {
         if (t < d / 2) return InBounce(t * 2, 0, c, d) * .5 + b;
         // Both halves pass a start of 0, as halving the result would otherwise halve b too. At t
         // = 1.5 with d = 2, the out bounce is read at time 1 and gives 0.765625 of the change;
         // halved and raised by a half, that is about 0.883.
         return OutBounce(t * 2 - d, 0, c, d) * .5 + c * .5 + b;
       }},
  };
}

TEST(Ease, EveryStandardCurveMatchesThePublishedEquations) {
  const double b = 1, c = 3, d = 2;
  for (const Case& k : Cases()) {
    // The ends and the midpoint are included because special cases and branches switch there.
    for (double u : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
      // Turns the reference back into a plain 0 to 1 curve. Linear at u = 0.25 gives 3 * 0.5 / 2 +
      // 1 = 1.75, and (1.75 - 1) / 3 is 0.25 again.
      const double expected = (k.f(u * d, b, c, d) - b) / c;
      EXPECT_NEAR(Easing::Evaluate(k.ease, static_cast<float>(u)), expected, 2e-5) << k.name << " at " << u;
    }
  }
}

TEST(Ease, BackAndElasticTakeTheirParameters) {
  // A larger overshoot dips further below zero.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 3.0f), Easing::Evaluate(Ease::InBack, 0.3f));
  EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 1 - 0.125, 1e-6) << "no overshoot is a cubic";
  // A larger elastic amplitude swings further past the end; a period changes the swing.
  const float wide = Easing::Evaluate(Ease::OutElastic, 0.075f, 2.0f, 0.3f);
  // At 0.075 the default curve passes through 1, because a quarter of the 0.3 period cancels the
  // phase shift and leaves a sine of 0. Amplitude 2 has a smaller shift and is well above 1 there.
  EXPECT_GT(wide, Easing::Evaluate(Ease::OutElastic, 0.075f));
  EXPECT_NE(Easing::Evaluate(Ease::OutElastic, 0.2f, 1.0f, 0.5f), Easing::Evaluate(Ease::OutElastic, 0.2f));
  // Custom parameters must still land on the end value, not on the small remainder of the swing.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 1.0f, 2.0f, 0.5f), 1.0f);
}

TEST(Ease, FlashRunsBackAndForthTheGivenNumberOfTrips) {
  // Default: three trips, ending at the end value.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1 / 6.0f), 0.5f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1 / 3.0f), 1.0f, 1e-5);
  // A trip lasts a third of the time, so this is the middle of the second one, on the way back
  // from 1 to 0.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f), 0.5f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2 / 3.0f), 0.0f, 1e-5);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Flash, 1.0f), 1.0f);
  // An even count ends back at the start.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.75f, 2.0f), 0.5f, 1e-5);
  // In/Out shape each trip: halfway through the first trip.
  EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 1 / 6.0f), 0.25f, 1e-5);
  EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 1 / 6.0f), 0.75f, 1e-5);
  // One twelfth is a quarter of the first trip, where a quadratic in-out gives 2 * 0.25 * 0.25 =
  // 0.125.
  EXPECT_NEAR(Easing::Evaluate(Ease::InOutFlash, 1 / 12.0f), 0.125f, 1e-5);
  // The ease follows the progress of the trip and is then reversed: 1 - 0.25 = 0.75. Easing the
  // position itself would give 0.25.
  EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 0.5f), 0.75f, 1e-5) << "second trip comes back";
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutFlash, 0.0f), 0.0f);
}

}  // namespace

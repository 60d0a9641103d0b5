#pragma once
// Easing curves: how a tween's progress (0..1 of its time) maps to progress of its value.
// The In/Out/InOut families follow the standard published equations; Back overshoots by
// 1.70158 unless told otherwise, Elastic uses a period of 0.3 (0.45 for InOut).
//
// Flash is our own simple curve: the value runs back and forth between start and end.
// The overshoot parameter is the number of trips (rounded, at least 1; 3 unless told otherwise):
// odd counts end at the end value, even counts back at the start. Flash runs each trip linearly, InFlash eases each
// trip in (quadratic), OutFlash eases each trip out, InOutFlash both.

namespace Engine {

// The easing curves a tween can use.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

namespace Easing {

// The curve's parameter when none is given: 1.70158 for Back, 1 for Elastic, 3 trips for Flash.
float DefaultOvershoot(Ease ease);

// Eased progress at t (0..1) with the curve's default parameters.
float Evaluate(Ease ease, float t);
// Eased progress at t (0..1). overshoot: Back's overshoot, Elastic's amplitude (below 1 means 1),
// Flash's number of trips. period: Elastic's period (0 picks the standard one); unused elsewhere.
float Evaluate(Ease ease, float t, float overshoot, float period = 0);

}  // namespace Easing
}  // namespace Engine

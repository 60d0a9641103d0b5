#pragma once
// The text of a countdown: "timerBase" with hours, minutes and seconds while whole hours are left
// (a day counts as 24 hours), "timerBase2" with minutes and seconds, then "timerBase3" with
// seconds; nothing once no whole second is left.
#include <string>

namespace MF {

struct TimerText {
  // The localized text of the whole seconds of `seconds`; empty when none is left.
  static std::string Of(double seconds);
};

}  // namespace MF

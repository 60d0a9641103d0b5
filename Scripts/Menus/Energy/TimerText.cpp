#include "Scripts/Menus/Energy/TimerText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

using Localization::Text;

}  // namespace

std::string TimerText::Of(double seconds) {
  // NaN and negative times have no whole second left.
  if (!(seconds >= 1)) return {};
  // Far beyond any real countdown, and still within what the hours can hold.
  constexpr double kLongest = 1e12;
  const auto total = static_cast<std::int64_t>(std::floor(std::min(seconds, kLongest)));
  const std::int64_t h = total / 3600;
  const std::int64_t m = total / 60 % 60;
  const std::int64_t s = total % 60;
  if (h > 0) return Engine::Format(Text("timerBase"), h, m, s);
  if (m > 0) return Engine::Format(Text("timerBase2"), m, s);
  return Engine::Format(Text("timerBase3"), s);
}

}  // namespace MF

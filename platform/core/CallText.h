#pragma once
// How call arguments are written as text: strings quoted and escaped (so a call is always one
// line, whatever the text holds), integers as digits, floating values always with a point or an
// exponent (so 1000.0 and 1000 read as different types), booleans as true/false.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/time/WallClock.h"

namespace Platform::CallText {

// The text in double quotes, with quotes, backslashes and control characters escaped and bytes
// that are not valid UTF-8 replaced.
std::string Quote(std::string_view text);
// A whole number.
std::string Number(long long value);
// A double in shortest round-trip form, always with a point or an exponent ("1000.0", "0.25").
std::string Number(double value);
// A float in shortest round-trip form, always with a point or an exponent.
std::string Number(float value);
// "true" or "false".
std::string Bool(bool value);
// A UTC time in ISO 8601 form ("2027-01-15T08:00:00Z"; fractions of a second when present).
std::string Time(Engine::UtcTime time);

// One scalar argument in the form above.
template <class T>
std::string Scalar(const T& value) {
  if constexpr (std::is_same_v<T, bool>) return Bool(value);
  else if constexpr (std::is_integral_v<T>) return Number(static_cast<long long>(value));
  else if constexpr (std::is_floating_point_v<T>) return Number(value);
  else return Quote(value);
}

// The held alternative of a variant of scalars, in the form above.
template <class... T>
std::string Value(const std::variant<T...>& value) {
  return std::visit([](const auto& v) { return Scalar(v); }, value);
}

}  // namespace Platform::CallText

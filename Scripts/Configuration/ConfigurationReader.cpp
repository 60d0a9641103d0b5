/*
 * Converts single JSON values to C++ scalars without coercion between kinds. Each reader tests the
 * JSON type, then the range where one applies, and assigns out last, so a failed read leaves the
 * caller's variable unchanged.
 */
#include "Scripts/Configuration/ConfigurationReader.h"

#include <cmath>
#include <limits>
#include <optional>

namespace MF::Configuration {

std::optional<long long> WholeNumber(const JsonNode& n) {
  // The parser holds 2.0 as a floating-point number, so it is refused although its value is whole.
  if (!n.value.is_number_integer()) n.Fail("expected a whole number");
  // The parser keeps a number above the signed range unsigned; read as signed it would wrap.
  if (n.value.is_number_unsigned()) {
    const auto v = n.value.get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(v);
  }
  return n.value.get<long long>();
}

void ReadValue(const JsonNode& n, bool& out) {
  if (!n.value.is_boolean()) n.Fail("expected true or false");
  out = n.value.get<bool>();
}

void ReadValue(const JsonNode& n, int& out) {
  const std::optional<long long> v = WholeNumber(n);
  // 3000000000 fits long long but not int, so it fails here instead of being narrowed.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) n.Fail("number out of range");
  out = static_cast<int>(*v);
}

void ReadValue(const JsonNode& n, float& out) {
  if (!n.value.is_number()) n.Fail("expected a number");
  const double v = n.value.get<double>();
  // The range is tested as double, since converting 1e39 straight to float would be undefined.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) n.Fail("number out of range");
  out = static_cast<float>(v);
}

void ReadValue(const JsonNode& n, std::string& out) {
  if (!n.value.is_string()) n.Fail("expected a text");
  out = n.value.get<std::string>();
}

}  // namespace MF::Configuration

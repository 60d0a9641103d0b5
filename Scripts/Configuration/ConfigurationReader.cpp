#include "Scripts/Configuration/ConfigurationReader.h"

#include <cmath>
#include <limits>

namespace MF::Configuration {

void ReadValue(const JsonNode& n, bool& out) {
  if (!n.value.is_boolean()) n.Fail("expected true or false");
  out = n.value.get<bool>();
}

void ReadValue(const JsonNode& n, int& out) {
  if (!n.value.is_number_integer()) n.Fail("expected a whole number");
  const auto v = n.value.get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) n.Fail("number out of range");
  out = static_cast<int>(v);
}

void ReadValue(const JsonNode& n, float& out) {
  if (!n.value.is_number()) n.Fail("expected a number");
  const double v = n.value.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) n.Fail("number out of range");
  out = static_cast<float>(v);
}

void ReadValue(const JsonNode& n, std::string& out) {
  if (!n.value.is_string()) n.Fail("expected a text");
  out = n.value.get<std::string>();
}

}  // namespace MF::Configuration

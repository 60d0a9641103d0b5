/*
 * Converts single JSON values to and from record fields. The readers test the JSON value before
 * they assign, so a refusal leaves the field alone. The float reader goes through the double one,
 * and the big number reader runs a Reader over its own object to fetch the two halves that
 * WriteValue stores.
 */
#include "Scripts/SaveGame/LegacyJson.h"

#include <cstdint>

namespace MF::Save::LegacyJson {

bool ReadValue(const nlohmann::json& value, int& out) {
  constexpr auto lowest = std::numeric_limits<int>::min();
  constexpr auto highest = std::numeric_limits<int>::max();
  // This test comes first because the library also counts unsigned values as integers:
  // 18446744073709551615 read as a signed 64-bit number would turn into -1 and pass the range
  // check.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(highest)) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < lowest || number > highest) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (value.is_number_float()) {
    // A whole number written with a fraction part ("3.0") still names an integer.
    const double number = value.get<double>();
    // 3.0 gives 3, while 3.5 and 3e9 are refused; the range is tested before the cast, which is
    // undefined for values outside int.
    if (!std::isfinite(number) || number != std::trunc(number) || number < lowest || number > highest) return false;
    out = static_cast<int>(number);
    return true;
  }
  return false;
}

bool ReadValue(const nlohmann::json& value, double& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return false;
  out = number;
  return true;
}

bool ReadValue(const nlohmann::json& value, float& out) {
  double number = 0;
  // 1e39 fits a double but not a float, so it is refused rather than cast.
  if (!ReadValue(value, number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(number);
  return true;
}

bool ReadValue(const nlohmann::json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool ReadValue(const nlohmann::json& value, InfNumber& out) {
  if (!value.is_object()) return false;
  // Each half is a member of its own: one that is absent or wrong keeps what the number held.
  double exponent = out.SavedExponent();
  double precision = out.SavedPrecision();
  const Reader reader(value);
  reader("_exponent", exponent);
  reader("_precision", precision);
  out = InfNumber::FromSaved(exponent, precision);
  return true;
}

nlohmann::ordered_json WriteValue(const InfNumber& value) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  object["_exponent"] = value.SavedExponent();
  object["_precision"] = value.SavedPrecision();
  return object;
}

}  // namespace MF::Save::LegacyJson

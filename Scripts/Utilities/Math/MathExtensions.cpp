#include "Scripts/Utilities/Math/MathExtensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace MF::MathExtensions {

int MathExtensions::GetDigits(double value) {
  if (std::isnan(value)) return 3;                  // "NaN"
  if (std::isinf(value)) return value > 0 ? 8 : 9;  // "Infinity", "-Infinity"
  const double magnitude = std::fabs(value);
  int digits = 0;
  if (magnitude < 1e15) {
    // Rounded to nine decimals; a value that rounds to 0 prints no integer digit at all.
    char text[48];
    std::snprintf(text, sizeof text, "%.9f", magnitude);
    const char* point = std::strchr(text, '.');
    const int integerLength = static_cast<int>(point - text);
    if (!(integerLength == 1 && text[0] == '0')) {
      digits = integerLength;
    } else if (std::strspn(point + 1, "0") == std::strlen(point + 1)) {
      return 0;  // rounds to zero: nothing is printed, not even the sign
    }
  } else {
    // Large values print their fifteen significant digits and then zeros.
    char text[48];
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    digits = std::atoi(std::strchr(text, 'e') + 1) + 1;
  }
  return value < 0 ? digits + 1 : digits;
}

int MathExtensions::GetDigits(float value) {
  if (!std::isfinite(value)) return GetDigits(static_cast<double>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
  return GetDigits(std::strtod(text, nullptr));
}

int MathExtensions::GetDigits(int value) {
  long long magnitude = std::llabs(static_cast<long long>(value));
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace MF::MathExtensions

/*
 * Represents very large numbers as precision * 10^exponent, both held as doubles, with arithmetic,
 * comparison, random draws and text forms. The constructors pass through Restore, which aims at a
 * normal form: one integer digit in the mantissa, or exponent 0 for a small value. The operators
 * combine the pairs, build a new number so that Restore runs, and finish with SmallNumberTest,
 * which removes an exponent left below zero. Comparing by exponent and choosing a suffix both rely
 * on that form. Pairs are written (exponent, precision) in the comments below.
 */
#include "Scripts/Utilities/Math/InfNumber.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "Scripts/Utilities/Math/MathExtensions.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"

namespace MF {
namespace {

using MathExtensions::MathExtensions;

// How far the mantissa's integer part is from one digit: d - 1 (d - 2 with a minus sign).
int DigitShift(double precision) {
  const int digits = MathExtensions::GetDigits(precision);
  return precision >= 0 ? digits - 1 : digits - 2;
}

// The value with at most `decimals` decimals, without trailing zeros. Like the platform's
// number patterns it first takes fifteen significant digits, then rounds halves away from
// zero, so 123.45 (stored as 123.4499...) gives 123.5. `leadingZero` false drops the 0 before
// the point (".5") and prints nothing for a value that rounds to zero.
std::string FormatDecimals(double value, int decimals, bool leadingZero) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  // Fifteen digits d0 d1 ... d14 with the point after digit `exponent`.
  std::string digits;
  for (const char* c = buffer; *c != 'e'; ++c) {
    if (*c != '.') digits.push_back(*c);
  }
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  int pointAt = exponent + 1;  // digits before the point
  if (pointAt < 0) {
    digits.insert(0, static_cast<std::size_t>(-pointAt), '0');
    pointAt = 0;
  }
  if (static_cast<int>(digits.size()) < pointAt) digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  const auto keep = static_cast<std::size_t>(pointAt + decimals);
  if (digits.size() > keep) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    // Carries the rounding leftwards through nines. For 9.996 at two decimals, "999" turns into
    // "000", a 1 goes in front and pointAt moves from 1 to 2, so the text is "10".
    for (std::size_t i = keep; up; --i) {
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++pointAt;
        break;
      }
      if (digits[i - 1] == '9') {
        digits[i - 1] = '0';
      } else {
        ++digits[i - 1];
        break;
      }
    }
  }
  std::string integerPart = digits.substr(0, static_cast<std::size_t>(pointAt));
  std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
  // Returning before the sign is added keeps a tiny negative value from printing as "-0".
  if (integerPart.empty() && fraction.empty()) return leadingZero ? "0" : "";
  if (integerPart.empty() && leadingZero) integerPart = "0";
  std::string text = fraction.empty() ? integerPart : integerPart + "." + fraction;
  return value < 0 ? "-" + text : text;
}

// The platform's default text of a double: shortest form, integers without a point.
std::string PlainText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // Takes the fewest digits that read back as the same double: 0.1 passes at 15, while 0.1 + 0.2
  // needs 17, which is enough for every double.
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

// Rounds to `decimals` decimals with ties to even; more than 15 decimals changes nothing a
// double can show, so the count is capped there.
double RoundHalfEven(double value, double decimals) {
  const int places = static_cast<int>(std::clamp(std::trunc(decimals), 0.0, 15.0));
  const double scale = std::pow(10.0, places);
  const double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  // With the default rounding mode nearbyint sends ties to even: 1.25 at one decimal gives 12.5,
  // then 12, then 1.2.
  return std::nearbyint(scaled) / scale;
}

float DefaultRange(float min, float max) { return Engine::Random::Range(min, max); }

}  // namespace

InfNumber::InfNumber() { Restore(); }

InfNumber::InfNumber(double exponent, double precision) : _exponent(exponent), _precision(precision) { Restore(); }

InfNumber::InfNumber(double value) : _exponent(0), _precision(value) { Restore(); }

InfNumber InfNumber::Zero() { return InfNumber(); }

// Takes the pair as it is, without Restore, so the caller must supply fields already in normal
// form, such as those of a number saved earlier.
InfNumber InfNumber::FromSaved(double exponent, double precision) {
  InfNumber number;
  number._exponent = exponent;
  number._precision = precision;
  return number;
}

void InfNumber::Restore() {
  // An overflowed mantissa would make the digit count grow the exponent without end, so it is
  // pinned to the largest finite value (of its sign); a NaN carries no value and becomes 0.
  if (!std::isfinite(_precision)) {
    // Logged before the repair so that the message shows the bad value. ToString builds no
    // InfNumber, so it cannot lead back into Restore.
    Engine::Debug::LogError("PrecisionValueError-1- for InfNumberC:\n" + ToString());
    _precision = std::isnan(_precision) ? 0.0 : std::copysign(DBL_MAX, _precision);
  }
  if (_exponent < 0) {
    _precision /= std::pow(10.0, -_exponent);
    _exponent = 0;
  }
  int shift = DigitShift(_precision);
  if (shift >= 1) {
    _exponent += shift;
    _precision /= std::pow(10.0, shift);
    return;
  }
  // This also matches -0.0, whose sign the assignment clears, so a zero ends as (0, 0) whatever
  // exponent it came with.
  if (_precision == 0) {
    _precision = 0;
    _exponent = 0;
    return;
  }
  // At exponent 0 a fraction stays as it is, so 0.5 is held as (0, 0.5). Under a positive exponent
  // a small mantissa, as left by subtracting nearly equal numbers, is scaled up again.
  if (_exponent > 0 && shift != 0) {
    // Until the mantissa has its one integer digit; the exponent may go below 0 here, which the
    // small-number rule of the operations then treats as (next to) zero.
    while (shift < 0) {
      _exponent -= 1;
      _precision *= 10;
      shift = DigitShift(_precision);
    }
  }
}

// Works in place and returns its argument. An exponent below the limit makes the number zero; a
// negative one within the limit is folded into the mantissa, one division by 10 per step.
InfNumber& InfNumber::SmallNumberTest(InfNumber& number) {
  if (number._exponent < _exponentMinLimit) {
    number._exponent = 0;
    number._precision = 0;
    return number;
  }
  while (number._exponent < 0) {
    number._exponent += 1;
    number._precision /= 10;
  }
  return number;
}

// Skips the addition when one exponent is so far ahead that the other operand is treated as
// negligible. The larger operand becomes the result, negated if it is the b of a subtraction. On
// false, result is untouched and Add computes the sum.
bool InfNumber::SignificanceTest(const InfNumber& a, const InfNumber& b, bool negateB, InfNumber& result) {
  if (a._exponent - b._exponent > _exponentSignificanceLimit) {
    result = a;
  } else if (b._exponent - a._exponent > _exponentSignificanceLimit) {
    result = b;
    if (negateB) result._precision = -result._precision;
  } else {
    return false;
  }
  SmallNumberTest(result);
  return true;
}

InfNumber InfNumber::Add(const InfNumber& a, const InfNumber& b, bool negateB) {
  InfNumber result;
  if (SignificanceTest(a, b, negateB, result)) return result;
  const double bPrecision = negateB ? -b._precision : b._precision;
  double sum;
  double exponent;
  // Aligns to the smaller exponent; the power stays bounded because SignificanceTest has already
  // taken the larger gaps. For 1500 + 200, (3, 1.5) and (2, 2) give 1.5 * 10 + 2 = 17 at exponent
  // 2, which Restore turns into (3, 1.7).
  if (a._exponent >= b._exponent) {
    exponent = b._exponent;
    sum = a._precision * std::pow(10.0, a._exponent - b._exponent) + bPrecision;
  } else {
    exponent = a._exponent;
    sum = a._precision + bPrecision * std::pow(10.0, b._exponent - a._exponent);
  }
  result = InfNumber(exponent, sum);
  return SmallNumberTest(result);
}

InfNumber InfNumber::AddPlain(const InfNumber& a, double value) {
  InfNumber result = a;
  // Up to the limit the number is expanded into one double and normalised again after the
  // addition; beyond it the plain value is ignored.
  if (a._exponent <= _exponentSignificanceLimit) {
    result = InfNumber(a._precision * std::pow(10.0, a._exponent) + value);
  }
  return SmallNumberTest(result);
}

InfNumber operator+(const InfNumber& a, const InfNumber& b) { return InfNumber::Add(a, b, false); }

InfNumber operator+(const InfNumber& a, double value) { return InfNumber::AddPlain(a, value); }

InfNumber operator-(const InfNumber& a, const InfNumber& b) { return InfNumber::Add(a, b, true); }

InfNumber operator-(const InfNumber& a, int value) { return InfNumber::AddPlain(a, -static_cast<double>(value)); }

InfNumber operator-(const InfNumber& a) {
  InfNumber result(a._exponent, -a._precision);
  return InfNumber::SmallNumberTest(result);
}

InfNumber operator*(const InfNumber& a, const InfNumber& b) {
  InfNumber result(a._exponent + b._exponent, a._precision * b._precision);
  return InfNumber::SmallNumberTest(result);
}

InfNumber operator*(const InfNumber& a, double value) {
  InfNumber result(a._exponent, a._precision * value);
  return InfNumber::SmallNumberTest(result);
}

InfNumber operator/(const InfNumber& a, const InfNumber& b) {
  // A zero divisor throws nothing: the mantissa becomes infinite or NaN, and Restore logs it and
  // pins it to the largest double, or to 0 for 0 / 0.
  InfNumber result(a._exponent - b._exponent, a._precision / b._precision);
  return InfNumber::SmallNumberTest(result);
}

InfNumber operator/(const InfNumber& a, double value) {
  InfNumber result(a._exponent, a._precision / value);
  return InfNumber::SmallNumberTest(result);
}

int InfNumber::Comparison(const InfNumber& a, const InfNumber& b) {
  if (a._precision >= 0 && b._precision >= 0) {
    double aPrecision = a._precision;
    double bPrecision = b._precision;
    // Brings both mantissas to the larger exponent: 500 against 1000 compares 0.5 with 1. With a
    // gap above 38 the float power is infinite and the smaller side becomes 0, which keeps the
    // order.
    if (a._exponent < b._exponent) {
      aPrecision /= std::pow(10.0f, static_cast<float>(b._exponent - a._exponent));
    } else if (b._exponent < a._exponent) {
      bPrecision /= std::pow(10.0f, static_cast<float>(a._exponent - b._exponent));
    }
    // Narrowing to float makes numbers that differ only past about seven digits compare as equal;
    // CompareToPlain compares full doubles instead.
    const auto left = static_cast<float>(aPrecision);
    const auto right = static_cast<float>(bPrecision);
    return left < right ? -1 : (left > right ? 1 : 0);
  }
  if (a._precision >= 0) return 1;
  if (b._precision >= 0) return -1;
  // Between two negatives the larger exponent means the smaller number: -2000, (3, -2), is below
  // -500, (2, -5).
  if (a._exponent > b._exponent) return -1;
  if (a._exponent < b._exponent) return 1;
  return a._precision < b._precision ? -1 : (a._precision > b._precision ? 1 : 0);
}

int InfNumber::CompareTo(const InfNumber& other) const { return Comparison(*this, other); }

int InfNumber::CompareToPlain(double value) const {
  const InfNumber other(value);
  const bool negative = _precision < 0;
  if (negative != (other._precision < 0)) return negative ? -1 : 1;
  if (_exponent != other._exponent) {
    const bool larger = _exponent > other._exponent;
    return (larger != negative) ? 1 : -1;
  }
  return _precision < other._precision ? -1 : (_precision > other._precision ? 1 : 0);
}

int InfNumber::CompareTo(int value) const { return CompareToPlain(static_cast<double>(value)); }

int InfNumber::CompareTo(float value) const { return CompareToPlain(static_cast<double>(value)); }

int InfNumber::CompareTo(const std::any& value) const {
  // An empty value sorts below every number. any_cast wants the exact type, so a double or a long
  // ends in the exception, and Equals throws for them too.
  if (!value.has_value()) return 1;
  if (const auto* number = std::any_cast<InfNumber>(&value)) return CompareTo(*number);
  if (const auto* integer = std::any_cast<int>(&value)) return CompareTo(*integer);
  if (const auto* single = std::any_cast<float>(&value)) return CompareTo(*single);
  throw std::logic_error("The method or operation is not implemented.");
}

bool InfNumber::Equals(const std::any& value) const { return value.has_value() && CompareTo(value) == 0; }

int InfNumber::GetHashCode() const {
  double sum = _precision + _exponent;
  // Gives -0.0 the bits of 0.0 and each NaN one bit pattern before the two halves are folded
  // together.
  if (sum == 0 || std::isnan(sum)) sum = std::isnan(sum) ? NAN : 0.0;
  const auto bits = std::bit_cast<std::uint64_t>(sum);
  return static_cast<int>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

// On a tie the second argument is returned, here and in Min.
InfNumber InfNumber::Max(const InfNumber& a, const InfNumber& b) { return Comparison(a, b) == 1 ? a : b; }

InfNumber InfNumber::Min(const InfNumber& a, const InfNumber& b) { return Comparison(a, b) == -1 ? a : b; }

InfNumber InfNumber::Pow(float x, float y) { return Pow(InfNumber(static_cast<double>(x)), y); }

InfNumber InfNumber::Pow(const InfNumber& a, float y) {
  // Uses (m * 10^e)^y = m^y * 10^(e * y), so the exponent can turn out fractional: 1000 to the
  // power 0.5 is held as (1.5, 1), about 31.6. A negative mantissa with a fractional y gives NaN,
  // which Restore turns into 0.
  return InfNumber(a._exponent * y, std::pow(a._precision, static_cast<double>(y)));
}

InfNumber InfNumber::Pow(const InfNumber& a, int n) {
  const float mantissa = static_cast<float>(std::pow(static_cast<double>(static_cast<float>(a._precision)), n));
  return InfNumber(a._exponent * n, static_cast<double>(mantissa));
}

InfNumber InfNumber::Log(const InfNumber& a, float base) {
  if (a._precision == 0) throw std::runtime_error("Zero infnumber Log error");
  if (base == 0 || base == 1) throw std::runtime_error("Zero or One Log error");
  const double logBase = static_cast<double>(base);
  // Splits the logarithm of m * 10^e into log(m) plus e / log10(base): for 1000 in base 10 that is
  // 0 + 3 / 1 = 3.
  const InfNumber mantissaPart(std::log(a._precision) / std::log(logBase));
  const InfNumber exponentPart(a._exponent == 0 ? 0.0 : a._exponent / std::log10(logBase));
  return mantissaPart + exponentPart;
}

int InfNumber::ToInt(const InfNumber& a) {
  const double value = a._precision * std::pow(10.0, a._exponent);
  // Only the upper end throws. The negated test further down also catches NaN, and a value in
  // range is cut toward zero, so 2.9 gives 2.
  if (value > static_cast<double>(INT_MAX)) throw std::runtime_error("ToInt value is bigger than max int");
  // The platform's conversion gives the smallest int for anything below it; in C++ that cast
  // would be undefined.
  if (!(value >= static_cast<double>(INT_MIN))) return INT_MIN;
  return static_cast<int>(value);
}

float InfNumber::ToFloat(const InfNumber& a) {
  const double value = a._precision * std::pow(10.0, a._exponent);
  if (value > static_cast<double>(FLT_MAX)) throw std::runtime_error("ToFloat value is bigger than max float");
  if (value < -static_cast<double>(FLT_MAX)) return -INFINITY;
  return static_cast<float>(value);
}

InfNumber InfNumber::RandomDraw(const InfNumber& a, const InfNumber& b, const RandomRange& range, bool round) {
  const RandomRange& draw = range ? range : RandomRange(DefaultRange);
  // The exponent is drawn before the mantissa, so a caller's range function is called twice, in
  // that order.
  const double exponent = draw(static_cast<float>(a._exponent), static_cast<float>(b._exponent));
  double precision = draw(static_cast<float>(a._precision), static_cast<float>(b._precision));
  if (round) precision = RoundHalfEven(precision, exponent);
  return InfNumber(exponent, precision);
}

InfNumber InfNumber::Random(const InfNumber& a, const InfNumber& b, const RandomRange& range) {
  return RandomDraw(a, b, range, false);
}

InfNumber InfNumber::RandomInt(const InfNumber& a, const InfNumber& b, const RandomRange& range) {
  return RandomDraw(a, b, range, true);
}

InfNumber& InfNumber::SetPrecInt(InfNumber& a) {
  // Keeping as many decimals as the exponent counts leaves no fraction in the full value: (2,
  // 1.2345) is 123.45 and becomes (2, 1.23), or 123.
  a._precision = RoundHalfEven(a._precision, a._exponent);
  return a;
}

InfNumber InfNumber::Sum(std::span<const InfNumber> numbers) {
  InfNumber total;
  // Each step is a full Add, so a term far below the running total leaves it unchanged; an empty
  // span gives zero.
  for (const InfNumber& number : numbers) total = total + number;
  return total;
}

float InfNumber::GetRatio(const InfNumber& a, const InfNumber& b) {
  auto aPrecision = static_cast<float>(a._precision);
  auto bPrecision = static_cast<float>(b._precision);
  // Scales to the larger exponent before dividing: 500 / 1000 becomes 0.5 / 1. The result is a
  // plain float, so a zero b gives infinity or NaN.
  if (a._exponent < b._exponent) {
    aPrecision /= std::pow(10.0f, static_cast<float>(b._exponent - a._exponent));
  } else if (b._exponent < a._exponent) {
    bPrecision /= std::pow(10.0f, static_cast<float>(a._exponent - b._exponent));
  }
  return aPrecision / bPrecision;
}

bool InfNumber::EqualZero() const {
  // 0.1f widened to double is slightly above 0.1, so 0.1 itself still counts as zero, as does
  // 0.05.
  const double limit = static_cast<double>(0.1f);
  return std::fabs(_exponent) < limit && std::fabs(_precision) < limit;
}

std::string InfNumber::LetterText() const {
  // An exponent past every double (after an overflow) has no suffix to count.
  if (!std::isfinite(_exponent)) return PlainText(_precision * std::pow(10.0, _exponent));
  std::string text =
      _precision == 0 ? "0" : FormatDecimals(_precision * std::pow(10.0, std::fmod(_exponent, 3.0)), 2, false);
  // A tiny mantissa rounds away at two decimals; it still prints as a number.
  if (text.empty() || text == "-") text = "0";
  // Each suffix covers three powers of ten: (4, 1.5) prints 1.5 * 10^1 with power 1, giving "15K".
  const double power = std::floor(_exponent / 3);
  if (power < 1) return text;
  if (power < 5) {
    static constexpr const char* names[] = {"", "K", "M", "B", "T"};
    return text + names[static_cast<int>(power)];
  }
  // Letters count on from "a" like spreadsheet columns: a..z, aa..zz, aaa..
  std::string letters;
  // Letters start at exponent 15. The - 1 in the loop lets each longer suffix begin at "a" again:
  // at exponent 93 power is 31 and index 26, which gives 'a', then 26 / 26 - 1 = 0 gives another,
  // so "aa".
  double index = power - 5;
  while (index >= 0) {
    letters.insert(letters.begin(), static_cast<char>('a' + static_cast<int>(std::fmod(index, 26.0))));
    index = std::floor(index / 26) - 1;
  }
  return text + letters;
}

std::string InfNumber::ToString() const {
  switch (numberRepresentation) {
    case NumberRepresentation::LETTER: return LetterText();
    case NumberRepresentation::SCIENTIFIC:
      if (_exponent < 3) return FormatDecimals(_precision * std::pow(10.0, _exponent), 2, true);
      return FormatDecimals(_precision, 2, true) + "E" + PlainText(_exponent);
    // The mantissa is shown a hundredfold and the exponent drops by 2 to match: (4, 1.5) prints
    // "150E2", against "1.5E4" in the scientific form.
    case NumberRepresentation::ENGINEERING:
      if (_exponent < 3) return FormatDecimals(_precision * std::pow(10.0, _exponent), 1, true);
      return FormatDecimals(_precision * 100, 1, true) + "E" + PlainText(_exponent - 2);
  }
  return "Error";
}

}  // namespace MF

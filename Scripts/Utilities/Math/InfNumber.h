#pragma once
// The number type of the currency balances: a base-10 mantissa and a separate exponent, both
// doubles, so a balance can grow past any machine integer. Every operation builds a new number
// and normalises it; printing uses one suffix per three decades ("K", "M", "B", "T", then
// letters).
#include <any>
#include <functional>
#include <span>
#include <string>

namespace MF {

class InfNumber {
 public:
  // How ToString writes numbers.
  enum class NumberRepresentation { LETTER = 0, SCIENTIFIC = 1, ENGINEERING = 2 };

  // The representation ToString uses; LETTER from the start.
  static inline NumberRepresentation numberRepresentation = NumberRepresentation::LETTER;

  // Zero.
  InfNumber();
  // A copy.
  InfNumber(const InfNumber& other) = default;
  // precision × 10^exponent, normalised.
  InfNumber(double exponent, double precision);
  // A plain value (mantissa = value, exponent 0), normalised.
  explicit InfNumber(double value);
  InfNumber& operator=(const InfNumber& other) = default;

  // Zero.
  static InfNumber Zero();
  // A number with the saved fields exactly as stored; loading a save does not normalise.
  static InfNumber FromSaved(double exponent, double precision);

  // The saved field `_exponent` as stored.
  double SavedExponent() const { return _exponent; }
  // The saved field `_precision` (the mantissa) as stored.
  double SavedPrecision() const { return _precision; }

  // The normaliser: one integer digit in the mantissa, a whole exponent of 0 or more
  // (magnitudes below 1 keep exponent 0), zero as 0 × 10^0.
  void Restore();
  // Turns an exponent below -5 into zero and raises one from -5 to -1 to 0; changes the number and returns it.
  static InfNumber& SmallNumberTest(InfNumber& number);

  // -1, 0 or 1; mantissas of non-negative numbers are compared in single precision.
  static int Comparison(const InfNumber& a, const InfNumber& b);
  // Compares with another number.
  int CompareTo(const InfNumber& other) const;
  // Compares with an int (sign, then exponent, then mantissa).
  int CompareTo(int value) const;
  // Compares with a float (sign, then exponent, then mantissa).
  int CompareTo(float value) const;
  // Compares with a value of any kind: empty gives 1; an InfNumber, an int or a float as above;
  // any other kind throws std::logic_error (not implemented).
  int CompareTo(const std::any& value) const;
  // True when CompareTo gives 0 (throws like CompareTo for other kinds; empty gives false).
  bool Equals(const std::any& value) const;
  // The hash of the double mantissa + exponent.
  int GetHashCode() const;

  // The larger of two numbers (b when they compare equal).
  static InfNumber Max(const InfNumber& a, const InfNumber& b);
  // The smaller of two numbers (b when they compare equal).
  static InfNumber Min(const InfNumber& a, const InfNumber& b);
  // x raised to y.
  static InfNumber Pow(float x, float y);
  // a raised to y: exponent × y, mantissa raised in double precision.
  static InfNumber Pow(const InfNumber& a, float y);
  // a raised to n: exponent × n, mantissa raised in single precision.
  static InfNumber Pow(const InfNumber& a, int n);
  // The logarithm of a in a base; throws for a zero mantissa and for base 0 or 1.
  static InfNumber Log(const InfNumber& a, float base);
  // The value truncated to int; throws above the largest int, gives the smallest int below it.
  static int ToInt(const InfNumber& a);
  // The value as a float; throws above the largest float.
  static float ToFloat(const InfNumber& a);
  // Draws a float in [min, max]; the engine's random range by default.
  using RandomRange = std::function<float(float min, float max)>;
  // An exponent drawn between the two exponents and a mantissa between the two mantissas.
  static InfNumber Random(const InfNumber& a, const InfNumber& b, const RandomRange& range = {});
  // As Random, with the mantissa rounded (halves to even) to as many decimals as the exponent's integer part.
  static InfNumber RandomInt(const InfNumber& a, const InfNumber& b, const RandomRange& range = {});
  // Rounds a's mantissa (halves to even) to as many decimals as its exponent's integer part; returns a.
  static InfNumber& SetPrecInt(InfNumber& a);
  // 0 plus each element in order.
  static InfNumber Sum(std::span<const InfNumber> numbers);
  // a ÷ b as a float, computed in single precision.
  static float GetRatio(const InfNumber& a, const InfNumber& b);

  // Mantissa ≥ 0.
  bool IsPositive() const { return _precision >= 0; }
  // Mantissa < 0.
  bool IsNegative() const { return _precision < 0; }
  // Exponent and mantissa both within ±0.1.
  bool EqualZero() const;
  // The exponent as a float.
  float GetExponent() const { return static_cast<float>(_exponent); }
  // The mantissa as a float.
  float GetPrecision() const { return static_cast<float>(_precision); }

  // The text form in the current representation: "500", "1.5K", "25M", "1aa" ...
  std::string ToString() const;

  // Arithmetic: each result is a new, normalised number; all but the powers also pass the small-number rule.
  friend InfNumber operator+(const InfNumber& a, const InfNumber& b);
  friend InfNumber operator+(const InfNumber& a, double value);
  friend InfNumber operator-(const InfNumber& a, const InfNumber& b);
  friend InfNumber operator-(const InfNumber& a, int value);
  friend InfNumber operator-(const InfNumber& a);
  friend InfNumber operator*(const InfNumber& a, const InfNumber& b);
  friend InfNumber operator*(const InfNumber& a, double value);
  friend InfNumber operator/(const InfNumber& a, const InfNumber& b);
  friend InfNumber operator/(const InfNumber& a, double value);

 private:
  static constexpr double _exponentSignificanceLimit = 10;
  static constexpr double _exponentMinLimit = -5;

  // When one exponent exceeds the other by more than the limit, the dominant operand (b
  // negated when `negateB`) is the whole result.
  static bool SignificanceTest(const InfNumber& a, const InfNumber& b, bool negateB, InfNumber& result);
  static InfNumber Add(const InfNumber& a, const InfNumber& b, bool negateB);
  static InfNumber AddPlain(const InfNumber& a, double value);
  static InfNumber RandomDraw(const InfNumber& a, const InfNumber& b, const RandomRange& range, bool round);
  int CompareToPlain(double value) const;
  std::string LetterText() const;

  double _exponent = 0;
  double _precision = 0;
};

// a + a float (the same rule as a double).
inline InfNumber operator+(const InfNumber& a, float value) { return a + static_cast<double>(value); }
// a + an int, taken as a float as the game's balance code does.
inline InfNumber operator+(const InfNumber& a, int value) { return a + static_cast<float>(value); }
// a × a float.
inline InfNumber operator*(const InfNumber& a, float value) { return a * static_cast<double>(value); }
// a ÷ a float.
inline InfNumber operator/(const InfNumber& a, float value) { return a / static_cast<double>(value); }

// Compound forms of the operators above.
inline InfNumber& operator+=(InfNumber& a, const InfNumber& b) { return a = a + b; }
inline InfNumber& operator+=(InfNumber& a, double value) { return a = a + value; }
inline InfNumber& operator+=(InfNumber& a, float value) { return a = a + value; }
inline InfNumber& operator+=(InfNumber& a, int value) { return a = a + value; }
inline InfNumber& operator-=(InfNumber& a, const InfNumber& b) { return a = a - b; }
inline InfNumber& operator-=(InfNumber& a, int value) { return a = a - value; }

// Comparisons, all through CompareTo.
inline bool operator<(const InfNumber& a, const InfNumber& b) { return a.CompareTo(b) < 0; }
inline bool operator>(const InfNumber& a, const InfNumber& b) { return a.CompareTo(b) > 0; }
inline bool operator<=(const InfNumber& a, const InfNumber& b) { return a.CompareTo(b) <= 0; }
inline bool operator>=(const InfNumber& a, const InfNumber& b) { return a.CompareTo(b) >= 0; }
inline bool operator==(const InfNumber& a, const InfNumber& b) { return &a == &b || a.CompareTo(b) == 0; }
inline bool operator<(const InfNumber& a, int b) { return a.CompareTo(b) < 0; }
inline bool operator>(const InfNumber& a, int b) { return a.CompareTo(b) > 0; }
inline bool operator<=(const InfNumber& a, int b) { return a.CompareTo(b) <= 0; }
inline bool operator>=(const InfNumber& a, int b) { return a.CompareTo(b) >= 0; }
inline bool operator==(const InfNumber& a, int b) { return a.CompareTo(b) == 0; }
inline bool operator<(const InfNumber& a, float b) { return a.CompareTo(b) < 0; }
inline bool operator>(const InfNumber& a, float b) { return a.CompareTo(b) > 0; }
inline bool operator<=(const InfNumber& a, float b) { return a.CompareTo(b) <= 0; }
inline bool operator>=(const InfNumber& a, float b) { return a.CompareTo(b) >= 0; }
inline bool operator==(const InfNumber& a, float b) { return a.CompareTo(b) == 0; }
// With the plain value on the left.
inline bool operator>(int a, const InfNumber& b) { return b.CompareTo(a) < 0; }
inline bool operator<(int a, const InfNumber& b) { return b.CompareTo(a) > 0; }
inline bool operator>(float a, const InfNumber& b) { return b.CompareTo(a) < 0; }
inline bool operator<(float a, const InfNumber& b) { return b.CompareTo(a) > 0; }

}  // namespace MF

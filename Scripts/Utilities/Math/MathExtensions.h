#pragma once

namespace MF::MathExtensions {

// Digit counting for the big-number normaliser.
class MathExtensions {
 public:
  // The number of characters before the decimal point when the value is written with at most
  // nine decimals and no leading zero (the minus sign counts): 0 and 0.5 give 0, 7.2 gives 1,
  // -3.5 gives 2, and a value just below 10 that rounds to 10 gives 2.
  static int GetDigits(double value);
  // The same for a float, counted on its text of seven significant digits.
  static int GetDigits(float value);
  // The number of decimal digits: 1 for 0, otherwise floor(log10(|value|)) + 1.
  static int GetDigits(int value);
};

}  // namespace MF::MathExtensions

/*
 * Pins down InfNumber, which holds a value as a mantissa (SavedPrecision) times ten to the power
 * of SavedExponent, and the digit counting in MathExtensions. Two-part constructors take the
 * exponent first, so InfNumber(3, 1500) is 1500 times 10^3. Most arithmetic tests compare both
 * stored parts through ExpectParts, because the same value could be stored in several ways. The
 * number representation and the log sinks are global, so two small guard classes change them and
 * restore them when their scope ends.
 */
#include "Scripts/Utilities/Math/InfNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "Scripts/Utilities/Math/MathExtensions.h"
#include "engine/log/Debug.h"

namespace {

using MF::InfNumber;
using MF::MathExtensions::MathExtensions;

// Collects error lines while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    Engine::Debug::SetConsoleOutput(false);
    // The sink holds a pointer to this object, so it has to be removed before the object goes; the
    // destructor does that.
    _sink = Engine::Debug::AddSink([this](Engine::LogType type, const std::string& line) {
      if (type == Engine::LogType::Error) Lines.push_back(line);
    });
  }
  ~ErrorLog() {
    Engine::Debug::RemoveSink(_sink);
    Engine::Debug::SetConsoleOutput(true);
  }
  std::vector<std::string> Lines;

 private:
  int _sink = 0;
};

// Sets the representation for one test and puts LETTER back.
class Representation {
 public:
  // The representation is static and affects the text of every InfNumber until the guard ends. The
  // destructor sets LETTER and not the earlier value, so guards are not to be nested.
  explicit Representation(InfNumber::NumberRepresentation value) { InfNumber::numberRepresentation = value; }
  ~Representation() { InfNumber::numberRepresentation = InfNumber::NumberRepresentation::LETTER; }
};

// The mantissa's tolerance is relative above 1 and absolute below it, so that expected zeros can
// be compared too.
void ExpectParts(const InfNumber& number, double precision, double exponent) {
  EXPECT_NEAR(number.SavedPrecision(), precision, 1e-12 * std::max(1.0, std::fabs(precision)));
  EXPECT_DOUBLE_EQ(number.SavedExponent(), exponent);
}

TEST(MathExtensions, GetDigitsCountsTheIntegerPartAsPrinted) {
  // For doubles a minus sign counts as a place and a bare leading zero does not: -3.5 gives 2 and
  // 0.5 gives 0. Values are rounded before counting, so 9.9999999999 becomes 10 and has two
  // digits, while 9.99999999 keeps one.
  const std::vector<std::pair<double, int>> cases = {{0, 0},     {0.5, 0},   {7.2, 1},          {12345.6, 5},
                                                     {-3.5, 2},  {-0.5, 1},  {9.9999999999, 2}, {9.99999999, 1},
                                                     {1e20, 21}, {-1e-12, 0}};
  for (const auto& [value, digits] : cases) EXPECT_EQ(MathExtensions::GetDigits(value), digits) << value;
  EXPECT_EQ(MathExtensions::GetDigits(12345.6f), 5);
  // The int version counts differently: zero has one digit and the sign is left out.
  EXPECT_EQ(MathExtensions::GetDigits(0), 1);
  EXPECT_EQ(MathExtensions::GetDigits(-123), 3);
  // The negation of INT_MIN does not fit an int, so its ten digits need a count that does not
  // simply flip the sign.
  EXPECT_EQ(MathExtensions::GetDigits(INT_MIN), 10);
}

TEST(InfNumber, ConstructorsNormalise) {
  ExpectParts(InfNumber(500.0), 5, 2);
  // Values below one stay at exponent 0 and do not move to a negative exponent.
  ExpectParts(InfNumber(0.25), 0.25, 0);
  ExpectParts(InfNumber(-1234.0), -1.234, 3);
  ExpectParts(InfNumber(), 0, 0);
  ExpectParts(InfNumber::Zero(), 0, 0);
  // 1500 times 10^3 is 1.5 times 10^6: three places move from the mantissa to the exponent.
  ExpectParts(InfNumber(3, 1500), 1.5, 6);
  ExpectParts(InfNumber(-2, 500), 5, 0);                      // a negative exponent is folded in
  ExpectParts(InfNumber(2, 0.05), 5, 0);                      // a small mantissa borrows from the exponent
  ExpectParts(InfNumber(7, 0), 0, 0);                         // zero drops its exponent
  ExpectParts(InfNumber(0, 9.9999999999), 0.99999999999, 1);  // rounds to 10 at nine decimals
  ExpectParts(InfNumber(InfNumber(12.0)), 1.2, 1);
}

TEST(InfNumber, FromSavedKeepsTheFieldsAsStored) {
  // 25 would normally be stored as 2.5 with exponent 5. FromSaved leaves it alone, and the text
  // still comes out right, since 25 times 10^4 is 250 thousand.
  const InfNumber saved = InfNumber::FromSaved(4, 25);
  EXPECT_EQ(saved.SavedExponent(), 4);
  EXPECT_EQ(saved.SavedPrecision(), 25);
  EXPECT_EQ(saved.ToString(), "250K");
}

TEST(InfNumber, AdditionIgnoresOperandsMoreThanTenDecadesSmaller) {
  // The exponents are 20 and 0, too far apart, so the smaller operand is dropped whichever side it
  // stands on.
  ExpectParts(InfNumber(1e20) + InfNumber(5.0), 1, 20);
  ExpectParts(InfNumber(5.0) + InfNumber(1e20), 1, 20);
  ExpectParts(InfNumber(1e10) + InfNumber(5.0), 1.0000000005, 10);  // all eleven digits
  // Dropping the left operand must still leave the right one negated.
  ExpectParts(InfNumber(5.0) - InfNumber(1e20), -1, 20);
  ExpectParts(InfNumber(1e20) - InfNumber(5.0), 1, 20);
  ExpectParts(InfNumber(1500.0) - InfNumber(500.0), 1, 3);
  ExpectParts(InfNumber(500.0) - InfNumber(1500.0), -1, 3);
}

TEST(InfNumber, PlainOperands) {
  ExpectParts(InfNumber(500.0) + 25.0, 5.25, 2);
  ExpectParts(InfNumber(500.0) + 0.5f, 5.005, 2);
  ExpectParts(InfNumber(500.0) - 1000, -5, 2);
  ExpectParts(InfNumber(1e11) + 5.0, 1, 11);  // above ten decades a plain value is ignored
  // 500 less 1000 is -500, and taking away -600 brings it to 100.
  InfNumber balance(500.0);
  balance += -1000;
  ExpectParts(balance, -5, 2);
  balance -= InfNumber(-600.0);
  ExpectParts(balance, 1, 2);
  ExpectParts(-InfNumber(250.0), -2.5, 2);
  ExpectParts(InfNumber(300.0) * InfNumber(2000.0), 6, 5);
  ExpectParts(InfNumber(300.0) * 0.5, 1.5, 2);
  // The result stays at 0.15 with exponent 0, like other values below one.
  ExpectParts(InfNumber(300.0) / InfNumber(2000.0), 0.15, 0);
  ExpectParts(InfNumber(300.0) / 4.0f, 7.5, 1);
}

TEST(InfNumber, ResultsBelowTheSmallLimitCountAsZero) {
  // 100.000001 - 100: the difference needs an exponent of -6, which counts as zero.
  ExpectParts(InfNumber(2, 1.00000001) - InfNumber(100.0), 0, 0);
  // 100.0001 - 100 needs -4 and is kept, raised to exponent 0.
  const InfNumber kept = InfNumber(2, 1.000001) - InfNumber(100.0);
  EXPECT_NEAR(kept.SavedPrecision(), 1e-4, 1e-9);
  EXPECT_EQ(kept.SavedExponent(), 0);
  // 5 times 10^-3 is kept and rewritten as 0.005 with exponent 0, whereas 5 times 10^-6 below
  // becomes zero.
  InfNumber small = InfNumber::FromSaved(-3, 5);
  ExpectParts(InfNumber::SmallNumberTest(small), 0.005, 0);
  InfNumber tiny = InfNumber::FromSaved(-6, 5);
  ExpectParts(InfNumber::SmallNumberTest(tiny), 0, 0);
}

TEST(InfNumber, ComparisonBySignExponentAndSinglePrecisionMantissa) {
  // The mantissas 5.0000001 and 5.0000002 become the same float, so the two numbers compare as
  // equal.
  EXPECT_EQ(InfNumber::Comparison(InfNumber(5000000.1), InfNumber(5000000.2)), 0);
  EXPECT_EQ(InfNumber::Comparison(InfNumber(1.0), InfNumber(2.0)), -1);
  EXPECT_EQ(InfNumber::Comparison(InfNumber(1e10), InfNumber(9e9)), 1);
  EXPECT_EQ(InfNumber::Comparison(InfNumber(5.0), InfNumber(-5.0)), 1);
  EXPECT_EQ(InfNumber::Comparison(InfNumber(-5.0), InfNumber(0.0)), -1);
  // Among negatives the larger exponent means the smaller number, so the order is reversed: -5 is
  // above -50.
  EXPECT_EQ(InfNumber::Comparison(InfNumber(-5.0), InfNumber(-50.0)), 1);
  EXPECT_EQ(InfNumber::Comparison(InfNumber(-5.0), InfNumber(-6.0)), 1);
  EXPECT_EQ(InfNumber::Comparison(InfNumber(-6.0), InfNumber(-6.0)), 0);

  // Against plain ints and floats the mantissas compare as doubles.
  EXPECT_EQ(InfNumber(5000000.1).CompareTo(5000000), 1);
  EXPECT_EQ(InfNumber(-20.0).CompareTo(-3), -1);
  EXPECT_EQ(InfNumber(-2.0).CompareTo(-30.0f), 1);
  EXPECT_EQ(InfNumber(7.0).CompareTo(7), 0);
}

TEST(InfNumber, CompareToWithValuesOfAnyKind) {
  const InfNumber five(5.0);
  // An empty value sorts below any number and equals none.
  EXPECT_EQ(five.CompareTo(std::any()), 1);
  EXPECT_EQ(five.CompareTo(std::any(InfNumber(6.0))), -1);
  EXPECT_EQ(five.CompareTo(std::any(4)), 1);
  EXPECT_EQ(five.CompareTo(std::any(5.0f)), 0);
  // A type that is not a number is refused with an exception, even when its text would read as
  // one.
  EXPECT_THROW(five.CompareTo(std::any(std::string("5"))), std::logic_error);
  EXPECT_TRUE(five.Equals(std::any(5)));
  EXPECT_FALSE(five.Equals(std::any()));
  // Equal numbers need equal hashes to work as keys in a hashed container.
  EXPECT_EQ(five.GetHashCode(), InfNumber(5.0).GetHashCode());
}

TEST(InfNumber, Operators) {
  const InfNumber a(500.0);
  // Plain numbers are tried on both sides of the operator, and the last two lines show that a
  // larger exponent puts a negative number lower.
  EXPECT_TRUE(a > 499);
  EXPECT_TRUE(a >= 500);
  EXPECT_TRUE(a <= 500.0f);
  EXPECT_TRUE(a < 501.5f);
  EXPECT_TRUE(600 > a);
  EXPECT_TRUE(400.0f < a);
  EXPECT_FALSE(500 < a);
  EXPECT_TRUE(a == InfNumber(500.0));
  EXPECT_TRUE(a != InfNumber(501.0));
  EXPECT_TRUE(a == 500);
  EXPECT_TRUE(a != 499.0f);
  EXPECT_TRUE(InfNumber(1e30) > InfNumber(1e29));
  EXPECT_TRUE(InfNumber(-1e30) < InfNumber(-1e29));
}

TEST(InfNumber, LetterText) {
  // After T, each letter step covers three decades, from "a" at exponent 15: "z" is 15 + 25 * 3 =
  // 90 and "aa" is 93. Two letters count on in base 26, so "zz" is 93 + 675 * 3 = 2118 and "aaa"
  // starts at 2121. The suffix is chosen before rounding, which is why 999999 prints as "1000K"
  // and not "1M".
  const std::vector<std::pair<InfNumber, std::string>> cases = {
      {InfNumber(), "0"},
      {InfNumber(999.0), "999"},
      {InfNumber(1000.0), "1K"},
      {InfNumber(999999.0), "1000K"},
      {InfNumber(500.0), "500"},
      {InfNumber(1500.0), "1.5K"},
      {InfNumber(12340.0), "12.34K"},
      {InfNumber(1005.0), "1.01K"},  // halves round away from zero
      {InfNumber(2.5e7), "25M"},
      {InfNumber(0.5), ".5"},
      {InfNumber(-1500.0), "-1.5K"},
      {InfNumber(1e9), "1B"},
      {InfNumber(4.2e13), "42T"},
      {InfNumber(15, 1), "1a"},
      {InfNumber(90, 1), "1z"},
      {InfNumber(93, 1), "1aa"},
      {InfNumber(168, 1), "1az"},
      {InfNumber(171, 1), "1ba"},
      {InfNumber(2121, 1), "1aaa"},
      // Past "az", two letters go on to "zz" before three letters start.
      {InfNumber(2043, 1), "1za"},
      {InfNumber(2118, 1), "1zz"},
      // A mantissa that rounds away at two decimals still prints a number.
      {InfNumber(0.001), "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text) << text;
}

TEST(InfNumber, ScientificAndEngineeringText) {
  {
    // Each guard has its own block, so LETTER is back before the next representation is set.
    Representation scientific(InfNumber::NumberRepresentation::SCIENTIFIC);
    EXPECT_EQ(InfNumber(500.0).ToString(), "500");
    EXPECT_EQ(InfNumber(0.5).ToString(), "0.5");
    // The mantissa 1.2345 is cut to two decimals in front of the exponent; the small values above
    // print without one.
    EXPECT_EQ(InfNumber(12345.0).ToString(), "1.23E4");
  }
  {
    Representation engineering(InfNumber::NumberRepresentation::ENGINEERING);
    EXPECT_EQ(InfNumber(12.34).ToString(), "12.3");
    // The mantissa is shown a hundred times larger and the exponent two lower: 1.2345E4 becomes
    // 123.45E2, rounded to one decimal.
    EXPECT_EQ(InfNumber(12345.0).ToString(), "123.5E2");
  }
  // A value outside the enumeration gives the text "Error", not an exception.
  Representation unknown(static_cast<InfNumber::NumberRepresentation>(7));
  EXPECT_EQ(InfNumber(1.0).ToString(), "Error");
}

TEST(InfNumber, RestorePinsAnOverflowedMantissa) {
  ErrorLog log;
  // DBL_MAX is about 1.797 times 10^308, so the pinned number is the largest double split into
  // mantissa and exponent.
  ExpectParts(InfNumber(0, INFINITY), DBL_MAX / 1e308, 308);
  // Stops the test if no line was logged, since the next check reads the first one.
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_EQ(log.Lines[0], "PrecisionValueError-1- for InfNumberC:\nInfinity");
  ExpectParts(InfNumber(0, -INFINITY), -DBL_MAX / 1e308, 308);
  // NaN has no size to pin, so it becomes zero.
  ExpectParts(InfNumber(0, NAN), 0, 0);
  // Dividing by zero gives an infinite mantissa, which is pinned like one passed in directly.
  ExpectParts(InfNumber(5.0) / InfNumber(), DBL_MAX / 1e308, 308);
  // Each of the four constructions above logs one line.
  EXPECT_EQ(log.Lines.size(), 4u);
}

TEST(InfNumber, Functions) {
  ExpectParts(InfNumber::Max(InfNumber(3.0), InfNumber(4.0)), 4, 0);
  ExpectParts(InfNumber::Min(InfNumber(3.0), InfNumber(4.0)), 3, 0);
  // The root of 100 is 10, stored as 1 with exponent 1.
  ExpectParts(InfNumber::Pow(InfNumber(100.0), 0.5f), 1, 1);
  ExpectParts(InfNumber::Pow(InfNumber(20.0), 3), 8, 3);
  ExpectParts(InfNumber::Pow(2.0f, 10.0f), 1.024, 3);
  ExpectParts(InfNumber::Log(InfNumber(1e6), 10.0f), 6, 0);
  ExpectParts(InfNumber::Log(InfNumber(8.0), 2.0f), 3, 0);
  const std::vector<InfNumber> values = {InfNumber(1.0), InfNumber(2000.0), InfNumber(3e6)};
  // 1 + 2000 + 3000000 is 3002001, so operands six decades apart still add exactly.
  ExpectParts(InfNumber::Sum(values), 3.002001, 6);
  EXPECT_FLOAT_EQ(InfNumber::GetRatio(InfNumber(1000.0), InfNumber(8.0)), 125.0f);
  EXPECT_FLOAT_EQ(InfNumber::GetRatio(InfNumber(8.0), InfNumber(1000.0)), 0.008f);
  EXPECT_TRUE(InfNumber().EqualZero());
  EXPECT_FALSE(InfNumber(0.2).EqualZero());
  // Zero counts as positive.
  EXPECT_TRUE(InfNumber().IsPositive());
  EXPECT_TRUE(InfNumber(-1.0).IsNegative());
  EXPECT_FLOAT_EQ(InfNumber(1234.0).GetPrecision(), 1.234f);
  EXPECT_FLOAT_EQ(InfNumber(1234.0).GetExponent(), 3.0f);
}

TEST(InfNumber, Failures) {
  EXPECT_THROW(
      {
        try {
          // The inner handler checks the message and rethrows, so the outer check still sees the
          // exception type.
          InfNumber::Log(InfNumber(), 10.0f);
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "Zero infnumber Log error");
          throw;
        }
      },
      std::runtime_error);
  // No logarithm exists to base 0 or base 1, and both are refused with the same message.
  for (const float base : {0.0f, 1.0f}) {
    try {
      InfNumber::Log(InfNumber(5.0), base);
      // Reached only when the call did not throw, and it names the base that got through.
      ADD_FAILURE() << base;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Zero or One Log error");
    }
  }
  try {
    // 3e9 is above the largest int, 2147483647.
    InfNumber::ToInt(InfNumber(3e9));
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "ToInt value is bigger than max int");
  }
  try {
    // 10^39 is above the largest float, about 3.4 times 10^38.
    InfNumber::ToFloat(InfNumber(39, 1));
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "ToFloat value is bigger than max float");
  }
  // The fraction is cut off, not rounded.
  EXPECT_EQ(InfNumber::ToInt(InfNumber(1234.9)), 1234);
  // The two ends of the range differ: too large a value throws, while too small a value is clamped
  // here and becomes minus infinity as a float.
  EXPECT_EQ(InfNumber::ToInt(InfNumber(-3e9)), INT_MIN);  // below the range: the smallest int
  EXPECT_FLOAT_EQ(InfNumber::ToFloat(InfNumber(2.5e7)), 2.5e7f);
  EXPECT_EQ(InfNumber::ToFloat(InfNumber(39, -1)), -INFINITY);
}

TEST(InfNumber, RandomDrawsExponentThenMantissa) {
  // Two calls with two draws each use up the script. 1.125 is exact in binary, so it is a true
  // half at two decimals and shows the rounding to even.
  std::deque<float> script = {2.7f, 1.125f, 2.7f, 1.125f};
  std::vector<std::pair<float, float>> asked;
  const InfNumber::RandomRange range = [&](float min, float max) {
    asked.emplace_back(min, max);
    const float value = script.front();
    script.pop_front();
    return value;
  };
  const InfNumber low(2, 1);
  const InfNumber high(4, 9);
  const InfNumber drawn = InfNumber::Random(low, high, range);
  // The first draw spans the two exponents and the second the two mantissas, whatever size the
  // resulting numbers have.
  EXPECT_EQ(asked, (std::vector<std::pair<float, float>>{{2, 4}, {1, 9}}));
  // The drawn exponent is stored with its fraction and is not normalised; the tolerance allows for
  // 2.7 having been a float.
  EXPECT_NEAR(drawn.SavedExponent(), 2.7, 1e-6);
  EXPECT_NEAR(drawn.SavedPrecision(), 1.125, 1e-7);
  // Rounded to two decimals (the exponent's integer part), halves to even.
  EXPECT_NEAR(InfNumber::RandomInt(low, high, range).SavedPrecision(), 1.12, 1e-12);

  // Without a range function the engine's own random source is used, so only the bounds can be
  // checked.
  const InfNumber fromEngine = InfNumber::Random(low, high);
  EXPECT_GE(fromEngine.SavedExponent(), 2);
  EXPECT_LE(fromEngine.SavedExponent(), 4);
}

TEST(InfNumber, SetPrecIntRoundsToTheExponentsDecimals) {
  // At exponent 1 the mantissa keeps one decimal, which makes the value whole: 22.5 becomes 22,
  // since halves go to the even digit.
  InfNumber number = InfNumber::FromSaved(1, 2.25);
  // The number is changed in place, and the same object is returned.
  EXPECT_EQ(&InfNumber::SetPrecInt(number), &number);
  EXPECT_DOUBLE_EQ(number.SavedPrecision(), 2.2);
  InfNumber huge = InfNumber::FromSaved(40, 1.23456789);
  EXPECT_DOUBLE_EQ(InfNumber::SetPrecInt(huge).SavedPrecision(), 1.23456789);  // more decimals than a double shows
}

}  // namespace

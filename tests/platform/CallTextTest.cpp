/*
 * Checks how call arguments are turned into log text: first the formatting helpers against a table
 * of exact strings, then a whole SetCustomKey call for each of four argument types.
 */
#include <gtest/gtest.h>

#include "platform/core/CallText.h"
#include "platform/crashreport/CrashReportCalls.h"

namespace {

using namespace Platform;

TEST(CallText, ValuesKeepTheirTypeAndStayOnOneLine) {
  struct Case {
    std::string got, want;
  };
  // The text shows the type: 1000LL gives 1000, while 1000.0 gives 1000.0. 0.1f must be formatted
  // as a float, since widening it to double would show extra digits. A time gets a fraction when
  // it has one: 250'000 microseconds past the second gives .250000.
  const Case cases[] = {
      {CallText::Quote("plain"), "\"plain\""},
      {CallText::Quote("two\nlines \"quoted\" back\\slash"), "\"two\\nlines \\\"quoted\\\" back\\\\slash\""},
      {CallText::Quote("bad \xff byte"), "\"bad \xEF\xBF\xBD byte\""},  // replaced, not thrown
      {CallText::Number(1000LL), "1000"},
      {CallText::Number(1000.0), "1000.0"},
      {CallText::Number(0.1), "0.1"},
      {CallText::Number(0.1f), "0.1"},
      {CallText::Number(-1.0f), "-1.0"},
      {CallText::Number(1.7976931348623157e308), "1.7976931348623157e+308"},
      {CallText::Bool(true), "true"},
      {CallText::Time(Engine::UtcTime(std::chrono::seconds(1'800'000'000))), "2027-01-15T08:00:00Z"},
      {CallText::Time(Engine::UtcTime(std::chrono::microseconds(1'800'000'000'250'000))),
       "2027-01-15T08:00:00.250000Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// A text literal must stay a text: a plain overload set would turn it into the bool "true".
TEST(CallText, ACustomKeyGivenATextLiteralIsAText) {
  EXPECT_EQ(CrashReportCalls::SetCustomKey("State", "Menu").Text(), "SetCustomKey \"State\" \"Menu\"");
  EXPECT_EQ(CrashReportCalls::SetCustomKey("Level", 3).Text(), "SetCustomKey \"Level\" 3");
  EXPECT_EQ(CrashReportCalls::SetCustomKey("Ratio", 0.5f).Text(), "SetCustomKey \"Ratio\" 0.5");
  EXPECT_EQ(CrashReportCalls::SetCustomKey("On", true).Text(), "SetCustomKey \"On\" true");
}

}  // namespace

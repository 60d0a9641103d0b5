/*
 * Checks SerializationHandler in both directions: an optional pipeline function rewrites the text
 * before it is parsed, or after it is written. Input that cannot be read gives an empty result and
 * a logged error, not an exception.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Utilities/Localization/SerializationHandler.h"
#include "tests/support/LogCapture.h"

namespace MF {
namespace {

TEST(SerializationHandler, AppliesThePipelineAndReportsFailuresAsNothing) {
  MF::Test::LogCapture logs;
  using Map = std::map<std::string, int>;
  // Turns "X", which is not JSON, into a readable object, so the parse succeeds only if the
  // pipeline runs first.
  const auto swap = [](const std::string& s) { return s == "X" ? std::string(R"({"a": 1})") : s; };
  EXPECT_EQ(SerializationHandler::DeserializeObject<Map>("X", swap), (Map{{"a", 1}}));
  EXPECT_EQ(SerializationHandler::DeserializeObject<Map>(R"({"b": 2})"), (Map{{"b", 2}}));

  EXPECT_FALSE(SerializationHandler::DeserializeObject<Map>("{not json").has_value());
  EXPECT_FALSE(SerializationHandler::DeserializeObject<Map>(R"({"a": "text"})").has_value());
  // One error for the malformed text and one for the value of the wrong type; the two successful
  // reads logged none.
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 2u);

  // Appends a mark that must land after the finished JSON.
  const auto upper = [](const std::string& s) { return s + "!"; };
  EXPECT_EQ(SerializationHandler::SerializeObject(Map{{"a", 1}}, upper), std::string(R"({"a":1}!)"));
}

}  // namespace
}  // namespace MF

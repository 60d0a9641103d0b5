/*
 * Checks how analytics keys are put together from a JSON settings file and environment variables,
 * and what missing, mistyped or malformed input gives. A test with its own file first creates a
 * TestWorld, then points the content path into that world's data folder, and only then calls Load,
 * which reads the file anew each time.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "platform/services/PlatformSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using Platform::PlatformSettings;

// Sets an environment variable for the test's length.
class ScopedEnv {
 public:
  // The last argument lets setenv replace a value that is already set. Only the pointer is kept,
  // so the name must outlive this object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : _name(name) { ::setenv(name, value, 1); }
  ~ScopedEnv() { ::unsetenv(_name); }

 private:
  const char* _name;
};

// A content folder of the test's own with the given settings file text.
void UseContentWith(MF::Test::TestWorld& tw, const std::string& text) {
  // Starting from the current settings keeps the data path that TestWorld configured; only the
  // content path changes.
  auto settings = Engine::Application::Settings();
  settings.contentPath = tw.dataDir() + "/content";
  std::filesystem::create_directories(settings.contentPath + "/Config");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // Load opens the file.
  std::ofstream(settings.contentPath + "/Config/platform.json") << text;
  Engine::Application::Configure(settings);
}

TEST(PlatformSettings, TheShippedFileHoldsNoKeys) {
  auto text = [] {
    std::ifstream in(std::string(MF_SOURCE_DIR) + "/content/Config/platform.json");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  // A file that could not be opened would also give empty text, and the checks for absent keys
  // would then prove nothing.
  ASSERT_FALSE(text.empty());
  auto settings = PlatformSettings::FromJsonText(text, "platform.json");
  EXPECT_FALSE(settings.gameAnalytics.IsSet());
  EXPECT_TRUE(settings.gameAnalytics.gameKey.empty());
  EXPECT_TRUE(settings.mobileAnalyticsApiKey.empty());
}

TEST(PlatformSettings, TheFileGivesTheKeysAndTheEnvironmentOverridesThem) {
  MF::Test::TestWorld tw;
  UseContentWith(tw, R"({"gameAnalytics": {"gameKey": "file-game", "secretKey": "file-secret"},
                         "mobileAnalytics": {"apiKey": "file-api"}})");
  auto fromFile = PlatformSettings::Load();
  EXPECT_EQ(fromFile.gameAnalytics.gameKey, "file-game");
  EXPECT_EQ(fromFile.gameAnalytics.secretKey, "file-secret");
  EXPECT_EQ(fromFile.mobileAnalyticsApiKey, "file-api");

  ScopedEnv game("MF_GAMEANALYTICS_GAME_KEY", "env-game");
  ScopedEnv empty("MF_MOBILEANALYTICS_API_KEY", "");  // empty: the file's value stays
  auto withEnv = PlatformSettings::Load();
  EXPECT_EQ(withEnv.gameAnalytics.gameKey, "env-game");
  EXPECT_EQ(withEnv.gameAnalytics.secretKey, "file-secret");
  EXPECT_EQ(withEnv.mobileAnalyticsApiKey, "file-api");
}

TEST(PlatformSettings, ABrokenFileGivesNoKeysAndAWarningThatQuotesNone) {
  MF::Test::TestWorld tw;
  // The comma between the two members is missing, so parsing breaks right after the key's value,
  // where a parser's own error message could quote it.
  UseContentWith(tw, R"({"gameAnalytics": {"gameKey": "leaky-key-123" "secretKey": 5}})");
  auto settings = PlatformSettings::Load();
  EXPECT_FALSE(settings.gameAnalytics.IsSet());
  EXPECT_TRUE(tw.logs().Contains("Platform settings are not valid JSON", Engine::LogType::Warning));
  EXPECT_FALSE(tw.logs().Contains("leaky-key-123"));

  // Values of the wrong type are missing keys, not failures.
  UseContentWith(tw, R"({"gameAnalytics": {"gameKey": 12, "secretKey": "s"}, "mobileAnalytics": []})");
  auto wrongTypes = PlatformSettings::Load();
  EXPECT_EQ(wrongTypes.gameAnalytics.gameKey, "");
  EXPECT_EQ(wrongTypes.gameAnalytics.secretKey, "s");
  EXPECT_EQ(wrongTypes.mobileAnalyticsApiKey, "");
}

}  // namespace

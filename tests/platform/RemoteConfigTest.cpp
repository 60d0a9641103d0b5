/*
 * Checks how remote configuration values are read, stored and replaced, first on a single value
 * and the store, then through two implementations of the same fetch and activate calls. Values
 * take one path: defaults are set, a fetch brings newer values that wait, and activation puts them
 * in force. The fake holds its answers until the test releases them, while the local one is
 * awaited through futures and takes its values from a JSON file in the data folder. A TestWorld
 * must exist before that file is written, because it supplies the folder and captures the
 * warnings.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/remoteconfig/FakeRemoteConfig.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/remoteconfig/RemoteConfigStore.h"
#include "platform/remoteconfig/RemoteValuesFile.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Platform;

// Mixes bool, string, double and integer defaults; the store hands them all back as text, such as
// "2.5" for 2.5. The order is deliberately unsorted to the reader's eye: the fake's history
// repeats it, while the store lists its keys sorted.
const std::vector<RemoteDefault> kDefaults = {{"animation_wait", false}, {"hint", true}, {"map", false},
                                              {"all_levels", "[]"},      {"rate", 2.5},  {"limit", 3}};

TEST(RemoteValue, ReadingsAcceptTheirFormsAndRefuseTheRest) {
  struct Case {
    std::string text;
    std::optional<bool> b;
    std::optional<long> l;
    std::optional<double> d;
  };
  // The whole text has to fit a form: "12x" gives no number rather than 12, and "2.5" is a double
  // but no long. "1" and "0" read as all three types, while "-7" is a number but no bool.
  const Case cases[] = {
      {"true", true, std::nullopt, std::nullopt},
      {"FALSE", false, std::nullopt, std::nullopt},
      {"1", true, 1, 1.0},
      {"0", false, 0, 0.0},
      {"yes", true, std::nullopt, std::nullopt},
      {"off", false, std::nullopt, std::nullopt},
      {"", false, std::nullopt, std::nullopt},
      {"maybe", std::nullopt, std::nullopt, std::nullopt},
      {"12x", std::nullopt, std::nullopt, std::nullopt},
      {"-7", std::nullopt, -7, -7.0},
      {"2.5", std::nullopt, std::nullopt, 2.5},
  };
  for (const auto& c : cases) {
    RemoteValue v(c.text, ValueSource::Remote);
    EXPECT_EQ(v.AsBool(), c.b) << c.text;
    EXPECT_EQ(v.AsLong(), c.l) << c.text;
    EXPECT_EQ(v.AsDouble(), c.d) << c.text;
  }
  RemoteValue none;  // a key without any value reads as the type's zero
  EXPECT_EQ(none.Source(), ValueSource::Static);
  EXPECT_EQ(none.AsBool(), false);
  EXPECT_EQ(none.AsLong(), 0L);
  EXPECT_EQ(none.AsString(), "");
}

TEST(RemoteConfigStore, FetchedValuesWaitForActivationAndAFailedFetchChangesNoValue) {
  RemoteConfigStore store;
  store.SetDefaults(kDefaults);
  EXPECT_EQ(store.Value("hint"), RemoteValue("true", ValueSource::Default));
  EXPECT_EQ(store.Value("rate").AsString(), "2.5");
  EXPECT_EQ(store.Value("limit").AsLong(), 3L);
  EXPECT_EQ(store.Info().lastStatus, FetchStatus::Pending);

  const Engine::UtcTime t(std::chrono::seconds(1'800'000'000));
  // "hexlings_level" has no default, so it exists only through this fetch and must still turn up
  // among all the keys below.
  store.CompleteFetch(FetchStatus::Success, {{"hint", "false"}, {"hexlings_level", "true"}}, t);
  EXPECT_EQ(store.Value("hint").AsBool(), true);  // not active yet
  EXPECT_TRUE(store.Activate());
  EXPECT_FALSE(store.Activate());  // nothing new waits
  EXPECT_EQ(store.Value("hint"), RemoteValue("false", ValueSource::Remote));
  EXPECT_EQ(store.Info(), (FetchInfo{FetchStatus::Success, t}));

  // The failed fetch carries a value and a later time to show that both are dropped: nothing waits
  // for activation, and Info changes its status but keeps t, the time of the successful fetch.
  store.CompleteFetch(FetchStatus::Failure, {{"hint", "true"}}, t + std::chrono::hours(1));
  EXPECT_FALSE(store.Activate());
  EXPECT_EQ(store.Value("hint").AsBool(), false);
  EXPECT_EQ(store.Info(), (FetchInfo{FetchStatus::Failure, t}));

  std::vector<std::string> keys;
  // The listing joins both sources in sorted order: the six defaults plus the one key that came by
  // fetch.
  for (const auto& [key, value] : store.All()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"all_levels", "animation_wait", "hexlings_level", "hint", "limit", "map",
                                            "rate"}));
}

TEST(FakeRemoteConfig, ValuesChangeOnlyWhenTheTestAnswers) {
  FakeRemoteConfig config;
  config.SetRemoteValues({{"map", "true"}});
  std::vector<std::string> answers;
  config.SetDefaults(kDefaults, [&] { answers.push_back("defaults"); });
  config.Fetch(std::chrono::seconds(0), [&](FetchStatus s) { answers.push_back(std::string("fetch ") + ToString(s)); });
  EXPECT_EQ(config.GetValue("map").AsBool(), false);  // the default holds at once

  config.Answers().Answer();
  // Asking for activation changes nothing by itself; "map" turns true only once the answer is
  // given below.
  config.ActivateFetched([&](bool activated) { answers.push_back(activated ? "activated" : "nothing"); });
  EXPECT_EQ(config.GetValue("map").AsBool(), false);
  // The value and the list are read right after this call, so the worker's answer has to be
  // finished when it returns.
  config.Answers().AnswerOnWorker("ActivateFetched");
  EXPECT_EQ(config.GetValue("map").AsBool(), true);
  EXPECT_EQ(answers, (std::vector<std::string>{"defaults", "fetch Success", "activated"}));
  EXPECT_EQ(config.History().Texts()[0],
            "SetDefaults animation_wait=false hint=true map=false all_levels=\"[]\" rate=2.5 limit=3");
  EXPECT_EQ(config.History().Texts()[1], "Fetch cacheExpiration=0s");

  config.SetFetchStatus(FetchStatus::Failure);
  // The new "false" must stay out of sight because the fetch fails, which leaves "map" at the
  // "true" activated earlier.
  config.SetRemoteValues({{"map", "false"}});
  config.Fetch(std::chrono::seconds(0), [&](FetchStatus s) { answers.push_back(std::string("fetch ") + ToString(s)); });
  config.Answers().Answer();
  EXPECT_EQ(answers.back(), "fetch Failure");
  EXPECT_EQ(config.Info().lastStatus, FetchStatus::Failure);
  EXPECT_EQ(config.GetValue("map").AsBool(), true);
}

TEST(LocalRemoteConfig, FetchSucceedsWithoutRemoteValuesSoTheDefaultsStay) {
  MF::Test::TestWorld tw;
  LocalRemoteConfig config;
  config.SetDefaults(kDefaults, nullptr);
  std::promise<FetchStatus> fetched;
  config.Fetch(std::chrono::seconds(0), [&](FetchStatus s) { fetched.set_value(s); });
  // The future may be taken after the callback has already run, since the promise keeps the result
  // for it.
  auto fetchFuture = fetched.get_future();
  EXPECT_EQ(MF::Test::Await(fetchFuture), FetchStatus::Success);
  std::promise<bool> activated;
  config.ActivateFetched([&](bool a) { activated.set_value(a); });
  auto activateFuture = activated.get_future();
  // Activation reports true after a successful fetch even though no remote value came with it.
  EXPECT_TRUE(MF::Test::Await(activateFuture));

  EXPECT_EQ(config.GetValue("hint"), RemoteValue("true", ValueSource::Default));
  EXPECT_EQ(config.AllValues().size(), kDefaults.size());
  EXPECT_EQ(config.Info().lastStatus, FetchStatus::Success);
  // The log's first line is left out of the comparison. The others must match the five calls after
  // SetDefaults in order, reads included, so another GetValue above would need its own line here.
  auto lines = MF::Test::ReadLines(tw.dataDir() + "/platform/remoteconfig.log");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"Fetch cacheExpiration=0s", "ActivateFetched", "GetValue \"hint\"", "AllValues",
                                      "Info"}));
}

// Fetches and activates through the local implementation, waiting for each answer.
FetchStatus FetchAndActivate(LocalRemoteConfig& config) {
  std::promise<FetchStatus> fetched;
  config.Fetch(std::chrono::seconds(0), [&](FetchStatus s) { fetched.set_value(s); });
  auto fetchFuture = fetched.get_future();
  const FetchStatus status = MF::Test::Await(fetchFuture);
  std::promise<bool> activated;
  // Activates after a failed fetch too, so that callers can check that even then no value changes.
  config.ActivateFetched([&](bool a) { activated.set_value(a); });
  auto activateFuture = activated.get_future();
  MF::Test::Await(activateFuture);
  return status;
}

void WriteValuesFile(const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(RemoteValuesFile::Path()).parent_path());
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // fetch reads it.
  std::ofstream(RemoteValuesFile::Path(), std::ios::trunc) << text;
}

TEST(LocalRemoteConfig, TheDesignersFileGivesTheRemoteValues) {
  MF::Test::TestWorld tw;
  EXPECT_EQ(RemoteValuesFile::Path(), tw.dataDir() + "/platform/remoteconfig.json");
  WriteValuesFile(R"({"map": true, "hint": "false", "limit": 4, "all_levels": [{"moves": 3}], "gone": null})");
  LocalRemoteConfig config;
  config.SetDefaults(kDefaults, nullptr);
  EXPECT_EQ(FetchAndActivate(config), FetchStatus::Success);
  EXPECT_EQ(config.GetValue("map"), RemoteValue("true", ValueSource::Remote));
  EXPECT_EQ(config.GetValue("hint"), RemoteValue("false", ValueSource::Remote));
  EXPECT_EQ(config.GetValue("limit").AsLong(), 4L);
  // JSON values become text: the array is written out again without spaces, and 4 reads as a long.
  // A null counts as no value, so "gone", which has no default either, ends up Static.
  EXPECT_EQ(config.GetValue("all_levels").AsString(), R"([{"moves":3}])");
  EXPECT_EQ(config.GetValue("gone").Source(), ValueSource::Static);
  EXPECT_EQ(config.GetValue("animation_wait").Source(), ValueSource::Default);
}

TEST(LocalRemoteConfig, AFileThatIsNotAnObjectFailsTheFetchAndChangesNothing) {
  // The first text is cut off in the middle of a value; the second is well-formed JSON, but an
  // array instead of an object.
  for (const char* text : {"{\"map\": tru", "[1, 2]", ""}) {
    SCOPED_TRACE(text);
    // A new world for each text brings an empty folder and log, so a warning from an earlier round
    // cannot satisfy the check.
    MF::Test::TestWorld tw;
    WriteValuesFile(text);
    LocalRemoteConfig config;
    config.SetDefaults(kDefaults, nullptr);
    EXPECT_EQ(FetchAndActivate(config), FetchStatus::Failure);
    EXPECT_EQ(config.GetValue("map"), RemoteValue("false", ValueSource::Default));
    EXPECT_TRUE(
        tw.logs().Contains("Remote values file is not valid: " + RemoteValuesFile::Path(), Engine::LogType::Warning));
  }
}

// A file that would crash, stall or block the start fails the fetch at once with a warning naming
// it, and every switch keeps its value; text with control characters is taken as it stands.
TEST(LocalRemoteConfig, AnUnsafeFileFailsTheFetchAndChangesNothing) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* name;
    std::function<void(const std::string&)> plant;
    const char* warning;
  };
  // Deep nesting is tried under an unknown key and under a known one, as neither may escape the
  // check. The last two cases expect "cannot be read" instead of "is not valid". Opening a pipe
  // that has no writer normally blocks the reader, so that case would hang a plain open.
  const Case cases[] = {
      {"depth 100000", [&](const std::string&) { WriteValuesFile("{\"zzz\": " + deep + "}"); }, "is not valid: "},
      {"depth 100000 under a switch", [&](const std::string&) { WriteValuesFile("{\"map\": " + deep + "}"); },
       "is not valid: "},
      {"20 MB",
       [](const std::string& path) {
         WriteValuesFile("{\"map\": true, \"pad\": \"");
         // Growing the file fills the rest with zero bytes, so 20,000,000 bytes need no such
         // string in memory. The opening "map": true must not get through either.
         std::filesystem::resize_file(path, 20'000'000);
       },
       "cannot be read: "},
      {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "cannot be read: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MF::Test::TestWorld tw;
    // mkfifo makes only the pipe itself, so its folder has to be there before plant runs.
    std::filesystem::create_directories(std::filesystem::path(RemoteValuesFile::Path()).parent_path());
    c.plant(RemoteValuesFile::Path());
    LocalRemoteConfig config;
    config.SetDefaults(kDefaults, nullptr);
    EXPECT_EQ(FetchAndActivate(config), FetchStatus::Failure);
    EXPECT_EQ(config.GetValue("map"), RemoteValue("false", ValueSource::Default));
    EXPECT_TRUE(tw.logs().Contains(std::string("Remote values file ") + c.warning + RemoteValuesFile::Path(),
                                   Engine::LogType::Warning));
  }
  MF::Test::TestWorld tw;
  WriteValuesFile(R"({"hint": "x\ny\u001b[2J"})");
  LocalRemoteConfig config;
  config.SetDefaults(kDefaults, nullptr);
  EXPECT_EQ(FetchAndActivate(config), FetchStatus::Success);
  EXPECT_EQ(config.GetValue("hint").AsString(), "x\ny\x1b[2J");
}

}  // namespace

/*
 * Exercises preferences, file reads, address opening, cross-thread work, random numbers and text
 * formatting through their static interfaces. Apart from the formatting test, each test first
 * builds a TestWorld, which supplies a data folder for files, a log to query and Step to run a
 * frame. Asynchronous reads and posted work are checked on both sides of a Step, because they
 * finish there and not inside the call that starts them. Damaged, missing or refused input is
 * expected to give a fallback or an empty result, not an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// An ofstream does not create folders and would fail silently, so the parents are made first. The
// temporary stream closes at the end of its statement, so the text is on disk before the next
// read.
void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(PlayerPrefs, TypedValuesSurviveSaveAndReload) {
  MF::Test::TestWorld tw;
  EXPECT_EQ(PlayerPrefs::GetInt("FirstTime"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("max_level", 1), 1);
  PlayerPrefs::SetInt("FirstTime", 1);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "Zed");
  ASSERT_TRUE(PlayerPrefs::Save());
  // Reading the file again makes the expectations below test what Save wrote, not what the setters
  // left in memory.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("FirstTime"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Zed");
  // The fallback -1 differs from the plain default 0 and from 0.25 cut to an integer, so only the
  // fallback path can produce it.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1) << "a value of another type reads as absent";
  PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("FirstTime"));
}

TEST(PlayerPrefs, DamagedFileIsIgnoredWithAWarning) {
  MF::Test::TestWorld tw;
  WriteFile(PlayerPrefs::FilePath(), "{not json");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("x", 3), 3);
  EXPECT_TRUE(tw.logs().Contains("damaged", LogType::Warning));
}

TEST(Files, ResourcesAndStreamingAssetsStayInsideTheirFolders) {
  MF::Test::TestWorld tw;
  ApplicationSettings s = Application::Settings();
  s.resourcesPath = tw.dataDir() + "/res";
  s.streamingAssetsPath = tw.dataDir() + "/sa";
  Application::Configure(s);
  WriteFile(s.resourcesPath + "/Localization/en-US.json", R"({"items":{}})");
  WriteFile(s.streamingAssetsPath + "/MF/1.txt", "level one");
  // This file sits in the parent of both folders, so "../secret.txt" names a file that exists and
  // its refusal cannot be put down to a missing one.
  WriteFile(tw.dataDir() + "/secret.txt", "secret");

  // The name is given without its extension, and the lookup still finds en-US.json.
  EXPECT_EQ(Resources::LoadText("Localization/en-US"), R"({"items":{}})");
  EXPECT_FALSE(Resources::LoadText("Localization/xx-XX"));
  EXPECT_FALSE(Resources::LoadText("../secret"));
  EXPECT_FALSE(StreamingAssets::ReadNow("../secret.txt"));
  EXPECT_FALSE(StreamingAssets::ReadNow("/etc/passwd"));

  auto ok = StreamingAssets::ReadAsync("MF/1.txt");
  auto missing = StreamingAssets::ReadAsync("MF/999.txt");
  auto hostile = StreamingAssets::ReadAsync("../secret.txt");
  EXPECT_FALSE(ok->isDone) << "never completes inside the call";
  // One Step completes all three requests. isDone becomes true for failures as well, so a caller
  // has to look at Succeeded or error before using the text.
  tw.Step();
  EXPECT_TRUE(ok->Succeeded());
  EXPECT_EQ(ok->text, "level one");
  EXPECT_TRUE(missing->isDone);
  EXPECT_FALSE(missing->error.empty());
  EXPECT_TRUE(hostile->isDone);
  EXPECT_TRUE(hostile->text.empty());
}

TEST(Application, OpensOnlyWebAddresses) {
  MF::Test::TestWorld tw;
  EXPECT_TRUE(Application::OpenURL("https://example.org/privacy"));
  EXPECT_EQ(Application::LastOpenedURL(), "https://example.org/privacy");
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "https://a b", ""})
    EXPECT_FALSE(Application::OpenURL(bad)) << bad;
  // The refused addresses in the loop leave the last opened one as it was.
  EXPECT_EQ(Application::LastOpenedURL(), "https://example.org/privacy");
  EXPECT_FALSE(Application::version().empty());
  Application::SetSystemLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Turkish);
}

TEST(MainThreadDispatcher, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
  MF::Test::TestWorld tw;
  std::thread::id ranOn;
  // The inner lambda runs after the worker has ended, but its reference stays valid because ranOn
  // belongs to the test body.
  std::thread worker([&] { MainThreadDispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  // A default thread id means no thread, so the work has not run yet although the worker has
  // already been joined.
  EXPECT_EQ(ranOn, std::thread::id());
  tw.Step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Random, RangesSeedsAndScriptedValues) {
  MF::Test::TestWorld tw;
  Random::SetSource(nullptr);
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "upper bound is exclusive";
    first.push_back(v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(42);
  // The replay repeats the float and sphere calls even though their results are dropped: they draw
  // from the same sequence, and without them the integers would fall out of step with the first
  // run.
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
    Random::Range(-1.0f, 1.0f);
    Random::insideUnitSphere();
  }
  auto scripted = std::make_shared<ScriptedRandom>();
  scripted->PushInt(2);
  // In Range(0, 5) the 99 becomes 4, the largest value below the exclusive bound, while the 2
  // pushed before it passes unchanged.
  scripted->PushInt(99);
  scripted->PushFloat(0.75f);
  Random::SetSource(scripted);
  EXPECT_EQ(Random::Range(0, 5), 2);
  EXPECT_EQ(Random::Range(0, 5), 4) << "scripted values are clamped into the range";
  EXPECT_FLOAT_EQ(Random::value(), 0.75f);
}

TEST(StringFormat, NumberedHolesAndGameTextForms) {
  EXPECT_EQ(Format("Level {0} of {1}", 3, 60), "Level 3 of 60");
  EXPECT_EQ(Format("{0}: {1}", "_gameData", true), "_gameData: True");
  // Doubled braces give literal ones, and a hole with no matching argument, here {2}, stays in the
  // text.
  EXPECT_EQ(Format("{{0}} {0} {2}", 1), "{0} 1 {2}");
  EXPECT_EQ(Format("{0}", 0.5f), "0.5");
}

}  // namespace

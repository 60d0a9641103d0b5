/*
 * Checks how skeleton files become SkeletonData: what a good file yields, which files are refused,
 * and how loading by name finds and caches them. Parsing reports a bad file with a null result and
 * a logged error, so the tests look at both. The name test points the global content path at a
 * temporary folder, and the cache is cleared before and after so that no entry crosses between
 * tests.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/skeletal/SkeletonData.h"
#include "tests/engine/skeletal/SkeletalFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::SkeletonData;

TEST(SkeletonData, ReadsSkinsAnimationsAndEventsSortedByTime) {
  auto data = MF::Test::HeroData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name, "hero");
  ASSERT_EQ(data->skins.size(), 2u);
  const auto* frames = data->FindSkin("default")->FramesOf("idle");
  ASSERT_TRUE(frames);
  EXPECT_EQ(*frames, (std::vector<std::string>{"hero_idle_0", "hero_idle_1"}));
  EXPECT_EQ(*data->FindSkin("gold")->FramesOf("attack"), std::vector<std::string>{"gold_attack"});

  const auto* attack = data->FindAnimation("attack");
  ASSERT_TRUE(attack);
  EXPECT_FALSE(attack->loop);
  EXPECT_TRUE(data->FindAnimation("idle")->loop);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_EQ(attack->events[0].name, "swish");
  // The size was asserted above, so this index is valid. In time order, swish at 0.1 comes before
  // hit at 0.25.
  const auto& hit = attack->events[1];
  EXPECT_EQ(hit.name, "hit");
  EXPECT_FLOAT_EQ(hit.time, 0.25f);
  EXPECT_EQ(hit.intValue, 3);
  EXPECT_FLOAT_EQ(hit.floatValue, 1.5f);
  EXPECT_EQ(hit.stringValue, "sword");

  EXPECT_FLOAT_EQ(data->GetAnimationDuration("attack"), 0.5f);
  EXPECT_FLOAT_EQ(data->GetAnimationDuration("blink"), 0.0f);
  // An unknown name gives 0, just like blink, which exists and has no length. Only FindAnimation
  // tells the two apart.
  EXPECT_FLOAT_EQ(data->GetAnimationDuration("nope"), 0.0f);
  EXPECT_EQ(data->FindAnimation("nope"), nullptr);
}

TEST(SkeletonData, RefusesMalformedFilesWithAnError) {
  const char* cases[] = {
      "not json",
      R"([1, 2])",
      R"({"animations": []})",                                // no name
      R"({"skeleton": "s"})",                                 // no animations
      R"({"skeleton": "s", "animations": [{"name": "a"}]})",  // no duration
      R"({"skeleton": "s", "animations": [{"name": "a", "duration": -1}]})",
      R"({"skeleton": "s", "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
      R"({"skeleton": "s", "animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
      R"({"skeleton": "s", "skins": [{"name": "k", "sprites": {"a": 3}}], "animations": []})",
      R"({"skeleton": "s", "skins": [{"name": "k", "sprites": {"a": []}}], "animations": []})",
  };
  for (const char* text : cases) {
    // A fresh capture for each case, so an error logged for an earlier text cannot satisfy a later
    // one.
    MF::Test::LogCapture logs;
    EXPECT_EQ(SkeletonData::Parse(text, "case"), nullptr) << text;
    EXPECT_TRUE(logs.Contains("Skeleton data case is not valid", Engine::LogType::Error)) << text;
  }
}

TEST(SkeletonData, LoadsByNameFromTheContentFolderOnce) {
  MF::Test::TestWorld tw;
  auto content = std::filesystem::path(tw.dataDir()) / "content";
  std::filesystem::create_directories(content / "Skeletons");
  const auto saved = Engine::Application::Settings();
  auto settings = saved;
  settings.contentPath = content.string();
  Engine::Application::Configure(settings);
  // The cache goes by name, so an entry loaded from another content folder would otherwise answer
  // here.
  SkeletonData::ClearCache();
  std::ofstream(content / "Skeletons" / "slime.json")
      << R"({"skeleton": "slime", "animations": [{"name": "pop", "duration": 0.75}]})";

  auto first = SkeletonData::Load("slime");
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->GetAnimationDuration("pop"), 0.75f);
  // The same pointer shows that the second call shares the first result.
  EXPECT_EQ(SkeletonData::Load("slime"), first);

  EXPECT_EQ(SkeletonData::Load("missing"), nullptr);
  EXPECT_TRUE(tw.logs().Contains("Skeleton data not found", Engine::LogType::Error));
  // This path would lead back to the slime file that exists, so it fails because of its form and
  // not because nothing is there.
  EXPECT_EQ(SkeletonData::Load("../Skeletons/slime"), nullptr);
  EXPECT_TRUE(tw.logs().Contains("Skeleton data name refused", Engine::LogType::Error));
  SkeletonData::ClearCache();
  Engine::Application::Configure(saved);
}

}  // namespace

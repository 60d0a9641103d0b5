// Skins, setup pose, tint and the sprite drawn for each frame of an animation.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/Application.h"

#include "tests/engine/skeletal/SkeletalFixture.h"

namespace {

using MF::Test::SkeletonFixture;

// The hero's idle lasts 1 s and has two frames, so each one shows for half a second: 0.25 s gives
// frame 0, 0.75 s gives frame 1, and 1.25 s wraps to 0.25 s and frame 0 again.
TEST(SkeletonDrawing, ShowsTheSkinsFrameForTheAnimationTime) {
  SkeletonFixture<> f;
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "hero_setup");
  f.state().SetAnimation(0, "idle", true);
  f.tw.StepSeconds(0.25);
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "hero_idle_0");
  f.tw.StepSeconds(0.5);
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "hero_idle_1");
  f.tw.StepSeconds(0.5);  // 1.25 s: the second loop's first half
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "hero_idle_0");
  // A higher track draws over a lower one.
  f.state().SetAnimation(1, "attack", false);
  // The drawn sprite is chosen during a frame, so the new track needs one step to show.
  f.tw.Step(1);
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "hero_attack");
}

TEST(SkeletonDrawing, ANewSkinShowsAtOnceAfterSetupPoseAndARefresh) {
  SkeletonFixture<> f;
  f.state().SetAnimation(0, "idle", true);
  f.tw.Step(2);
  Engine::Skeleton& sk = *f.skeleton->GetSkeleton();
  ASSERT_TRUE(sk.SetSkin("gold"));
  sk.SetSlotsToSetupPose();
  // Called by hand to refresh the drawing without stepping the world, so the animation time stays
  // put and the change of sprite comes from the skin alone.
  f.skeleton->LateUpdate();
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "gold_idle_0");
  EXPECT_EQ(sk.Skin()->name, "gold");

  // An animation the skin draws nothing for keeps the setup sprite.
  f.state().SetAnimation(0, "blink", false);
  sk.SetToSetupPose();
  f.skeleton->LateUpdate();
  EXPECT_EQ(f.skeleton->DrawnSpriteName(), "gold_setup");

  // An unknown skin returns false and leaves the current one in place.
  EXPECT_FALSE(sk.SetSkin("rainbow"));
  EXPECT_TRUE(f.tw.logs().Contains("Skin not found: rainbow", Engine::LogType::Warning));
  EXPECT_EQ(sk.Skin()->name, "gold");
}

TEST(SkeletonDrawing, TintAndInitialSkinReachTheDrawing) {
  // Built by hand because the skin name must be set before Initialize, which the fixture already
  // calls in its constructor.
  MF::Test::TestWorld tw;
  auto* go = Engine::GameObject::Create("ui hero");
  auto* g = go->AddComponent<Engine::SkeletonGraphic>();
  g->skeletonData = MF::Test::HeroData();
  g->initialSkinName = "gold";
  g->Initialize(false);
  EXPECT_EQ(g->DrawnSpriteName(), "gold_setup");
  // The tint is set on the skeleton, not on the component, and reaches the drawing with the next
  // frame.
  g->GetSkeleton()->color = Engine::Color(1, 0, 0, 0.5f);
  tw.Step(1);
  EXPECT_EQ(g->DrawnColor(), Engine::Color(1, 0, 0, 0.5f));
}

TEST(SkeletonDrawing, InitializeKeepsAnExistingSetUpUnlessOverwritten) {
  SkeletonFixture<> f;
  // The address stands for the set-up: the same pointer means that running tracks and listeners
  // were kept, a different one that the state was built anew.
  Engine::AnimationState* before = f.skeleton->GetAnimationState();
  f.skeleton->Initialize(false);
  EXPECT_EQ(f.skeleton->GetAnimationState(), before);
  f.skeleton->Initialize(true);
  EXPECT_NE(f.skeleton->GetAnimationState(), nullptr);
  EXPECT_NE(f.skeleton->GetAnimationState(), before);
}

TEST(SkeletonDrawing, MissingDataWarnsUnlessQuietAndLeavesNoState) {
  MF::Test::TestWorld tw;
  auto* go = Engine::GameObject::Create("ghost");
  auto* s = go->AddComponent<Engine::SkeletonAnimation>();
  EXPECT_FALSE(s->IsValid());
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 0u);  // Awake is quiet
  // The second argument asks for quiet. The same call without it, just below, does warn.
  s->Initialize(false, true);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 0u);
  s->Initialize(false);
  EXPECT_TRUE(tw.logs().Contains("Skeleton data missing on ghost", Engine::LogType::Warning));
  EXPECT_EQ(s->GetAnimationState(), nullptr);
  tw.Step(2);  // updates without a state do nothing
}

TEST(SkeletonDrawing, LoadsItsDataByNameFromContent) {
  MF::Test::TestWorld tw;
  const auto saved = Engine::Application::Settings();
  auto settings = saved;
  const auto content = std::filesystem::path(tw.dataDir()) / "content";
  std::filesystem::create_directories(content / "Skeletons");
  std::filesystem::copy_file(MF_SOURCE_DIR "/tests/engine/skeletal/data/hero.json",
                             content / "Skeletons" / "hero.json");
  settings.contentPath = content.string();
  Engine::Application::Configure(settings);
  // An earlier load of "hero" from elsewhere would otherwise be returned, and the copy in this
  // folder would go unread.
  Engine::SkeletonData::ClearCache();

  auto* s = Engine::GameObject::Create("sample")->AddComponent<Engine::SkeletonAnimation>();
  s->skeletonDataName = "hero";
  // No data object was assigned, so Initialize has to fetch it through skeletonDataName.
  s->Initialize(false);
  ASSERT_TRUE(s->IsValid());
  EXPECT_FLOAT_EQ(s->GetAnimationState()->Data().GetAnimationDuration("attack"), 0.5f);
  // Drops the copy loaded from the temporary folder before the old settings return.
  Engine::SkeletonData::ClearCache();
  Engine::Application::Configure(saved);
}

}  // namespace

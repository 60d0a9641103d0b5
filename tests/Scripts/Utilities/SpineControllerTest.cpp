/*
 * Plays short animations through SpineController on a world or UI skeleton and checks which
 * callbacks run, when they run and what the tracks hold afterwards. Make builds the object and
 * stores its skeleton in a field that state() and Playing() read, so those two follow the object
 * made last. The tests move time with TestWorld's Step and StepSeconds, and the expected counts
 * follow from the durations and event times in BlobData.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "tests/support/TestWorld.h"

namespace {

using MF::SpineController;

// A looping idle of 0.5 s, a hit of 0.4 s with two named events, and two skins.
std::shared_ptr<const Engine::SkeletonData> BlobData() {
  // Parsed on the first call and then shared by the skeletons of later tests; the returned pointer
  // is to const, so a test cannot change it for the others.
  static auto data = Engine::SkeletonData::Parse(R"({
    "skeleton": "blob",
    "skins": [
      { "name": "default", "setup": "blob_setup", "sprites": { "idle": "blob_idle", "hit": "blob_hit" } },
      { "name": "red", "setup": "red_setup", "sprites": { "idle": "red_idle", "hit": "red_hit" } }
    ],
    "animations": [
      { "name": "idle", "duration": 0.5, "loop": true },
      { "name": "hit", "duration": 0.4, "events": [ { "name": "a", "time": 0.1 }, { "name": "b", "time": 0.2 } ] },
      { "name": "fall", "duration": 0.3 }
    ]
  })",
                                                 "blob");
  return data;
}

// A wrapper beside a world or UI skeleton, as blocks and popups carry it.
class SpineControllerTest : public ::testing::Test {
 protected:
  // The flag has to match the skeleton type: World pairs SkeletonAnimation with false, UI pairs
  // SkeletonGraphic with true. The skeleton and its data are in place before the wrapper is added.
  template <class TSkeleton>
  SpineController* Make(bool ui) {
    auto* go = Engine::GameObject::Create("blob");
    skeleton = go->AddComponent<TSkeleton>();
    skeleton->skeletonData = BlobData();
    auto* spine = go->AddComponent<SpineController>();
    spine->SetUI(ui);
    return spine;
  }
  SpineController* World() { return Make<Engine::SkeletonAnimation>(false); }
  SpineController* UI() { return Make<Engine::SkeletonGraphic>(true); }
  // Needs World() or UI() first, since the skeleton pointer starts as null.
  Engine::AnimationState& state() { return *skeleton->GetAnimationState(); }
  // An empty string stands for a track without a current entry.
  std::string Playing(int track = 0) {
    auto entry = state().GetCurrent(track);
    return entry ? entry->Animation().name : "";
  }

  MF::Test::TestWorld tw;
  Engine::SkeletonComponent* skeleton = nullptr;
};

TEST_F(SpineControllerTest, EmptyNameWarnsAndLeavesAnimationCallbacksAndTrackAlone) {
  SpineController* spine = World();
  int ends = 0;
  // After the name come the track, the start time and the loop flag, then the end callback and the
  // custom event callback.
  spine->SetAnimation("idle", 1, 0, true, [&] { ++ends; });
  tw.logs().Clear();
  spine->SetAnimation("", 0, 0, true, nullptr);
  EXPECT_TRUE(tw.logs().Contains("Animation name cannot be null or empty", Engine::LogType::Warning));
  EXPECT_EQ(Playing(1), "idle");
  EXPECT_EQ(spine->CurrentTrack(), 1);
  // 0.55 s passes the loop end at 0.5 s but not the one at 1.0 s, so a callback that survived the
  // empty name counts exactly once.
  tw.StepSeconds(0.55);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpineControllerTest, ALaterCallWithoutCallbacksDropsTheEarlierOnes) {
  SpineController* spine = World();
  int ends = 0, customs = 0;
  spine->SetAnimation(
      "hit", 0, 0, false, [&] { ++ends; }, [&] { ++customs; });
  spine->SetAnimation("hit", 0, 0, false);
  // 0.6 s outlasts the 0.4 s hit and both its events, so a callback kept from the first call would
  // have counted by now.
  tw.StepSeconds(0.6);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(customs, 0);
}

TEST_F(SpineControllerTest, LoopingAnimationCallsItsCompletionOncePerLoop) {
  SpineController* spine = UI();
  int ends = 0;
  spine->SetAnimation("idle", 0, 0, true, [&] { ++ends; });
  EXPECT_EQ(ends, 0);  // never inside the call that starts it
  // 1.6 s passes the loop ends at 0.5, 1.0 and 1.5 s.
  tw.StepSeconds(1.6);
  EXPECT_EQ(ends, 3);
}

TEST_F(SpineControllerTest, CustomCallbackRunsOnTheFirstEventOnly) {
  SpineController* spine = World();
  int customs = 0, ends = 0;
  spine->SetAnimation(
      "hit", 0, 0, false, [&] { ++ends; }, [&] { ++customs; });
  // Event "a" at 0.1 s has passed, "b" at 0.2 s has not. The next 0.4 s reach 0.55 s and pass both
  // "b" and the end, yet the custom count has to stay at 1.
  tw.StepSeconds(0.15);
  EXPECT_EQ(customs, 1);
  tw.StepSeconds(0.4);
  EXPECT_EQ(customs, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpineControllerTest, CustomCallbackSetFromInsideTheCustomCallbackIsKept) {
  SpineController* spine = World();
  int second = 0;
  spine->SetAnimation("hit", 0, 0, false, nullptr,
                      [&] { spine->SetAnimation("hit", 0, 0, false, nullptr, [&] { ++second; }); });
  // The first hit reaches event "a" near 0.1 s and restarts itself; the new hit reaches its own
  // "a" near 0.2 s. The stored callback must therefore be dropped before it is run, not after, or
  // the one set from inside it would be lost.
  tw.StepSeconds(0.35);
  EXPECT_EQ(second, 1);
}

TEST_F(SpineControllerTest, AddAnimationWithACallbackReplacesTheStoredOneWithAWarning) {
  SpineController* spine = World();
  int first = 0, second = 0;
  spine->SetAnimation("fall", 0, 0, false, [&] { ++first; });
  tw.logs().Clear();
  spine->AddAnimation("hit", 0, false, 0.3f, [&] { ++second; });
  EXPECT_TRUE(tw.logs().Contains("Previous animation end callback is replaced. This may lead to unintended results.",
                                 Engine::LogType::Warning));
  auto queued = state().GetCurrent(0)->Next();
  ASSERT_TRUE(queued);
  EXPECT_FLOAT_EQ(queued->mixDuration, 0.3f);
  // Played end to end, the 0.3 s fall and the 0.4 s hit take 0.7 s, so both have completed. One
  // stored callback serves both completions, which is why the replaced one stays at 0.
  tw.StepSeconds(0.9);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);  // the fall's completion and the hit's
}

TEST_F(SpineControllerTest, AddAnimationWithoutACallbackKeepsTheStoredOneQuietly) {
  SpineController* spine = World();
  int ends = 0;
  spine->SetAnimation("fall", 0, 0, false, [&] { ++ends; });
  tw.logs().Clear();
  spine->AddAnimation("hit");
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Warning), 0u);
  tw.StepSeconds(0.9);
  // The callback given with the fall is still stored when the hit completes, so it runs for both.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(spine->CurrentTrack(), -1);  // the finished fall was disposed when the hit began
}

TEST_F(SpineControllerTest, StartTimeBeginsPlaybackInsideTheAnimation) {
  SpineController* spine = World();
  int ends = 0;
  spine->SetAnimation("idle", 0, 0.3f, true, [&] { ++ends; });
  tw.Step();
  // One step is 1/60 s, so the time is about 0.3167 s and not 0.0167 s.
  EXPECT_NEAR(state().GetCurrent(0)->AnimationTime(), 0.3f + 1.0f / 60.0f, 1e-4f);
}

TEST_F(SpineControllerTest, ClearCurrentTrackAfterTheEntryWasDisposedDoesNothing) {
  SpineController* spine = World();
  spine->SetAnimation("idle", 2);
  EXPECT_EQ(spine->CurrentTrack(), 2);
  state().SetAnimation(2, "hit", false);  // replaced from elsewhere: the idle entry is disposed
  EXPECT_EQ(spine->CurrentTrack(), -1);
  // Track 2 now holds an animation that the wrapper did not start. With CurrentTrack at -1 the
  // call has to leave it playing.
  spine->ClearCurrentTrack();
  EXPECT_EQ(Playing(2), "hit");

  // The opposite case: the entry is still the wrapper's own, so its track is emptied.
  spine->SetAnimation("idle", 1);
  spine->ClearCurrentTrack();
  EXPECT_EQ(Playing(1), "");
  EXPECT_EQ(spine->CurrentTrack(), -1);
}

TEST_F(SpineControllerTest, SetAnimationClearsEveryTrackFirst) {
  SpineController* spine = World();
  spine->SetAnimation("idle", 1);
  // The two animations use different tracks, so replacing the entry on track 0 alone would leave
  // the idle running on track 1.
  spine->SetAnimation("hit", 0, 0, false);
  EXPECT_EQ(Playing(1), "");
  EXPECT_EQ(Playing(0), "hit");
}

TEST_F(SpineControllerTest, UnreachableStateAndUnknownNamesWarnWithoutPlaying) {
  auto* bare = Engine::GameObject::Create("bare")->AddComponent<SpineController>();
  bare->SetAnimation("idle");
  bare->AddAnimation("idle");
  bare->SetEmptyAnimation();
  EXPECT_EQ(bare->CurrentTrack(), -1);
  size_t unreachable = 0;
  // Adds 1 for a matching line and 0 for another. Counting shows that the three calls warned once
  // each, which Contains could not tell.
  for (const auto& line : tw.logs().Lines()) unreachable += line.text == "Animation state cannot be reached";
  EXPECT_EQ(unreachable, 3u);

  SpineController* spine = World();
  int ends = 0;
  spine->SetAnimation("idle", 0, 0, true, [&] { ++ends; });
  // An unknown name still ends what was playing: the idle is gone from CurrentTrack afterwards.
  spine->SetAnimation("no_such", 0, 0, false, nullptr);
  EXPECT_EQ(spine->CurrentTrack(), -1);
  EXPECT_FLOAT_EQ(spine->GetAnimationDuration("no_such"), 0.0f);
  EXPECT_TRUE(tw.logs().Contains("no_such", Engine::LogType::Warning));
  EXPECT_FLOAT_EQ(spine->GetAnimationDuration("hit"), 0.4f);
}

TEST_F(SpineControllerTest, DebugNamesTheAnimation) {
  SpineController* spine = World();
  // The last argument turns on the debug line, which is logged as a warning.
  spine->SetAnimation("hit", 0, 0, false, nullptr, nullptr, true);
  EXPECT_TRUE(tw.logs().Contains("animationName: hit", Engine::LogType::Warning));
}

TEST_F(SpineControllerTest, SetEmptyAnimationFadesTheTrackOut) {
  SpineController* spine = World();
  spine->SetAnimation("idle");
  spine->SetEmptyAnimation(0, 0.2f, 0.1f);
  // The empty animation is queued behind the idle instead of replacing it at once, so it is found
  // through Next().
  auto queued = state().GetCurrent(0)->Next();
  ASSERT_TRUE(queued);
  EXPECT_TRUE(queued->IsEmptyAnimation());
  tw.StepSeconds(0.5);
  EXPECT_EQ(Playing(0), "");
}

TEST_F(SpineControllerTest, SkinShowsInTheSameFrame) {
  SpineController* spine = World();
  spine->SetAnimation("idle");
  tw.Step();
  EXPECT_EQ(skeleton->DrawnSpriteName(), "blob_idle");
  spine->SetSkin("red");
  // No step lies between SetSkin and this check, so the new sprite may not wait for the next
  // frame's update.
  EXPECT_EQ(skeleton->DrawnSpriteName(), "red_idle");
}

TEST_F(SpineControllerTest, ColourAndTimeScaleReachTheDrivenSkeleton) {
  SpineController* spine = UI();
  spine->SetColor({1, 0, 0, 0.5f});
  EXPECT_EQ(spine->GetColor(), Engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(skeleton->GetSkeleton()->color, Engine::Color(1, 0, 0, 0.5f));
  spine->SetTimeScale(2);
  EXPECT_FLOAT_EQ(skeleton->timeScale, 2.0f);
  int ends = 0;
  spine->SetAnimation("hit", 0, 0, false, [&] { ++ends; });
  // At time scale 2 the 0.4 s hit takes 0.2 s, so 0.25 s is enough; at scale 1 it would still be
  // playing. The scale set earlier must survive SetAnimation.
  tw.StepSeconds(0.25);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpineControllerTest, SpriteOrderChangesOnlyWorldSkeletons) {
  SpineController* ui = UI();
  tw.logs().Clear();
  ui->SetSpriteOrder(7);
  EXPECT_TRUE(tw.logs().Contains("Order cannot be changed in UI animations", Engine::LogType::Warning));

  // This points the shared skeleton field at the world skeleton, which the casts below rely on.
  SpineController* world = World();
  world->SetSpriteOrder(7);  // before its first frame
  EXPECT_EQ(static_cast<Engine::SkeletonAnimation*>(skeleton)->sortingOrder, 7);
  tw.Step();
  world->SetSpriteOrder(3);
  EXPECT_EQ(static_cast<Engine::SkeletonAnimation*>(skeleton)->sortingOrder, 3);
}

TEST_F(SpineControllerTest, FlippingTwiceRestoresTheScale) {
  SpineController* spine = World();
  spine->transform()->localScale = {2, 3, 4};
  spine->FlipAnimationX();
  // A flip changes the sign of one axis and keeps its size, so a scale other than 1 comes back
  // intact.
  EXPECT_EQ(spine->transform()->localScale, Engine::Vector3(-2, 3, 4));
  spine->FlipAnimationX();
  spine->FlipAnimationY();
  EXPECT_EQ(spine->transform()->localScale, Engine::Vector3(2, -3, 4));
}

TEST_F(SpineControllerTest, InitialisesOnItsFirstFrameOrFirstUse) {
  SpineController* spine = World();
  EXPECT_FALSE(spine->IsInitialized());
  tw.Step();
  EXPECT_TRUE(spine->IsInitialized());
  SpineController* other = UI();
  // A getter counts as first use: no frame has run for this object yet.
  other->GetColor();
  EXPECT_TRUE(other->IsInitialized());
  int ends = 0;
  other->SetAnimation("fall", 0, 0, false, [&] { ++ends; });
  // Called directly, without any time passing, it runs the stored end callback.
  other->AnimationComplete();
  EXPECT_EQ(ends, 1);
}

}  // namespace

namespace {

// A skeleton that is missing, damaged (no data) or lacks the animation ends it at once: nothing
// would ever call back otherwise, and a level waiting for the hero's hit would never end.
TEST_F(SpineControllerTest, AnAnimationThatCannotPlayEndsOnTheNextFrame) {
  // The object comes from a function so that it is built in its own turn of the loop, after the
  // earlier case has finished.
  struct Case {
    const char* name;
    std::function<SpineController*()> make;
    const char* animation;
  };
  const Case cases[] = {
      {"no skeleton", [] { return Engine::GameObject::Create("bare")->AddComponent<SpineController>(); }, "hit"},
      {"a skeleton without data",
       [this] {
         SpineController* spine = World();
         // Taken away before the wrapper's first frame or first animation, so the wrapper meets a
         // skeleton component that has nothing to play.
         skeleton->skeletonData = nullptr;
         return spine;
       },
       "hit"},
      {"an animation the skeleton lacks", [this] { return World(); }, "no_such"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpineController* spine = c.make();
    // One string for both callbacks records their order as well as their number: the custom event
    // has to come before the end.
    std::string calls;
    spine->SetAnimation(
        c.animation, 0, 0, false, [&] { calls += "end "; }, [&] { calls += "event "; });
    EXPECT_EQ(calls, "") << "not from inside the call";
    tw.Step();
    EXPECT_EQ(calls, "event end ");
    tw.StepSeconds(1);
    EXPECT_EQ(calls, "event end ") << "once";

    calls.clear();
    // A queued animation that cannot play has to end on the next frame too, or a caller waiting on
    // it would hang.
    spine->AddAnimation(c.animation, 0, false, 0.2f, [&] { calls += "queued "; });
    tw.Step();
    EXPECT_EQ(calls, "queued ");

    // An animation set before the frame takes over: the earlier callbacks never run.
    calls.clear();
    spine->SetAnimation(c.animation, 0, 0, false, [&] { calls += "first "; });
    spine->SetAnimation(c.animation, 0, 0, false, [&] { calls += "second "; });
    tw.Step();
    EXPECT_EQ(calls, "second ");
  }
}

}  // namespace

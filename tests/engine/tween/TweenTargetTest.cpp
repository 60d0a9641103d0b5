/*
 * Runs the tween factories against real transforms, renderers and UI components and checks the
 * values they write. The main test is a table: each entry starts a one-second tween and reads its
 * value back as a list of floats, so a single loop can compare vectors, colours and plain numbers
 * at the midpoint and the end. Setup must come before the tweens start, because they take their
 * starting values from the objects. The remaining tests cover relative and additive tweens and
 * null targets.
 */
#include <functional>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using MF::Test::TweenTest;

namespace {

using Values = std::vector<float>;
Values Of(Vector3 v) { return {v.x, v.y, v.z}; }
Values Of(Vector2 v) { return {v.x, v.y}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }

// The functions refer to local variables of the test, so a case must not be used after that test
// body ends.
struct Case {
  const char* name;
  std::function<TweenHandle()> start;  // makes the one-second linear tween
  std::function<Values()> read;
  Values half, end;
};

void ExpectNear(const Values& actual, const Values& expected, const char* name, const char* when) {
  // A size mismatch leaves this helper before the loop could index past the shorter list. The
  // caller carries on with its next case.
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-3) << name << " " << when << " [" << i << "]";
}

TEST_F(TweenTest, EveryTargetMovesHalfwayThenArrives) {
  Transform* parent = MakeTransform("parent");
  // The offset separates world from local space: the child starts at world x = 10, so its move to
  // 20 is at 15 halfway.
  parent->localPosition = {10, 0, 0};
  Transform* t = MakeTransform("child", parent);
  Transform* spin = MakeTransform("spin");
  // Going from 350 to 10 the short way is 20 degrees through zero, so the midpoint reads 0. The
  // long way round would read 180.
  spin->localEulerAngles = {0, 0, 350};
  Transform* turn = MakeTransform("turn");
  Transform* grow = MakeTransform("grow");
  Transform* local = MakeTransform("local");
  local->localEulerAngles = {0, 0, 90};
  auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  auto* image = GameObject::Create("image")->AddComponent<Image>();
  auto* group = GameObject::Create("group")->AddComponent<CanvasGroup>();
  auto* text = GameObject::Create("text")->AddComponent<Text>();
  // Sets a known alpha of 1, from which the fade reaches 0.5 halfway.
  text->color = {0, 0, 0, 1};
  auto* tinted = GameObject::Create("tinted")->AddComponent<SpriteRenderer>();
  // The downcast is valid because the object is created with a RectTransform as its transform.
  auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("rect")->transform());
  float f = 2;
  Vector2 v2{1, 1};
  Color c = Color::black();
  // A value outside the tween's range of 10 to 20, so a setter that is not called cannot pass by
  // chance.
  float value = -1;

  std::vector<Case> cases = {
      {"Move (world)",
       [&] {
         return Tweens::Move(t, {20, 4, 0}, 1);
       },
       [&] { return Of(t->position()); },
       {15, 2, 0},
       {20, 4, 0}},
      {"LocalMove",
       [&] {
         return Tweens::LocalMove(local, {0, -2, 0}, 1);
       },
       [&] { return Of(local->localPosition); },
       {0, -1, 0},
       {0, -2, 0}},
      {"Scale",
       [&] {
         return Tweens::Scale(grow, {3, 1, 1}, 1);
       },
       [&] { return Of(grow->localScale); },
       {2, 1, 1},
       {3, 1, 1}},
      {"Rotate shortest way",
       [&] {
         return Tweens::Rotate(spin, {0, 0, 10}, 1);
       },
       [&] { return Values{spin->eulerAngles().z}; },
       {0},
       {10}},
      {"Rotate full turn",
       [&] {
         // As orientations 0 and 360 are the same, so a shortest-way rotation would not move. This
         // mode keeps the full turn and passes 180 halfway.
         return Tweens::Rotate(turn, {0, 0, 360}, 1, RotateMode::Beyond360);
       },
       [&] { return Values{turn->localEulerAngles.z}; },
       {180},
       {360}},
      {"LocalRotate",
       [&] {
         // From 90 to -30 is a turn of -120 degrees, which puts the midpoint at 30. The same
         // transform also carries the LocalMove case, which writes its position and not its
         // angles.
         return Tweens::LocalRotate(local, {0, 0, -30}, 1);
       },
       [&] { return Values{local->localEulerAngles.z}; },
       {30},
       {-30}},
      {"Fade sprite", [&] { return Tweens::Fade(sprite, 0, 1); }, [&] { return Values{sprite->color.a}; }, {0.5f}, {0}},
      {"Fade image",
       [&] { return Tweens::Fade(image, 0.5f, 1); },
       [&] { return Values{image->color.a}; },
       {0.75f},
       {0.5f}},
      {"Fade canvas group",
       [&] { return Tweens::Fade(group, 0, 1); },
       [&] { return Values{group->alpha}; },
       {0.5f},
       {0}},
      {"Fade text", [&] { return Tweens::Fade(text, 0, 1); }, [&] { return Values{text->color.a}; }, {0.5f}, {0}},
      {"Colour sprite",
       [&] { return Tweens::Color(tinted, Color(0, 1, 0, 0), 1); },
       [&] { return Of(tinted->color); },
       {0.5f, 1, 0.5f, 0.5f},
       {0, 1, 0, 0}},
      {"Fill", [&] { return Tweens::Fill(image, 0.2f, 1); }, [&] { return Values{image->fillAmount}; }, {0.6f}, {0.2f}},
      {"AnchorPos",
       [&] {
         return Tweens::AnchorPos(rect, {100, -50}, 1);
       },
       [&] { return Of(rect->anchoredPosition); },
       {50, -25},
       {100, -50}},
      {"To float",
       [&] { return Tweens::To([&] { return f; }, [&](float x) { f = x; }, 4.0f, 1); },
       [&] { return Values{f}; },
       {3},
       {4}},
      {"To Vector2",
       [&] { return Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(3, -1), 1); },
       [&] { return Of(v2); },
       {2, 0},
       {3, -1}},
      {"To Color",
       [&] { return Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color(1, 1, 1, 0), 1); },
       [&] { return Of(c); },
       {0.5f, 0.5f, 0.5f, 0.5f},
       {1, 1, 1, 0}},
      {"Value",
       [&] { return Tweens::Value(10, 20, 1, [&](float x) { value = x; }); },
       [&] { return Values{value}; },
       {15},
       {20}},
  };
  // The image carries two tweens (alpha and fill); they touch different fields.
  std::vector<TweenHandle> handles;
  // The linear ease makes the halfway values plain averages of start and end. The handles are kept
  // to check afterwards that the tweens are gone.
  for (auto& k : cases) handles.push_back(k.start().SetEase(Ease::Linear));
  Seconds(0.5);
  for (auto& k : cases) ExpectNear(k.read(), k.half, k.name, "halfway");
  Seconds(0.5);
  for (size_t i = 0; i < cases.size(); ++i) {
    ExpectNear(cases[i].read(), cases[i].end, cases[i].name, "at the end");
    EXPECT_FALSE(handles[i].IsActive()) << cases[i].name << " is killed once complete";
  }
  // World x = 20 minus the parent's offset of 10 leaves 10 in local space.
  EXPECT_NEAR(t->localPosition.x, 10, 1e-4) << "a world move is written through the parent";
}

TEST_F(TweenTest, ToVector3AndMoveByAreRelativeToWhereTheTweenStarts) {
  Transform* t = MakeTransform();
  t->localPosition = {1, 1, 0};
  Vector3 v{1, 2, 3};
  Tweens::MoveBy(t, {2, 0, 0}, 0.5f);
  // As a relative tween the end value is an offset: (1, 2, 3) plus (1, 1, 1) gives (2, 3, 4). Read
  // as absolute it would end at (1, 1, 1).
  Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3(1, 1, 1), 0.5f).SetRelative();
  Seconds(0.5);
  EXPECT_EQ(t->position(), Vector3(3, 1, 0));
  EXPECT_EQ(v, Vector3(2, 3, 4));
}

TEST_F(TweenTest, AdditiveTweensOnOneValueAddUpWhileOthersOverwrite) {
  Transform* a = MakeTransform("additive");
  Tweens::LocalMove(a, {1, 0, 0}, 0.5f).SetRelative().SetAdditive().SetEase(Ease::Linear);
  Tweens::LocalMove(a, {0, 2, 0}, 1.0f).SetRelative().SetAdditive().SetEase(Ease::InQuad);
  // The first tween has just finished while the second is halfway: the quadratic ease gives 0.25
  // of 2, so y is 0.5.
  Seconds(0.5);
  EXPECT_NEAR(a->localPosition.x, 1, 1e-5);
  EXPECT_NEAR(a->localPosition.y, 0.5f, 1e-4);
  Seconds(0.5);
  // The finished tween's contribution stays in place while the other goes on adding to y.
  EXPECT_NEAR(a->localPosition.x, 1, 1e-5);
  EXPECT_NEAR(a->localPosition.y, 2, 1e-5);

  // Without additive the tween updated last wins.
  Transform* b = MakeTransform("plain");
  Tweens::LocalMove(b, {1, 0, 0}, 0.5f);
  // Starts at x = 0 and also ends there, so it writes 0 over the x of the tween before it.
  Tweens::LocalMove(b, {0, 2, 0}, 0.5f);
  Seconds(0.5);
  EXPECT_EQ(b->localPosition, Vector3(0, 2, 0));
}

TEST_F(TweenTest, ANullTargetGivesAnEmptyHandle) {
  TweenHandle h = Tweens::Move(nullptr, {1, 0, 0}, 1).SetEase(Ease::OutBack).OnComplete(Note("complete"));
  EXPECT_FALSE(h.IsActive());
  // Fade accepts several component types, so a bare null would not say which overload is meant.
  EXPECT_FALSE(Tweens::Fade(static_cast<Image*>(nullptr), 0, 1).IsActive());
  EXPECT_FALSE(Tweens::ShakeScale(nullptr, 1, 1.0f).IsActive());
  // Runs past the one-second duration, so a completion callback attached to the empty handle would
  // have had time to fire.
  Seconds(1.1);
  EXPECT_TRUE(events.empty());
}

}  // namespace

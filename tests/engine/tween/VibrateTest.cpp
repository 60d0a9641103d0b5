/*
 * Checks shake and punch tweens, which swing a value around its start through a series of
 * waypoints and bring it back to rest. Tests step to the exact frames where waypoints fall and
 * compare against strengths worked out by hand. Randomness is controlled either by queueing
 * numbers in the world's random source or by running the same shake in two fresh worlds.
 */
#include <algorithm>
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using MF::Test::TweenTest;

namespace {

// Vibrato 10 over 0.5 s: five waypoints and six stretches of 5 frames each.
constexpr int Stretch = 5;

TEST_F(TweenTest, AShakeSwingsToAlternateSidesFadesOutAndEndsExactlyAtTheStart) {
  Transform* t = MakeTransform();
  // A start away from zero shows that the shake swings around the start and returns to it, not to
  // the origin.
  t->localPosition = {2, 3, 0};
  Transform* z = MakeTransform("z");
  // Queued numbers are used in order, so these two must be pushed before the shakes are made and
  // in the same order.
  tw.random().PushFloat(0);  // the first direction: +x
  tw.random().PushFloat(0);  // the second shake's first direction (only z is used)
  Tweens::ShakePosition(t, 0.5f, 1.0f, 10, 0, true);
  Tweens::ShakeRotation(z, 0.5f, 20.0f, 10, 0, true);
  tw.Step(Stretch);
  EXPECT_NEAR(t->localPosition.x, 3, 1e-3);
  EXPECT_NEAR(t->localPosition.y, 3, 1e-3);
  EXPECT_NEAR(z->localEulerAngles.z, 20, 1e-2);
  // With fade-out the strength drops by a fifth per waypoint and the side flips: the rotation goes
  // from 20 to -20 * 4/5 = -16.
  tw.Step(Stretch);
  EXPECT_NEAR(t->localPosition.x, 2 - 0.8f, 1e-3) << "the other side, at 4/5 of the strength";
  EXPECT_NEAR(z->localEulerAngles.z, -16, 1e-2);
  tw.Step(Stretch);
  EXPECT_NEAR(t->localPosition.x, 2 + 0.6f, 1e-3);
  // Three stretches remain: two to the last waypoints and one back to rest. The end is compared
  // exactly, so no rounding error may be left behind.
  tw.Step(3 * Stretch);
  EXPECT_EQ(t->localPosition, Vector3(2, 3, 0));
  EXPECT_EQ(z->localEulerAngles, Vector3::zero());
}

// Records the scale after each of the 60 frames of a one-second shake. The world is local, so a
// second call begins from the same initial random state, and the path is returned by value because
// the transform does not outlive the call.
std::vector<Vector3> ShakePath() {
  MF::Test::TestWorld tw;
  Transform* t = GameObject::Create("t")->transform();
  Tweens::ShakeScale(t, 1, Vector3(0.5f, 0.25f, 0), 12, 90, false);
  std::vector<Vector3> path;
  for (int i = 0; i < 60; ++i) {
    tw.Step();
    path.push_back(t->localScale);
  }
  return path;
}

TEST(VibrateTween, ARandomShakeRepeatsWithTheSameSeedAndStaysWithinItsStrength) {
  const std::vector<Vector3> a = ShakePath();
  EXPECT_EQ(a, ShakePath());
  float widest = 0;
  for (const Vector3& s : a) {
    // Dividing by the strength per axis turns the permitted ellipse into a unit circle. A scale of
    // (1.5, 1) gives dx = 1, dy = 0 and a squared distance of 1, right on the limit.
    const float dx = (s.x - 1) / 0.5f, dy = (s.y - 1) / 0.25f;
    EXPECT_LE(dx * dx + dy * dy, 1 + 1e-4);
    widest = std::max(widest, dx * dx + dy * dy);
  }
  EXPECT_GT(widest, 0.9f) << "without fade-out every waypoint is at full strength";
  EXPECT_EQ(a.back(), Vector3::one());
}

TEST_F(TweenTest, APunchGoesOutSpringsBackByItsElasticityAndSettles) {
  Transform* springy = MakeTransform("springy");
  Transform* stiff = MakeTransform("stiff");
  // Elasticity is 1 here and 0 for the other object, the two ends of the range. With 1, the second
  // waypoint is 1 - 0.5 * 4/5 = 0.6; with 0 it is the start itself.
  Tweens::PunchScale(springy, {0.5f, 0.5f, 0}, 0.5f, 10, 1);
  Tweens::PunchPosition(stiff, {0, 2, 0}, 0.5f, 10, 0);
  tw.Step(Stretch);
  EXPECT_NEAR(springy->localScale.x, 1.5f, 1e-3);
  EXPECT_NEAR(stiff->localPosition.y, 2, 1e-3);
  tw.Step(Stretch);
  EXPECT_NEAR(springy->localScale.x, 1 - 0.4f, 1e-3) << "back past the start by 4/5 of the punch";
  EXPECT_NEAR(stiff->localPosition.y, 0, 1e-3) << "no elasticity: straight back";
  tw.Step(4 * Stretch);
  EXPECT_EQ(springy->localScale, Vector3::one());
  EXPECT_EQ(stiff->localPosition, Vector3::zero());
}

TEST_F(TweenTest, AnEndlessAdditiveShakeRidesOnTopOfAMove) {
  // A block's idle wobble keeps running while the block moves; both write the local position.
  Transform* t = MakeTransform();
  // Additive tweens contribute their changes instead of assigning the position, so neither
  // overwrites the other.
  Tweens::ShakePosition(t, 0.2f, 0.1f, 10, 90).SetLoops(-1).SetAdditive();
  Tweens::LocalMove(t, {5, 0, 0}, 1).SetRelative().SetAdditive();
  // One second is exactly five shake loops of 0.2 s and the whole length of the move, so only the
  // move's 5 units should remain.
  Seconds(1);
  EXPECT_NEAR(t->localPosition.x, 5, 1e-4) << "the shake is back at rest at each loop end";
  EXPECT_NEAR(t->localPosition.y, 0, 1e-4);
  // Half a loop further on, the move is over, so any offset from (5, 0) comes from the shake.
  Seconds(0.1);
  EXPECT_GT(std::fabs(t->localPosition.x - 5) + std::fabs(t->localPosition.y), 1e-4) << "still shaking";
}

}  // namespace

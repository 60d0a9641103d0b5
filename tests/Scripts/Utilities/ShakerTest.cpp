/*
 * Tests the shaking of a transform by stepping a test world frame by frame and comparing positions
 * with the rest point (10, 20, 0). Random draws are scripted where a test needs an exact
 * displacement and left alone where only a bound or the final position matters. A frame is 1/60 s
 * and a shake lowers its remaining duration by 0.9 per second, so each running shake uses up 0.015
 * a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Utilities/Shaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using MF::Shaker;

class ShakerTest : public ::testing::Test {
 protected:
  ShakerTest() {
    shaker = Engine::GameObject::Create("Shaker")->AddComponent<Shaker>();
    panel = Engine::GameObject::Create("Panel")->transform();
    panel->localPosition = {10, 20, 0};
  }
  // Scripts the next point inside the unit ball as (v, v, v) (the order in which its three
  // draws are taken is not fixed).
  void NextPoint(float v) {
    for (int i = 0; i < 3; ++i) tw.random().PushFloat(v);
  }
  double Now() { return tw.world().GetTime().time; }

  // Declared first, so the world exists before the constructor body creates objects in it.
  MF::Test::TestWorld tw;
  Shaker* shaker = nullptr;
  Engine::Transform* panel = nullptr;
};

TEST_F(ShakerTest, ShortShakeDisplacesByTheDecayingAmplitudeThenReturnsExactly) {
  NextPoint(0.5f);
  const double start = Now();
  shaker->Shake(panel, 0.1f);
  EXPECT_EQ(panel->localPosition, Engine::Vector3(10, 20, 0));  // the first move waits for the frame's end
  tw.Step();
  // 0.7 * 110 * 0.5 is 38.5, so x becomes 48.5. The first move uses the full 0.7; the decay to
  // 0.685 shows only in ShakeAmount afterwards.
  EXPECT_NEAR(panel->localPosition.x, 10 + 0.7f * 110 * 0.5f, 1e-3f);
  EXPECT_NEAR(panel->localPosition.y, 20 + 0.7f * 110 * 0.5f, 1e-3f);
  EXPECT_NEAR(shaker->ShakeAmount(), 0.7f - 0.9f / 60.0f, 1e-5f);

  double moved = 0;
  while (shaker->ShakeDuration() > 0) {
    tw.Step();
    const Engine::Vector3 d = panel->localPosition - Engine::Vector3(10, 20, 0);
    moved = std::max<double>(moved, std::hypot(d.x, d.y));
  }
  tw.Step();
  // 0.1 s lowered by 0.9 per second: seven frames of shaking, back at rest on the eighth.
  EXPECT_NEAR(Now() - start, 8.0 / 60.0, 1e-9);
  // 77 is 0.7 * 110, the longest displacement a point inside the unit ball can give before any
  // decay.
  EXPECT_LE(moved, 77.0 + 1e-3);
  EXPECT_EQ(panel->position(), Engine::Vector3(10, 20, 0));
  EXPECT_FLOAT_EQ(shaker->ShakeAmount(), 0.0f);
}

TEST_F(ShakerTest, NextShakeStartsAgainFromTheDefaultAmplitude) {
  shaker->Shake(panel, 0.05f);
  // 0.05 s is used up in four frames of 0.015, so these 12 frames leave the first shake well
  // finished.
  tw.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(shaker->ShakeAmount(), 0.0f);
  NextPoint(0.5f);
  shaker->Shake(panel, 0.05f);
  tw.Step();
  EXPECT_NEAR(panel->localPosition.x, 10 + 38.5f, 1e-3f);
}

TEST_F(ShakerTest, OverlappingShakesShareTimeAndEndAtTheFirstRestPoint) {
  shaker->Shake(panel, 0.1f);
  tw.Step(3);
  ASSERT_NE(panel->localPosition, Engine::Vector3(10, 20, 0));
  shaker->Shake(panel, 0.1f);  // starts from a displaced position
  tw.Step();
  // Both routines lower the shared time: twice 0.015 per frame.
  const float before = shaker->ShakeDuration();
  tw.Step();
  EXPECT_NEAR(before - shaker->ShakeDuration(), 2 * 0.9f / 60.0f, 1e-5f);
  tw.StepSeconds(0.3);
  EXPECT_EQ(panel->position(), Engine::Vector3(10, 20, 0));
}

TEST_F(ShakerTest, ShakesStopWhereTheyAreWhenTheShakerIsDisabled) {
  shaker->Shake(panel, 1.0f);
  tw.Step(2);
  const Engine::Vector3 at = panel->localPosition;
  // One second would last 67 frames, so the panel stops because of the disabling and not because
  // the time ran out.
  shaker->SetEnabled(false);
  tw.Step(5);
  EXPECT_EQ(panel->localPosition, at);
}

TEST_F(ShakerTest, AChildIsShakenAroundItsOwnRestPoint) {
  auto* parent = Engine::GameObject::Create("Canvas")->transform();
  parent->localPosition = {100, 200, 0};
  panel->SetParent(parent, false);
  NextPoint(0.5f);
  shaker->Shake(panel, 0.1f);
  tw.Step();
  EXPECT_NEAR(panel->position().x, 110 + 38.5f, 1e-3f);
  EXPECT_NEAR(panel->position().y, 220 + 38.5f, 1e-3f);
  tw.StepSeconds(0.3);
  EXPECT_EQ(panel->position(), Engine::Vector3(110, 220, 0));
}

TEST_F(ShakerTest, ADestroyedTargetEndsItsShakeQuietly) {
  shaker->Shake(panel, 1.0f);
  tw.Step();
  Engine::Object::Destroy(panel->gameObject());
  tw.Step(3);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(tw.logs().Count(Engine::LogType::Exception), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/LightningBoltScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// A trail moved 1 unit per frame records a point per frame and forgets those older than its time.
TEST(TrailRenderer, RecordsThePathWhileEmittingAndDropsOldPoints) {
  MF::Test::TestWorld tw;
  auto* go = GameObject::Create("trail");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.05f;  // three frames of 1/60 s
  for (int i = 0; i < 6; ++i) {
    go->transform()->localPosition = {static_cast<float>(i), 0, 0};
    tw.Step();
  }
  auto pts = trail->Positions();
  ASSERT_EQ(pts.size(), 4u);  // this frame's point and the three before, within 0.05 s
  EXPECT_EQ(pts.front(), Vector3(2, 0, 0));
  EXPECT_EQ(pts.back(), Vector3(5, 0, 0));

  // Standing still adds nothing; the old points age out but the head stays.
  tw.Step(10);
  EXPECT_EQ(trail->Positions(), std::vector<Vector3>{Vector3(5, 0, 0)});

  // Off: no new points, and the rest fade; Clear empties at once.
  trail->emitting = false;
  go->transform()->localPosition = {9, 0, 0};
  tw.Step();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  tw.Step();
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

// The chain-throw pattern: off with time 0, move, then on with a time: the trail starts fresh.
TEST(TrailRenderer, ResetWithTimeZeroStartsAtTheNewPlace) {
  MF::Test::TestWorld tw;
  auto* go = GameObject::Create("trail");
  auto* trail = go->AddComponent<TrailRenderer>();
  tw.Step(3);
  trail->emitting = false;
  trail->time = 0;
  tw.Step();
  go->transform()->localPosition = {4, 4, 0};
  trail->time = 0.4f;
  trail->emitting = true;
  tw.Step();
  EXPECT_EQ(trail->Positions(), std::vector<Vector3>{Vector3(4, 4, 0)});
}

TEST(ParticleSystem, EmitsAtItsRateWhilePlayingAndStops) {
  MF::Test::TestWorld tw;
  auto* ps = GameObject::Create("ps")->AddComponent<ParticleSystem>();
  ps->emissionRate = 30;
  ps->startLifetime = 10;
  ps->startSpeed = 2;
  EXPECT_FALSE(ps->isPlaying());
  tw.Step();  // plays on its own before its first frame
  EXPECT_TRUE(ps->isPlaying());
  tw.StepSeconds(1.0);
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  for (auto& p : ps->particles()) EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  int count = ps->particleCount();
  tw.Step(5);
  EXPECT_EQ(ps->particleCount(), count);  // no new ones; the live ones remain
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, OneShotEndsAfterItsCycleAndParticles) {
  MF::Test::TestWorld tw;
  auto* ps = GameObject::Create("ps")->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = 0.5f;
  ps->emissionRate = 20;
  ps->startLifetime = 0.25f;
  tw.Step(2);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  tw.StepSeconds(0.6);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // particles still alive
  tw.StepSeconds(0.3);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();  // plays again from the start
  EXPECT_TRUE(ps->isEmitting());
}

struct BoltFixture : ::testing::Test {
  MF::Test::TestWorld tw;
  LightningBoltScript* bolt = nullptr;
  LineRenderer* line = nullptr;
  void SetUp() override {
    auto* go = GameObject::Create("bolt");
    line = go->AddComponent<LineRenderer>();
    bolt = go->AddComponent<LightningBoltScript>();
    bolt->ManualMode = true;
    bolt->StartPosition = {0, 0, 0};
    bolt->EndPosition = {8, 0, 0};
  }
};

TEST_F(BoltFixture, TriggerWritesAJaggedPathBetweenTheEnds) {
  bolt->Generations = 4;
  bolt->ChaosFactor = 0.25f;
  bolt->Trigger();
  const auto& pts = line->positions();
  ASSERT_EQ(pts.size(), 17u);  // 2^4 + 1
  EXPECT_EQ(pts.front(), Vector3(0, 0, 0));
  EXPECT_EQ(pts.back(), Vector3(8, 0, 0));
  // Offsets halve each generation, so no point strays past chaos * length * (1 + 1/2 + ...) < 2 * chaos * length.
  bool bent = false;
  for (auto& p : pts) {
    EXPECT_LT(std::fabs(p.y), 2 * 0.25f * 8);
    bent = bent || std::fabs(p.y) > 1e-3f;
  }
  EXPECT_TRUE(bent);
}

TEST_F(BoltFixture, SameSeedSamePathAndObjectsMoveTheEnds) {
  Random::SetSource(std::make_shared<XorShiftRandom>(3));
  bolt->Trigger();
  auto first = line->positions();
  Random::SetSource(std::make_shared<XorShiftRandom>(3));
  bolt->Trigger();
  EXPECT_EQ(line->positions(), first);

  auto* target = GameObject::Create("target");
  target->transform()->localPosition = {1, 5, 0};
  bolt->EndObject = target;
  bolt->EndPosition = {0, 1, 0};  // an offset from the object now
  bolt->Trigger();
  EXPECT_EQ(line->positions().back(), Vector3(1, 6, 0));
  Object::Destroy(target);
  tw.Step();
  bolt->Trigger();  // the object is gone: back to the plain point
  EXPECT_EQ(line->positions().back(), Vector3(0, 1, 0));
}

TEST_F(BoltFixture, AutomaticModeRedrawsEveryDurationAndManualWaits) {
  tw.Step(5);
  EXPECT_EQ(line->positionCount(), 0);  // manual: nothing until Trigger
  bolt->ManualMode = false;
  bolt->Duration = 0.04f;  // a redraw every third frame
  int redraws = 0;
  std::vector<Vector3> last;
  for (int i = 0; i < 12; ++i) {
    tw.Step();
    if (line->positions() != last) ++redraws;
    last = line->positions();
  }
  EXPECT_EQ(redraws, 4);
}

TEST_F(BoltFixture, MissingLineRendererIsAnError) {
  auto* lone = GameObject::Create("lone")->AddComponent<LightningBoltScript>();
  lone->Trigger();
  EXPECT_TRUE(tw.logs().Contains("needs a LineRenderer", LogType::Error));
}

}  // namespace

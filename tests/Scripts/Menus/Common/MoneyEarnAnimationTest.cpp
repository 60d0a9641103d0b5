/*
 * Checks how reward icons fly from a pop-up to their counter, on a clock stepped by hand. A play
 * call places and shows the pop-up of its kind and starts the flights, and the arrival of the last
 * icon hides it again. The fixture gives icons and a target to the bullet kind alone, so the
 * antidote kind shows what happens with nothing to fly. The checks sit just before and just after
 * the computed last arrival.
 */
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// With four icons the last arrival falls at 1.1 + 0.06 * 3 = 1.28 s.
constexpr int kIcons = 4;
// The last icon's flight starts 0.06 s after the one before it and lasts 1.1 s.
constexpr double kLastArrival = 1.1 + 0.06 * (kIcons - 1);

class MoneyEarnAnimationTest : public ::testing::Test {
 protected:
  MoneyEarnAnimationTest() {
    animation = Engine::GameObject::Create("MoneyEarnAnimation")->AddComponent<MoneyEarnAnimation>();
    auto popUp = [](const std::string& name) {
      auto* go = Engine::GameObject::Create(name);
      go->SetActive(false);
      return go->transform();
    };
    animation->_bulletPopUp = popUp("BulletPopUp");
    animation->_antidotePopUp = popUp("AntidotePopUp");
    animation->_energyPopUp = popUp("EnergyPopUp");
    // The icons are children of the pop-up, so placing it carries them along, and a local position
    // of 0 means the start of a flight.
    for (int i = 0; i < kIcons; ++i)
      animation->_bulletTransforms.emplace_back(
          Engine::GameObject::Create("Bullet" + std::to_string(i), animation->_bulletPopUp.get())->transform());
    target = Engine::GameObject::Create("BulletCounter")->transform();
    target->SetPosition({300, 900, 0});
    animation->_bulletTargetTransform = target;
  }

  bool Shown(const Engine::Ref<Engine::Transform>& popUp) const { return popUp->gameObject()->activeSelf(); }

  TestWorld tw;
  MoneyEarnAnimation* animation = nullptr;
  Engine::Transform* target = nullptr;
};

TEST_F(MoneyEarnAnimationTest, IconsFlyToTheCounterAndThePopUpHidesAtTheLastArrival) {
  animation->PlayBulletAnimation({100, 200, 0});
  EXPECT_TRUE(Shown(animation->_bulletPopUp));
  EXPECT_FLOAT_EQ(animation->_bulletPopUp->position().x, 100);
  EXPECT_FLOAT_EQ(animation->_bulletPopUp->localScale.x, 1);
  // The pop-up is checked at 1.23 s and at 1.33 s, on either side of the last arrival at 1.28 s.
  tw.StepSeconds(kLastArrival - 0.05);
  EXPECT_TRUE(Shown(animation->_bulletPopUp));
  tw.StepSeconds(0.1);
  EXPECT_FALSE(Shown(animation->_bulletPopUp));
  // The additive scatter is over by then, so every icon ends on the counter.
  for (const auto& icon : animation->_bulletTransforms) {
    EXPECT_NEAR(icon->position().x, 300, 1e-2);
    EXPECT_NEAR(icon->position().y, 900, 1e-2);
  }
}

TEST_F(MoneyEarnAnimationTest, AKindWithoutIconsShowsItsPopUpAndNeverHidesIt) {
  animation->PlayAntidoteAnimation({50, 60, 0});
  EXPECT_TRUE(Shown(animation->_antidotePopUp));
  EXPECT_FLOAT_EQ(animation->_antidotePopUp->position().y, 60);
  // With no icon there is no last arrival, and so nothing that would hide the pop-up.
  tw.StepSeconds(5);
  EXPECT_TRUE(Shown(animation->_antidotePopUp));
}

TEST_F(MoneyEarnAnimationTest, ASecondCallRestartsTheFlightsAndOnlyItsOwnLastArrivalHidesThePopUp) {
  animation->PlayBulletAnimation({100, 200, 0});
  tw.StepSeconds(0.5);
  animation->PlayBulletAnimation({-100, -200, 0});
  EXPECT_FLOAT_EQ(animation->_bulletPopUp->position().x, -100);
  // The icons start again from the pop-up and not from where half a second of flight had brought
  // them.
  for (const auto& icon : animation->_bulletTransforms) EXPECT_FLOAT_EQ(icon->localPosition.x, 0);
  // The first call's flights would have ended here.
  tw.StepSeconds(kLastArrival - 0.5 + 0.05);
  EXPECT_TRUE(Shown(animation->_bulletPopUp));
  // Counted from the first call, the clock stands at 1.33 s and the second call's last arrival
  // falls at 0.5 + 1.28 = 1.78 s. The pop-up is thus still shown at 1.73 s and gone at 1.83 s.
  tw.StepSeconds(0.5 - 0.1);
  EXPECT_TRUE(Shown(animation->_bulletPopUp));
  tw.StepSeconds(0.1);
  EXPECT_FALSE(Shown(animation->_bulletPopUp));
}

TEST_F(MoneyEarnAnimationTest, TheZombieRewardIsHalfSizeAndFliesToTheBulletCounter) {
  animation->PlayZombieMoneyAnimation({10, 20, 0});
  EXPECT_FLOAT_EQ(animation->_bulletPopUp->localScale.x, 0.5f);
  tw.StepSeconds(kLastArrival + 0.05);
  EXPECT_FALSE(Shown(animation->_bulletPopUp));
  // The half scale of the parent must not shorten the flight, so the icon's world position is
  // compared.
  EXPECT_NEAR(animation->_bulletTransforms.back()->position().x, 300, 1e-2);
}

TEST_F(MoneyEarnAnimationTest, DisablingStopsTheFlights) {
  animation->PlayBulletAnimation({100, 200, 0});
  tw.Step();
  animation->SetEnabled(false);
  tw.StepSeconds(3);
  // A stopped flight never arrives, so the pop-up is still up long after 1.28 s.
  EXPECT_TRUE(Shown(animation->_bulletPopUp));
}

}  // namespace
}  // namespace MF::Test

// The scripted first levels in the headless game scene, played by the test player through pointer
// events: it can only press what the tutorial lifts, so every chain step is drawn in the hand's
// order on the shipped boards, and the tutorial record is saved afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/SaveGame/TutorialData.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tests/app/PlayedLevel.h"

namespace MF::Test {
namespace {

struct Script {
  int level;
  // The steps that asked for a chain, and the last step reached.
  std::set<int> chainSteps;
  int lastStep;
  bool completesTutorial;
};

TEST(TutorialEndToEnd, EveryScriptedStepIsPlayedOnTheShippedBoards) {
  // Level 1 ends with a message whose close button reports step 5; levels 2 to 4 draw their
  // second chain on the special block the first one made; level 10 waits for its boost.
  const std::vector<Script> scripts = {
      {1, {1, 3}, 5, false}, {2, {1, 2}, 3, false}, {3, {1, 2}, 3, false},
      {4, {1, 2}, 3, false}, {5, {1}, 2, true},     {10, {}, 1, false},
  };
  for (const Script& script : scripts) {
    std::set<int> chainSteps;
    int lastStep = 0;
    bool panelShown = false;
    const PlayedLevel run = PlayLevel(script.level, 7, [&] {
      TutorialController* tutorial = References::TutorialController();
      if (!tutorial) return;
      lastStep = std::max(lastStep, tutorial->Step());
      if (tutorial->IsTutorialActive() && !tutorial->ChainPath().empty()) chainSteps.insert(tutorial->Step());
      panelShown |= tutorial->_newItemObject && tutorial->_newItemObject->activeSelf();
    });
    ASSERT_TRUE(run.ended) << script.level << ": " << run.line;
    EXPECT_FALSE(run.errors) << script.level;
    EXPECT_EQ(chainSteps, script.chainSteps) << script.level;
    EXPECT_EQ(lastStep, script.lastStep) << script.level;
    if (script.level == 10) {
      EXPECT_TRUE(panelShown) << "the boost's panel";
    }
    ASSERT_TRUE(run.saved && run.saved->_tutorialData);
    EXPECT_EQ(run.saved->_tutorialData->IsTutorialCompleted, script.completesTutorial) << script.level;
  }
}

// Presses and drags over blocks the first step did not lift: nothing is picked, the step stays.
TEST(TutorialEndToEnd, APressOutsideTheLiftedBlocksDoesNothing) {
  enum class Phase { Waiting, Pressed, Released, Done } phase = Phase::Waiting;
  const std::vector<TutorialController::Cell> elsewhere = {{0, 0}, {1, 0}, {2, 0}};
  size_t next = 0;
  int longestChain = 0;
  int movesBefore = -1;
  bool stepKept = false;
  auto screenOf = [](TutorialController::Cell cell) {
    Grid* grid = References::Grid();
    return Engine::Vector2(
        Engine::Camera::main()->WorldToScreenPoint(grid->GetSlotPosition(grid->GetSlot(cell.first, cell.second))));
  };
  const PlayedLevel run = PlayLevel(1, 7, [&] {
    TutorialController* tutorial = References::TutorialController();
    PlayerController* pointer = References::PlayerController();
    if (!tutorial || !pointer || phase == Phase::Done) return;
    auto& input = Engine::InputSystem::Current();
    const auto device = Engine::PointerDevice::Touchscreen;
    const double now = Engine::Time::unscaledTime();
    longestChain = std::max(longestChain, BoardServices::ChainLength());
    switch (phase) {
      case Phase::Waiting:
        if (tutorial->Step() != 1 || tutorial->ChainPath().empty() || !pointer->CanPlay()) return;
        movesBefore = BoardServices::CurrentLevel()->RemainingMoves;
        input.QueuePointerDown(device, screenOf(elsewhere[next++]), now);
        phase = Phase::Pressed;
        return;
      case Phase::Pressed:
        if (next < elsewhere.size()) {
          input.QueuePointerMove(device, screenOf(elsewhere[next++]), now);
        } else {
          input.QueuePointerUp(device, screenOf(elsewhere.back()), now);
          phase = Phase::Released;
        }
        return;
      case Phase::Released:
        stepKept = tutorial->Step() == 1 && !tutorial->ChainPath().empty() &&
                   BoardServices::CurrentLevel()->RemainingMoves == movesBefore &&
                   References::GameManager()->CurrentState() == GameManager::State::Type::Match3Playing;
        phase = Phase::Done;
        return;
      case Phase::Done: return;
    }
  });
  ASSERT_EQ(phase, Phase::Done);
  EXPECT_EQ(longestChain, 0) << "no block outside the lifted ones was picked";
  EXPECT_TRUE(stepKept);
  // The test player then draws the lifted chain and plays the level to its end.
  EXPECT_TRUE(run.ended) << run.line;
}

}  // namespace
}  // namespace MF::Test

#pragma once

namespace MF::Save {

// Which tutorials the player has finished.
class TutorialData {
 public:
  // The menu tutorial through the first upgrade of hero 0.
  bool IsHeroTutorialCompleted = false;
  // The menu tutorial that leads to buying hero 1.
  bool IsNewHeroTutorialCompleted = false;
  // The scripted first levels; while false every scene load goes to the game scene.
  bool IsTutorialCompleted = false;
  // The hero tutorial of the test-level mode.
  bool IsGrimletsHeroTutorialCompleted = false;
};

}  // namespace MF::Save

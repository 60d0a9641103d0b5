#pragma once
// The game's physics layers and sorting layers. The engine names only "Default" and "UI"; the game
// adds its own once at start-up, before any block is built, and tests that build blocks do the same.

namespace MF {

class ProjectLayers {
 public:
  // Names the physics layers "Block" = 8 (what pointer input picks), "TutorialBlock" = 9 (blocks a
  // tutorial lifts over the rest) and "Idle" = 10 (a layer nothing sits on, so pointing at it finds
  // nothing), and sets the sorting layers, back to front: "Default", "Top".
  static void Apply();
};

}  // namespace MF

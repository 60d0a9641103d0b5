#pragma once
// The start scene (build index 0): it makes the run-long services and its loader makes the first
// load of the run, to the menu or, for a player still in the tutorial, to the game scene, behind
// the loading bar alone.

namespace MF::Scenes {

inline constexpr const char* kStartSceneName = "0_Start";

// Builds the start scene.
void BuildStartScene();

}  // namespace MF::Scenes

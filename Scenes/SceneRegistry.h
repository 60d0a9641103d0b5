#pragma once
// Registers the game's scenes with the current world.

namespace MF::Scenes {

// Build indices fixed by the game: start 0, menu 1, game 2.
inline constexpr int kStartSceneIndex = 0;
inline constexpr int kMenuSceneIndex = 1;
inline constexpr int kGameSceneIndex = 2;

// Registers every scene of the game; call once per world before loading the start scene.
void RegisterAll();

}  // namespace MF::Scenes

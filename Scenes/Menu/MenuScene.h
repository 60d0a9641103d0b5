#pragma once
// The menu scene: the strip of five screens (shop, heroes, home with the play button, map,
// almanac) under a fixed header and over the bottom menu, the popups of the menu, the registry
// every menu part finds the others through, and the reward flights to the header's counters.

namespace MF::Scenes {

inline constexpr const char* kMenuSceneName = "1_Menu";

// Builds the menu scene. The run-long services are made here only when no earlier scene made
// them, so the scene can also be opened directly.
void BuildMenuScene();

}  // namespace MF::Scenes

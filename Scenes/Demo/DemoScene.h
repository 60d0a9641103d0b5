#pragma once
// A stand-in scene for the window while the start scene has nothing to show: sprites in both
// sorting layers, text, a button and tweens. It only shows while the start scene draws nothing;
// delete this folder (and its call in app/main.cpp) once the real start scene is built.
namespace Engine {
class World;
}

namespace MF::Scenes {

// Build index and name the demo scene is registered under (past the game's own scenes).
inline constexpr int kDemoSceneIndex = 99;
inline constexpr const char* kDemoSceneName = "Demo";

// Builds the demo scene.
void BuildDemoScene();
// Registers the demo scene and, when the first scene loaded draws nothing, loads it instead.
void ShowDemoWhenEmpty(Engine::World& world);

}  // namespace MF::Scenes

#pragma once
// A developer's scene: one board holding every piece, obstacle and stage the board knows, each
// with its own look, built from a fixed level text. The game command opens it with --board-test
// (with --screenshot it gives a picture of every look at once).

namespace MF::Scenes {

// Build index and name the board test is registered under (past the game's own scenes).
inline constexpr int kBoardTestSceneIndex = 98;
inline constexpr const char* kBoardTestSceneName = "BoardTest";

// Builds the board test scene.
void BuildBoardTestScene();

}  // namespace MF::Scenes

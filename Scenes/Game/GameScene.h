#pragma once
// The game scene: the board, the arena beside it, the HUD over both, and every controller a level
// needs to be played (level manager, watchdog, hand-over, chain drawer, pointer input, sounds).
// Loading it starts the level the saved state names (GameData.LevelID).

namespace MF::Scenes {

inline constexpr const char* kGameSceneName = "2_Game";

// Where the scene's world objects sit, in world units. The camera looks at the origin and shows at
// least 8.1 x 14.4 units (9:16): a taller window shows more height, a wider one more width, at the
// same scale as the HUD's canvases (133.3 reference units a world unit). The heights below are
// from the view's centre at 9:16; the board and the arena keep their distance from the view's
// lower edge at every shape, as the boost bar under them does. The arena's own space is in
// hundredths of a unit.
namespace GameLayout {
inline constexpr float CameraSize = 7.2f;
inline constexpr float ViewWidth = 8.1f;
inline constexpr float BoardCentreY = -1.89f;
inline constexpr float ArenaCentreY = 2.75f;
// The centre of the arena's background strip, between the board's top and the view's top.
inline constexpr float ArenaBackgroundY = 4.6125f;
inline constexpr float ArenaSpaceScale = 0.01f;
// The hero and the zombies are drawn smaller than authored, to fit five lanes over the board.
inline constexpr float CharacterScale = 0.66f;
// The lanes, back to front, in arena space: the back lane's health bars stay under the HUD bar,
// the front lane's feet above the board.
inline constexpr float LaneY[] = {50, 25, 0, -25, -50};
inline constexpr float LaneStartX = 340;
inline constexpr float ZombieAttackX = -190;
inline constexpr float ZombieSpawnX = 480;
inline constexpr float HeroX = -300;
inline constexpr float HeroY = -20;
}  // namespace GameLayout

// Builds the game scene. The run-long services (save game, analytics, crash reports, sound) are
// made here only when no earlier scene made them, so the scene can also be opened directly.
void BuildGameScene();

// The level the next game scene starts on instead of the saved one; 0 keeps the saved level.
// The developer's way straight into a level sets it before loading the scene.
void SetGameSceneStartLevel(int levelID);

}  // namespace MF::Scenes

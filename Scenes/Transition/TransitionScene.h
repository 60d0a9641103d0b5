#pragma once
// The transition scene: the loading screen every scene change after the first goes through. Its
// loader loads the requested scene in the background behind the screen's art, one tip and the
// bar, and switches once the bar has been full for two seconds.

namespace MF {
class SceneLoader;
}

namespace MF::Scenes {

// Registered under the configured transition scene name; other code knows it by name only.
inline constexpr int kTransitionSceneIndex = 3;

// Where the loading screen's parts sit, in reference pixels of the 1080 x 1920 portrait frame.
// The art hangs from the top edge over the whole width, the tip sits below the middle and the
// loading text and the bar stand on the bottom edge, so that tall phones and tablets keep them all.
namespace TransitionLayout {
inline constexpr float Width = 1080;
inline constexpr float Height = 1920;
inline constexpr float ArtHeight = 900;
// The tip's panel, its centre below the frame's centre.
inline constexpr float TipWidth = 920;
inline constexpr float TipHeight = 420;
inline constexpr float TipY = -220;
inline constexpr float TipTextSize = 48;
// Heights above the bottom edge (past the 48 px safe margin).
inline constexpr float LoadingTextBottom = 250;
inline constexpr float LoadingTextSize = 56;
inline constexpr float BarWidth = 820;
inline constexpr float BarHeight = 64;
inline constexpr float BarBottom = 140;
inline constexpr float BarRim = 8;
// Tips 0..4 are rare; the rest are shown four times in five.
inline constexpr const char* TipKeys[] = {"loadingTipRare1", "loadingTipRare2", "loadingTipRare3",
                                          "loadingTipRare4", "loadingTipRare5", "loadingTip1",
                                          "loadingTip2",     "loadingTip3",     "loadingTip4"};
}  // namespace TransitionLayout

// Builds the camera and the loading screen's loader with its bar and loading text, the part of
// the screen every loader shows (the start scene's first load included).
SceneLoader* BuildLoadingScreen();
// Builds the transition scene: the loading screen with its background and tips.
void BuildTransitionScene();

}  // namespace MF::Scenes

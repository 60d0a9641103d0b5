#pragma once
// The game scene's HUD, built from layout constants and the art manifest: the bar at the top
// (moves, goals with their counts, the score bar with three stars, the two balances), the goal
// intro over the whole screen, the boss warning over the arena and the board background behind
// the board. The game scene calls it; the level manager initialises the HUD at the level start.
#include <string>

#include "engine/core/Template.h"
#include "engine/math/Vector.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine
namespace MF {
class HudManager;
class References;
}  // namespace MF

namespace MF::Scenes {

// The HUD's layout in reference units of the 1080 x 1920 portrait canvas.
namespace HudLayout {
inline constexpr float Width = 1080;
inline constexpr float Height = 1920;
// Counters and buttons keep this far from the top and bottom edges.
inline constexpr float SafeMargin = 48;
// The top bar, from the safe margin down.
inline constexpr float BarHeight = 330;
// Where the board's square sits: its width and the height of its lower edge above the bottom.
inline constexpr float BoardSize = 1080;
inline constexpr float BoardBottom = 168;
// A goal icon, its count, and the balance and moves numbers.
inline constexpr float GoalIconSize = 144;
inline constexpr float CountTextSize = 56;
inline constexpr float LabelTextSize = 44;
}  // namespace HudLayout

// One goal icon of the given size around its root: the picture, its count below, a check mark,
// a burst of particles. The HUD's, the goal intro's and the end popups' icons.
Engine::Template GoalIconTemplate(const std::string& name, float size, Engine::Color countColour);

// Lays the children of rt (goal icons) out in one centred row, pitch apart; returns rt.
Engine::Transform* Row(Engine::RectTransform* rt, float pitch);

// Fills the registry's sprite lists that the goal icons and the board background come from.
void WireHudSprites(References& registry);

// Builds the HUD and its canvases, wires every reference of its HudManager and registers the
// HUD with the registry (when given). The board background is drawn in the camera's space behind
// the board; without a camera it falls back to an overlay under the HUD.
HudManager* BuildHud(References* registry, Engine::Camera* camera);

}  // namespace MF::Scenes

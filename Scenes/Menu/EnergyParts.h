#pragma once
// The energy display and the out-of-energy popup, shared by the menu and the game scene.
namespace Engine {
class RectTransform;
}  // namespace Engine

namespace MF {
class EnergyController;
class EnergyPopUp;
}  // namespace MF

namespace MF::Scenes {

// Sizes of an energy display: icons at iconSize, pitch apart, and the timer's text size; the
// timer goes under the icons, or beside them on the right.
struct EnergyDisplaySize {
  float iconSize;
  float pitch;
  float textSize;
  bool timerBeside = false;
};

// Fills pill with the five icons in a row and the timer, and adds the display to it (the HUD's
// copy when inGame).
EnergyController* BuildEnergyDisplay(Engine::RectTransform* pill, EnergyDisplaySize size, bool inGame);

// Fills root (a rect over the whole canvas) with the popup: the dim, the panel with its title,
// the fill-up-now button and the close button; it starts hidden. The popup component is added to
// root, or the one given (already on root) is used.
EnergyPopUp* BuildEnergyPopUpPanel(Engine::RectTransform* root, EnergyPopUp* popUp = nullptr);

}  // namespace MF::Scenes

#include "Scenes/Menu/EnergyParts.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;

// One row under the header, the timer beside the icons, so the screens below lose little room.
constexpr float kPillWidth = 840;
constexpr float kPillHeight = 96;
constexpr Engine::Color kPillTint = {0.07f, 0.08f, 0.12f, 0.92f};
constexpr Engine::Color kFreeTint = {0.95f, 0.7f, 0.15f, 1};

}  // namespace

// The energy meter hangs under the header's middle: five icons and the time to the next unit.
// While free energy runs, a gold rim shows around it and a tag with the time left under it.
void BuildMenuEnergyDisplay(Engine::Transform* header, MainMenuController&, ReferencesMenu& registry) {
  auto* pill = At("EnergyDisplay", header, {0.5f, 0}, {0, -kPillHeight / 2 - 8}, {kPillWidth, kPillHeight});
  auto* rim = Fill("FreeEnergyRim", pill, -6);
  Picture(rim, "UI/White", kFreeTint);
  Picture(Fill("Bg", pill), "UI/PanelDark", kPillTint);
  EnergyController* display = BuildEnergyDisplay(pill, {52, 80, 36, true}, false);

  auto* tag = At("FreeEnergyTag", pill, {0.5f, 0}, {0, -44}, {300, 64});
  Picture(tag, "UI/White", kFreeTint);
  display->_timeLeftText2 = Label(Fill("Text", tag), 40);
  display->_timeLeftText2->color = {0.15f, 0.1f, 0.05f, 1};
  display->_freeEnergyObjects = {rim->gameObject(), tag->gameObject()};
  rim->gameObject()->SetActive(false);
  tag->gameObject()->SetActive(false);
  registry._energyController = display;
}

}  // namespace MF::Scenes

#include "Scenes/Game/GameSceneParts.h"
#include "Scenes/Game/HudBuilder.h"
#include "Scenes/Menu/EnergyParts.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;

// At the top of the arena, just under the HUD bar: the strip under the board holds the boost bar.
// Wide enough for the longest timer.
constexpr float kPillWidth = 640;
constexpr float kPillHeight = 72;
constexpr Engine::Color kPillTint = {0.07f, 0.08f, 0.12f, 0.85f};

}  // namespace

// The HUD's energy meter sits at the top of the arena, clear of the boost bar; the out-of-energy popup of the
// lost popup's replay fills the end-of-level canvas.
void BuildGameEnergy(References& references, HudManager& hud) {
  references.SetEnergyFullSprite(Engine::SpriteLibrary::Get("Icons/EnergyFull"));
  references.SetEnergyEmptySprite(Engine::SpriteLibrary::Get("Icons/EnergyEmpty"));

  auto* pill =
      At("EnergyDisplay", hud.transform(), {0.5f, 1},
         {0, -(HudLayout::SafeMargin + HudLayout::BarHeight + kPillHeight / 2 + 8)}, {kPillWidth, kPillHeight});
  Picture(Fill("Bg", pill), "UI/PanelDark", kPillTint);
  BuildEnergyDisplay(pill, {36, 56, 30, true}, true);
  // A fill-up's energy flies to the meter.
  if (MoneyEarnAnimation* flight = References::MoneyEarnAnimation()) flight->_enegryTargetTransform = pill;

  // The end of level made the popup's place; the popup is built into it.
  UI::EndOfLevel* end = hud._endOfLevel.get();
  EnergyPopUp* popUp = end ? end->_energyPopUp.get() : nullptr;
  if (!popUp) return;
  auto* root = static_cast<Engine::RectTransform*>(popUp->transform());
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 1};
  root->sizeDelta = {0, 0};
  root->SetAnchoredPosition({0, 0});
  BuildEnergyPopUpPanel(root, popUp);
  references.SetEnergyPopUp(popUp);
}

}  // namespace MF::Scenes

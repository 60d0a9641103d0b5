/*
 * Builds the energy row and the out-of-energy popup as widget trees, and hands each controller
 * pointers to the widgets it works on. Both functions add components to a rect the caller made and
 * return the controller. Sizes are in canvas units, and positions are offsets from an anchor on
 * the parent.
 */
#include "Scenes/Menu/EnergyParts.h"

#include <string>

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyItem.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;
using Localization::LocalizationManager;

constexpr int kIcons = 5;
constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 1100;
constexpr Engine::Color kPanelTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kDimTint = {0, 0, 0, 0.6f};
constexpr Engine::Color kHintColour = {0.8f, 0.84f, 0.95f, 1};

using Localization::Text;

}  // namespace

EnergyController* BuildEnergyDisplay(Engine::RectTransform* pill, EnergyDisplaySize size, bool inGame) {
  auto* display = pill->gameObject()->AddComponent<EnergyController>();
  display->_isInGame = inGame;
  // A full icon is drawn larger, so the row keeps room around it.
  const float rowWidth = kIcons * size.pitch;
  const Engine::Vector2 anchor = size.timerBeside ? Engine::Vector2{0, 0.5f} : Engine::Vector2{0.5f, 1};
  // Beside the timer, the row starts 12 in from the pill's left edge; otherwise it is centred.
  // With a pitch of 100 the centred icons stand at -200, -100, 0, 100 and 200.
  const float rowX = size.timerBeside ? size.pitch / 2 + 12 : -(kIcons - 1) * size.pitch / 2;
  // Under the top edge, the row drops by half a full icon's enlarged height plus 6, so a full icon
  // stays inside the pill.
  const float rowY = size.timerBeside ? 0 : -size.iconSize * EnergyItem::FullScale / 2 - 6;
  for (int i = 0; i < kIcons; ++i) {
    const float x = rowX + static_cast<float>(i) * size.pitch;
    auto* icon = At("Energy" + std::to_string(i), pill, anchor, {x, rowY}, {size.iconSize, size.iconSize});
    auto* item = icon->gameObject()->AddComponent<EnergyItem>();
    item->_image = Picture(icon, "Icons/EnergyFull");
    display->energyItems.emplace_back(item);
  }
  // The beside form stretches with the pill: at a pitch of 100 the icon cells end at 512, and the
  // timer runs from 530 to 6 short of the right edge.
  Engine::RectTransform* timer =
      size.timerBeside
          ? Rect("TimeLeft", pill, {0, 0}, {1, 1}, {(rowWidth + 24) / 2, 0}, {-rowWidth - 36, 0})
          : Rect("TimeLeft", pill, {0, 0}, {1, 0}, {0, size.textSize * 0.7f + 6}, {-24, size.textSize * 1.4f});
  display->_timeLeftText = Label(timer, size.textSize);
  return display;
}

EnergyPopUp* BuildEnergyPopUpPanel(Engine::RectTransform* root, EnergyPopUp* popUp) {
  if (!popUp) popUp = root->gameObject()->AddComponent<EnergyPopUp>();
  popUp->_canvasGroup = root->gameObject()->AddComponent<Engine::CanvasGroup>();
  // Built before the panel so that it lies behind it; the last argument makes it take presses,
  // which keeps them from what is underneath.
  Picture(Fill("Dim", root), "UI/White", kDimTint, true);

  auto* panel = At("Panel", root, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
  Picture(panel, "UI/Panel", kPanelTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -110}, {820, 120}), 72,
        Text("outOfEnergy", LocalizationManager::TextType::UPPER));
  Picture(At("Icon", panel, {0.5f, 1}, {0, -300}, {200, 200}), "Icons/EnergyEmpty");
  auto* explanation =
      Label(At("Explanation", panel, {0.5f, 0.5f}, {0, 40}, {780, 160}), 44, Text("energyPopUpExplanation"));
  explanation->color = kHintColour;
  popUp->_waitForText = Label(At("WaitFor", panel, {0.5f, 0.5f}, {0, -60}, {780, 60}), 44);

  // The main action: the largest and brightest button.
  auto* buy = At("FillUpButton", panel, {0.5f, 0}, {0, 350}, {640, 170});
  // The handlers hold a Ref and test it on each click, so a click after the popup is gone does
  // nothing.
  Engine::Ref<EnergyPopUp> self = popUp;
  popUp->_buyButton = MakeButton(buy, "UI/Button_Green", [self] {
    if (EnergyPopUp* p = self.get()) p->FillUpNowClicked();
  });
  // Shifted left to leave the button's right end free: of its 640 width, the icon is centred at
  // 530 and the price at 600.
  Label(At("Text", buy, {0.5f, 0.5f}, {-50, 0}, {460, 150}), 56, Text("fillUpNow"));
  Picture(At("Antidote", buy, {1, 0.5f}, {-110, 0}, {88, 88}), "Icons/Antidote");
  Label(At("Price", buy, {1, 0.5f}, {-40, 0}, {60, 100}), 56, "1");
  popUp->_energyAnimStartPoint = buy;

  auto* close = At("CloseButton", panel, {0.5f, 0}, {0, 130}, {400, 144});
  MakeButton(close, "UI/Button_Blue", [self] {
    if (EnergyPopUp* p = self.get()) p->Close();
  });
  Label(Fill("Text", close), 56, Text("close"));

  // Hidden last, once every widget is in place; the caller gets an inactive popup.
  root->gameObject()->SetActive(false);
  return popUp;
}

}  // namespace MF::Scenes

/*
 * Builds the rate-us logic object and its popup, and ties the two together. BuildRateUs creates
 * the controller with its review manager and hands it to References, then lays out a dimmed
 * full-canvas root with a panel of texts and buttons. The buttons call back into the controller,
 * which in turn receives the popup's root and the rate button's rect.
 */
#include <functional>
#include <string>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Game/GameSceneParts.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/3rdParty/GoogleReviewManager.h"
#include "Scripts/3rdParty/RateController.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;
using Localization::LocalizationManager;

constexpr Engine::Color kPanelTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kDimTint = {0, 0, 0, 0.6f};

using Localization::Text;

// A button of the popup with its label.
Engine::RectTransform* PopUpButton(const std::string& name, Engine::Transform* panel, Engine::Vector2 position,
                                   Engine::Vector2 size, const std::string& sprite, const std::string& textKey,
                                   float textSize, std::function<void()> onClick) {
  // The anchor is the middle of the panel's bottom edge, so position.y counts upward from there to
  // the button's centre.
  auto* rect = At(name, panel, {0.5f, 0}, position, size);
  MakeButton(rect, sprite, std::move(onClick));
  Label(Fill("Text", rect), textSize, Text(textKey));
  return rect;
}

}  // namespace

// The rate-us logic with the store's review driver, and the classic rate-us popup (rate, later,
// never) over the level, hidden until it is opened.
void BuildRateUs(References& references) {
  auto* logic = Engine::GameObject::Create("RateController");
  auto* rate = logic->AddComponent<RateController>();
  rate->_reviewManager = logic->AddComponent<GoogleReviewManager>();
  references.SetRateController(rate);

  // The same order as the tutorial's overlay canvas, so the number alone does not put either above
  // the other.
  Engine::Canvas* canvas = MakePortraitCanvas("RateUsCanvas", 45);
  auto* root = Fill("RateUsPopUp", canvas->transform());
  Picture(root, "UI/White", kDimTint, true);
  auto* panel = At("Panel", root, {0.5f, 0.5f}, {0, 0}, {900, 880});
  Picture(panel, "UI/Panel", kPanelTint);
  Label(At("Title", panel, {0.5f, 1}, {0, -110}, {820, 120}), 72, Text("rateUsTitle"));
  Picture(At("Stars", panel, {0.5f, 1}, {0, -260}, {160, 160}), "Icons/Star");
  Label(At("Explanation", panel, {0.5f, 1}, {0, -420}, {780, 140}), 48, Text("rateUsExplanation"));

  // The click handlers copy this Ref and test it at each press, so a press does nothing once the
  // controller is gone.
  Engine::Ref<RateController> self = rate;
  auto* rateButton =
      PopUpButton("RateButton", panel, {0, 330}, {560, 170}, "UI/Button_Green", "rateUsRate", 64, [self] {
        if (RateController* r = self.get()) r->RateClicked();
      });
  // Later spans x from -380 to -20 and Never from 20 to 380, which leaves a gap of 40 between
  // them.
  PopUpButton("LaterButton", panel, {-200, 130}, {360, 144}, "UI/Button_Blue", "rateUsLater", 52, [self] {
    if (RateController* r = self.get()) r->LaterClicked();
  });
  PopUpButton("NeverButton", panel, {200, 130}, {360, 144}, "UI/Button_Grey", "rateUsNever", 52, [self] {
    if (RateController* r = self.get()) r->NeverClicked();
  });
  rate->_moneyAnimBeginPos = rateButton;
  rate->_rateUsPop = root->gameObject();
  // Only the popup goes inactive. The logic object is not under this root, so it stays active and
  // can still be reached through References.
  root->gameObject()->SetActive(false);
}

}  // namespace MF::Scenes

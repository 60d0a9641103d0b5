/*
 * Makes the rects a tutorial overlay is put together from, adding a picture to them and switching
 * them off before they are returned, so the caller decides when they show. The explanation panel
 * is also tied to the tutorial controller, which receives its text, panel object and close button
 * and is called back when that button is clicked.
 */
#include "Scenes/Common/TutorialOverlay.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes::TutorialOverlay {

using namespace MenuWidgets;

namespace {
constexpr float TextSize = 48;
constexpr float CloseSize = 144;
constexpr float ArrowSize = 144;
constexpr Engine::Color PanelTint = {0.16f, 0.12f, 0.22f, 0.96f};
constexpr Engine::Color RingTint = {1, 0.92f, 0.3f, 1};
}  // namespace

Engine::RectTransform* Dim(const std::string& name, Engine::Transform* parent) {
  auto* dim = Fill(name, parent);
  Picture(dim, "UI/White", {0, 0, 0, DimAlpha}, true);
  dim->gameObject()->SetActive(false);
  return dim;
}

// A controller holds one panel: a second call for the same tutorial overwrites its three fields.
Engine::RectTransform* Explanation(Engine::Transform* parent, TutorialController& tutorial, Engine::Vector2 centre,
                                   Engine::Vector2 anchor) {
  auto* panel = At("Explanation", parent, anchor, centre, ExplanationSize);
  Picture(panel, "UI/Panel", PanelTint);
  auto* text = Label(Fill("Text", panel, 32), TextSize);
  // The close button sits on the panel's corner, clear of the text.
  auto* closeRect = At("CloseButton", panel, {1, 1}, {-CloseSize / 4, -CloseSize / 4}, {CloseSize, CloseSize});
  // The handler holds a Ref and tests it, so a click after the controller is gone does nothing.
  Engine::Ref<TutorialController> ref = &tutorial;
  Engine::Button* close = MakeButton(closeRect, "Icons/Close", [ref] {
    if (ref) ref->CloseButtonClicked();
  });
  // These are two separate switches: showing the panel leaves the button hidden, and activating
  // the button alone leaves it unpressable until interactable is set too.
  close->interactable = false;
  close->gameObject()->SetActive(false);
  tutorial._explanationText = text;
  tutorial._explanationBg = panel->gameObject();
  tutorial._closeButton = close;
  panel->gameObject()->SetActive(false);
  return panel;
}

Engine::RectTransform* Arrow(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                             Engine::Vector2 position, bool pointsUp) {
  auto* arrow = At(name, parent, anchor, position, {ArrowSize, ArrowSize});
  Picture(arrow, "Icons/SelectedArrow");
  // A y scale of -1 mirrors the one picture and keeps its 144 unit size.
  if (pointsUp) arrow->localScale = {1, -1, 1};
  arrow->gameObject()->SetActive(false);
  return arrow;
}

Engine::RectTransform* Highlighter(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                   Engine::Vector2 position, Engine::Vector2 size) {
  auto* ring = At(name, parent, anchor, position, size);
  Picture(ring, "UI/FocusRing", RingTint);
  ring->gameObject()->SetActive(false);
  return ring;
}

}  // namespace MF::Scenes::TutorialOverlay

#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Common/TutorialOverlay.h"
#include "Scenes/Game/GameSceneParts.h"
#include "Scenes/Game/HudBuilder.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scenes/PopUps/PopUpLayout.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;
using namespace TutorialOverlay;
using Engine::GameObject;
using Engine::Vector2;
using Type = Localization::LocalizationManager::TextType;

// The dim sits in the camera's space on the board's sorting layer, above every piece there, so
// that the lifted pieces (on the "Top" layer) and the hand show through it.
constexpr int DimOrder = 400;
// The explanation, buttons and panels draw over the HUD and the end of the level.
constexpr int OverlayOrder = 45;
// The hand and its trail, over the lifted pieces.
constexpr int HandOrder = 300;
constexpr int LineOrder = 250;
constexpr float LineWidth = 0.16f;
constexpr float HandScale = 0.8f;
// The hand picture's fingertip sits this far from its centre (world units at scale 1).
constexpr Engine::Vector3 FingertipOffset = {0.12f, -0.55f, 0};
// The explanation panel just under the HUD bar, over the arena: it keeps to the top edge, as
// the HUD does, so that on a short screen it covers neither the HUD nor the board.
constexpr float ExplanationFromTop =
    -HudLayout::SafeMargin - HudLayout::BarHeight - 10 - TutorialOverlay::ExplanationSize.y / 2;
// The HUD bar's goals and moves, and the boosts row just above the board.
constexpr float BarCentreFromTop = -HudLayout::SafeMargin - HudLayout::BarHeight / 2;
constexpr float BoostRowY = HudLayout::BoardBottom + HudLayout::BoardSize + 20;

using Localization::Text;

void BuildHand(TutorialController& tutorial) {
  auto* hand = GameObject::Create("TutorialHand");
  hand->transform()->localScale = {HandScale, HandScale, 1};
  auto* picture = GameObject::Create("Picture", hand->transform());
  picture->transform()->localPosition = FingertipOffset * -1.0f;
  auto* sprite = picture->AddComponent<Engine::SpriteRenderer>();
  sprite->sprite = Engine::SpriteLibrary::Get("Icons/Pointer");
  sprite->sortingLayerName = "Top";
  sprite->sortingOrder = HandOrder;
  hand->SetActive(false);

  auto* line = GameObject::Create("TutorialLine")->AddComponent<Engine::LineRenderer>();
  line->SetWidth(LineWidth);
  line->sortingLayerName = "Top";
  line->sortingOrder = LineOrder;

  tutorial._handCanvas = hand->transform();
  tutorial._handSprite = sprite;
  tutorial._lineRenderer = line;
}

// The panel that introduces a new board item, obstacle or boost.
void BuildNewItemPanel(Engine::Transform* parent, TutorialController& tutorial) {
  auto* panel = At("NewItemPanel", parent, {0.5f, 0.5f}, {0, 60}, {920, 1000});
  Picture(panel, "UI/Popup");
  // The title stands on the popup's light face too, so it is dark like the text under it.
  tutorial._newItemTitle = Label(At("Title", panel, {0.5f, 1}, {0, -90}, {840, 100}), 72);
  tutorial._newItemTitle->color = PopUpLayout::DarkTextColour;
  tutorial._newItemImage = Picture(At("Picture", panel, {0.5f, 1}, {0, -330}, {320, 320}), "");
  // The name and the explanation sit on the popup's light card, with a margin inside it.
  constexpr float cardText = 620;
  tutorial._newItemName = Label(At("Name", panel, {0.5f, 1}, {0, -560}, {cardText, 80}), 54);
  tutorial._newItemName->color = PopUpLayout::DarkTextColour;
  tutorial._newItemExplanation = Label(At("Explanation", panel, {0.5f, 1}, {0, -715}, {cardText, 210}), 44);
  tutorial._newItemExplanation->color = PopUpLayout::DarkTextColour;
  Engine::Ref<TutorialController> ref = &tutorial;
  auto* close = MakeButton(At("CloseButton", panel, {0.5f, 0}, {0, 130}, {480, 150}), "UI/Button_Green", [ref] {
    if (ref) ref->NewItemCloseButtonClicked();
  });
  Label(Fill("Label", close->transform()), 56, Text("close", Type::UPPER));
  tutorial._newItemObject = panel->gameObject();
  panel->gameObject()->SetActive(false);
}

// Level 1's look at the goals and the moves, and level 10's arrow at the boosts.
void BuildHudPointers(Engine::Transform* parent, TutorialController& tutorial) {
  auto* tasks = At("TasksButton", parent, {0.5f, 1}, {0, BarCentreFromTop}, {560, 280});
  Picture(tasks, "", {1, 1, 1, 0}, true);
  tutorial._tasksButon = tasks->gameObject()->AddComponent<Engine::Button>();
  tasks->gameObject()->SetActive(false);
  tutorial._highlighter7 =
      Highlighter("Highlighter7", parent, {0.5f, 1}, {0, BarCentreFromTop}, {600, 320})->gameObject();
  tutorial._highlighter8 =
      Highlighter("Highlighter8", parent, {0, 1}, {HudLayout::SafeMargin + 140, BarCentreFromTop}, {300, 300})
          ->gameObject();
  tutorial._arrowObject1 = Arrow("Arrow1", parent, {0.5f, 1}, {0, BarCentreFromTop - 240}, true)->gameObject();
  tutorial._arrowObject2 = Arrow("Arrow2", parent, {0.5f, 0}, {0, BoostRowY + 200})->gameObject();
}

// Moves the explanation's text right while the combo picture stands at the panel's left, so that
// the two never overlap whatever the text's length.
class TextBesideCombo : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> combo;
  Engine::Ref<Engine::RectTransform> text;
  float left = 0;
  float besideCombo = 0;

  void LateUpdate() override {
    if (!combo || !text) return;
    const float want = combo->activeSelf() ? besideCombo : left;
    if (text->offsetMin().x != want) text->SetOffsetMin({want, text->offsetMin().y});
  }
};

// The combo picture of level 5, inside the explanation panel at its left: the two specials that
// will merge, side by side, as they stand on the board.
void BuildComboPicture(Engine::RectTransform* explanation, TutorialController& tutorial) {
  constexpr float Side = 110;
  auto* combo = At("ComboPicture", explanation, {0, 0.5f}, {40 + Side, 0}, {2 * Side, Side});
  Picture(At("Left", combo, {0, 0.5f}, {Side / 2, 0}, {Side, Side}), "Blocks/Rocket_Horizontal");
  Picture(At("Right", combo, {1, 0.5f}, {-Side / 2, 0}, {Side, Side}), "Blocks/Rocket_Vertical");
  combo->gameObject()->SetActive(false);
  tutorial._comboObj = combo->gameObject();
  auto* text = static_cast<Engine::RectTransform*>(explanation->Find("Text"));
  auto* keeper = explanation->gameObject()->AddComponent<TextBesideCombo>();
  keeper->combo = combo->gameObject();
  keeper->text = text;
  keeper->left = text ? text->offsetMin().x : 0;
  keeper->besideCombo = 40 + 2 * Side + 24;
}

// What the tutorial lays over the won popup to lead the player to the menu.
void BuildWonPopUpPointer(Engine::Transform* parent, TutorialController& tutorial) {
  tutorial._bgBlack2 = Dim("Dim2", parent)->gameObject();
  auto* ring = Highlighter("Highlighter6", parent, {0.5f, 0.5f}, {0, 0}, {560, 220});
  Engine::Ref<TutorialController> ref = &tutorial;
  auto* copy = MakeButton(Fill("MenuButtonCopy", ring, 20), "UI/Button_Green", [ref] {
    if (ref) ref->OnMenuClicked();
  });
  Label(Fill("Label", copy->transform()), 56, Text("popUpMenu", Type::UPPER));
  tutorial._highlighter6 = ring;
  tutorial._highlighterButtonObj6 = copy->gameObject();
  tutorial._arrowObject5 = Arrow("Arrow5", ring, {0.5f, 1}, {0, 110})->gameObject();
}

}  // namespace

void BuildLevelTutorial(References& references, HudManager&) {
  auto* tutorial = GameObject::Create("TutorialController")->AddComponent<MF::TutorialController>();
  references.SetTutorialController(tutorial);

  Engine::Canvas* dimCanvas = MakePortraitCanvas("TutorialDimCanvas", DimOrder);
  if (Engine::Camera* camera = Engine::Camera::main()) {
    dimCanvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    dimCanvas->worldCamera = camera;
    dimCanvas->planeDistance = 5;
  }
  tutorial->_bgBlack = Dim("Dim", dimCanvas->transform());

  Engine::Transform* overlay = MakePortraitCanvas("TutorialCanvas", OverlayOrder)->transform();
  BuildComboPicture(Explanation(overlay, *tutorial, {0, ExplanationFromTop}, {0.5f, 1}), *tutorial);
  BuildHudPointers(overlay, *tutorial);
  BuildNewItemPanel(overlay, *tutorial);
  BuildWonPopUpPointer(overlay, *tutorial);
  BuildHand(*tutorial);
}

}  // namespace MF::Scenes

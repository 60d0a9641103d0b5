#include "Scenes/Common/TutorialOverlay.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/MainMenu/MenuTypes.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace MenuWidgets;
using namespace TutorialOverlay;
using Type = Localization::LocalizationManager::TextType;

// The bottom bar's buttons: five equal slots, inset like the menu's own.
constexpr float BarButtonY = 132;
constexpr Engine::Vector2 BarButtonSize = {208, 168};
// The hero screen's upgrade and buy button, above the bottom bar.
constexpr Engine::Vector2 HeroButtonCentre = {0, 440};
constexpr Engine::Vector2 HeroButtonSize = {480, 150};
constexpr float ArrowLift = 170;
// The header's hero avatar, from the canvas's upper-left corner.
constexpr Engine::Vector2 HeaderAvatarCentre = {SafeMargin + 72, -SafeMargin - 88};

float BarButtonX(MenuTypes type) { return (static_cast<float>(type) + 0.5f) * Width / kMenuCount - Width / 2; }

using Localization::Text;

// The bottom bar's labels, whose longest translations fill the bar's fifth of the width.
constexpr float BarLabelSize = 36;

// A highlighted copy of a button: its picture and label over the real one, calling the tutorial.
// The label may reach a little past the sides, as the real bar's labels reach into its gaps.
Engine::GameObject* ButtonCopy(const std::string& name, Engine::RectTransform* rect, const std::string& sprite,
                               const char* labelKey, std::function<void()> onClick, float labelSize = 44) {
  auto* button = MakeButton(rect, sprite, std::move(onClick));
  auto* labelRect = Rect("Label", button->transform(), {0, 0}, {1, 1}, {0, 0}, {8, -24});
  auto* label = Label(labelRect, labelSize, Text(labelKey, Type::UPPER));
  // The lit tab is bright: its label is dark, as on the real bar's selected button.
  if (sprite == "UI/TabSelected") label->color = SelectedLabelColour;
  button->gameObject()->name = name;
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

// Ring, copy and arrow over one bottom-bar button.
struct BarPointer {
  Engine::GameObject* ring;
  Engine::GameObject* copy;
  Engine::GameObject* arrow;
};

BarPointer PointAtBarButton(Engine::Transform* canvas, MenuTypes type, const char* labelKey, const std::string& tag,
                            std::function<void()> onClick) {
  const Engine::Vector2 centre = {BarButtonX(type), BarButtonY};
  auto* ring = Highlighter("Highlighter" + tag, canvas, {0.5f, 0}, centre, BarButtonSize + Engine::Vector2{40, 40});
  auto* copy = ButtonCopy("ButtonCopy" + tag, At("ButtonCopy" + tag, canvas, {0.5f, 0}, centre, BarButtonSize),
                          "UI/TabSelected", labelKey, std::move(onClick), BarLabelSize);
  auto* arrow = Arrow("Arrow" + tag, canvas, {0.5f, 0}, centre + Engine::Vector2{0, ArrowLift});
  return {ring->gameObject(), copy, arrow->gameObject()};
}

}  // namespace

// The menu tutorial's overlay: the dims, the explanation, and the arrows, rings and highlighted
// button copies of the hero tutorials, above everything else in the menu.
void BuildMenuTutorial(Engine::Transform* canvas, MainMenuController&, ReferencesMenu& registry) {
  auto* tutorial = canvas->gameObject()->AddComponent<TutorialController>();
  registry._tutorialController = tutorial;
  Engine::Ref<TutorialController> ref = tutorial;
  auto call = [ref](void (TutorialController::*method)()) {
    return [ref, method] {
      if (TutorialController* t = ref.get()) (t->*method)();
    };
  };

  tutorial->_bgBlack = Dim("Dim", canvas);
  tutorial->_bgBlackHeroMenu = Dim("HeroScreenDim", canvas)->gameObject();
  Engine::RectTransform* panel = Explanation(canvas, *tutorial, {0, 1150});
  auto* okay = MakeButton(At("OkayButton", panel, {0.5f, 0}, {0, -90}, {360, 130}), "UI/Button_Green",
                          call(&TutorialController::CloseButtonClicked));
  Label(Fill("Label", okay->transform()), 52, "OK");
  okay->gameObject()->SetActive(false);
  tutorial->_okayButton = okay->gameObject();

  // The hero button of the bottom bar; the second ring marks the hero's avatar in the header.
  const BarPointer hero =
      PointAtBarButton(canvas, MenuTypes::Hero, "menuHeroes", "1", call(&TutorialController::HeroMenuButtonClicked));
  tutorial->_highlighter0 = hero.ring;
  tutorial->_highlighterButtonObj1 = hero.copy;
  tutorial->_arrowObject1 = hero.arrow;
  tutorial->_highlighter1 = Highlighter("Highlighter1", canvas, {0, 1}, HeaderAvatarCentre, {200, 200})->gameObject();

  // The home button of the bottom bar.
  const BarPointer home =
      PointAtBarButton(canvas, MenuTypes::Home, "menuHome", "4", call(&TutorialController::HomeMenuButtonClicked));
  tutorial->_highlighter4 = home.ring;
  tutorial->_highlighterButtonObj4 = home.copy;
  tutorial->_arrowObject3 = home.arrow;

  // The hero screen's upgrade button.
  auto* upgradeRing =
      Highlighter("Highlighter2", canvas, {0.5f, 0}, HeroButtonCentre, HeroButtonSize + Engine::Vector2{40, 40});
  tutorial->_highlighter2 = upgradeRing->gameObject();
  tutorial->_highlighterButtonObj2 =
      ButtonCopy("ButtonCopy2", At("ButtonCopy2", canvas, {0.5f, 0}, HeroButtonCentre, HeroButtonSize),
                 "UI/Button_Green", "upgrade", call(&TutorialController::HeroUpgradeButtonClicked));
  tutorial->_arrowObject2 =
      Arrow("Arrow2", canvas, {0.5f, 0}, HeroButtonCentre + Engine::Vector2{0, ArrowLift})->gameObject();

  // The buy button: its ring is moved onto the hero screen's button when the step shows, and the
  // copy and the arrow go with it.
  auto* buyRing =
      Highlighter("Highlighter5", canvas, {0.5f, 0}, HeroButtonCentre, HeroButtonSize + Engine::Vector2{40, 40});
  tutorial->_highlighter5 = buyRing;
  tutorial->_highlighterButtonObj5 = ButtonCopy("ButtonCopy5", Fill("ButtonCopy5", buyRing, 20), "UI/Button_Green",
                                                "popUpBuy", call(&TutorialController::BuyHeroClicked));
  tutorial->_arrowObject4 = Arrow("Arrow4", buyRing, {0.5f, 1}, {0, ArrowLift - 80})->gameObject();
}

}  // namespace MF::Scenes

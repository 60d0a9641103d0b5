// The menu tutorials on the hero screen: the first upgrade of hero 0, the purchase of hero 1 once
// it unlocks, and the test-mode upgrade at level 7. Each step points at one button; its highlighted
// copy calls a handler here that does the real action and moves on. While one runs, the strip
// cannot be swiped.
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Tutorial/TutorialUi.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace MF {

using TutorialUi::Show;
using TutorialUi::ShowObject;

namespace {

// The hero screen opens with a slide; its step waits for it.
constexpr float HeroMenuDelay = 0.1f;
// The sorting order that lifts the hero carousel over the tutorial's dim.
constexpr int CarouselOverDim = 100;
// The antidotes given by the new-hero tutorial; the hero costs half of it.
constexpr int HeroGift = 10;
constexpr int HeroGiftSpent = 5;

// Looked up again on each use, so nothing here holds on to a menu that has gone; both helpers
// below do nothing when there is no menu.
MainMenuController* Menu() { return ReferencesMenu::MainMenuController(); }

void SetScrollInUse(bool value) {
  if (MainMenuController* menu = Menu()) menu->SetScrollInUse(value);
}

void ChangeMenu(MenuTypes type) {
  if (MainMenuController* menu = Menu()) menu->ChangeMenu(type);
}

// Lifting sets the override and the order together; lowering only clears the override and leaves
// the order as it is. PointAtUpgradeButton lifts and EndHeroTutorial lowers, so the carousel stays
// lifted through the steps in between.
void SetCarouselOverDim(bool over) {
  if (Engine::Canvas* canvas = ReferencesMenu::HeroMenuScrollViewportCanvas()) {
    canvas->overrideSorting = over;
    if (over) canvas->sortingOrder = CarouselOverDim;
  }
}

// A hero with no entry in the save reads as level 0, so a short or empty list counts as not owned
// and not upgraded.
int HeroLevel(Save::SaveGame& save, size_t hero) {
  const auto& levels = save.HeroData().HeroLevels;
  return hero < levels.size() ? levels[hero] : 0;
}

}  // namespace

// The three lambdas fill MenuActions by position, so their order must stay that of its fields:
// upgrade, buy or select, scroll. Each finds its target when called rather than now, because this
// runs as a member initializer while the component is being built.
TutorialController::MenuActions TutorialController::DefaultMenuActions() {
  return {[] {
            if (auto* heroes = ReferencesMenu::HeroMenuController()) heroes->UpgradeButtonClicked();
          },
          [] {
            if (auto* heroes = ReferencesMenu::HeroMenuController()) heroes->SelectButtonClicked();
          },
          [](bool isLeft) {
            if (auto* carousel = ReferencesMenu::HeroMenuScroll()) carousel->ArrowPressed(isLeft);
          }};
}

void TutorialController::CheckMenuTutorials() {
  auto* save = Save::SaveGame::Instance();
  if (!save) return;
  const int level = save->GameData().LevelID;
  _isGrimletsHeroTutorial = BoardServices::HexlingsLevelTest();
  if (_isGrimletsHeroTutorial) {
    // The test mode's hero tutorial runs at every menu start while the level is 7.
    if (level != 7) return;
    _isTutorialActive = true;
    _step = 0;
    SetGrimletsHeroTutorial();
    return;
  }
  const Save::TutorialData& done = save->TutorialData();
  // Hero 0 at level 0 or 1 counts as not yet upgraded. A player who has already raised it to 2
  // gets no tutorial, even with the completion flag unset.
  if (level > 0 && !done.IsHeroTutorialCompleted && HeroLevel(*save, 0) <= 1) {
    _step = 0;
    _isTutorialActive = true;
    _isNewHeroTutorial = false;
    SetHeroTutorial();
  }
  const auto heroes = Configs::HeroConfiguration();
  // The null and size tests must come before the index: without a configuration, or with only one
  // hero in it, hero 1 counts as locked.
  const bool heroOneUnlocked = heroes && heroes->Heroes.size() > 1 && level >= heroes->Heroes[1].UnlockLevel;
  if (!done.IsNewHeroTutorialCompleted && heroOneUnlocked && HeroLevel(*save, 1) <= 0) {
    // SetNewHeroTutorial counts from 0 and raises the step on leaving, unlike the other two, which
    // raise it on entry. All three still start from 0.
    _step = 0;
    _isTutorialActive = true;
    _isNewHeroTutorial = true;
    SetNewHeroTutorial();
  }
}

// Called after the step is raised, so the number sent is that of the step about to show, and the
// closing step is reported too. The parameters pair up by position: "level" is "hero" and "step"
// is the number.
void TutorialController::ReportHeroStep() const {
  const bool test = _isGrimletsHeroTutorial;
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendCustomEventParam(
        test ? "tutorial_hexlings" : "tutorial",
        FirebaseController::CustomParams({"level", "step"}, {"hero", std::to_string(_step)}));
  // Here the number is part of the event name: step 2 gives Tutorial:Hero:Step_2, or
  // TutorialHexlings:Hero:Step_2 in the test mode.
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(
        Engine::Format(test ? "TutorialHexlings:Hero:Step_{0}" : "Tutorial:Hero:Step_{0}", _step));
}

// Each call moves one step on. A full run is 1 at menu start, 2 from SetHeroMenu once the screen
// is open, 3 after the upgrade click and 4 after the home click. BuyHeroClicked also enters here
// at 3 for the new-hero tutorial, so case 3 must suit both.
void TutorialController::SetHeroTutorial() {
  ++_step;
  ReportHeroStep();
  switch (_step) {
    case 1:
      SetScrollInUse(true);
      PointAtHeroButton("feature1");
      return;
    case 2: PointAtUpgradeButton(); return;
    case 3: PointAtHomeButton(); return;
    case 4: EndHeroTutorial(&Save::TutorialData::IsHeroTutorialCompleted); return;
    default: return;
  }
}

// Shows the current step, then raises the counter, so the cases start at 0. This function reports
// nothing itself; the new-hero run's report comes from BuyHeroClicked going through
// SetHeroTutorial.
void TutorialController::SetNewHeroTutorial() {
  switch (_step) {
    case 0:
      // The strip must stay on the hero screen until the purchase is made.
      SetScrollInUse(true);
      PointAtHeroButton("feature2");
      break;
    case 1:
      // The highlighter is put on the real button's position at run time; if either one is missing
      // it stays where it was, and the step still shows.
      if (Engine::RectTransform* button = ReferencesMenu::HeroUpgradeButtonRect(); button && _highlighter5)
        _highlighter5->SetPosition(button->position());
      ShowObject(_bgBlack, false);
      Show(_bgBlackHeroMenu, true);
      Show(_arrowObject4, true);
      ShowObject(_highlighter5, true);
      Show(_highlighterButtonObj5, true);
      break;
    case 2: PointAtHomeButton(); break;
    case 3: EndHeroTutorial(&Save::TutorialData::IsNewHeroTutorialCompleted); break;
    default: break;
  }
  ++_step;
}

void TutorialController::SetGrimletsHeroTutorial() {
  ++_step;
  ReportHeroStep();
  switch (_step) {
    case 1:
      SetScrollInUse(true);
      Show(_okayButton, false);
      PointAtHeroButton("featureB7_1");
      return;
    case 2: PointAtUpgradeButton(); return;
    // This step only explains, so the okay button hidden in step 1 comes back and the close button
    // can be pressed, instead of a highlighted copy being shown.
    case 3:
      Show(_okayButton, true);
      SetCloseInteractable(true);
      ShowObject(_bgBlack, true);
      SetExplanation("featureB7_2");
      return;
    case 4: PointAtHomeButton(); return;
    case 5: EndHeroTutorial(&Save::TutorialData::IsGrimletsHeroTutorialCompleted); return;
    default: return;
  }
}

// ---- the steps the hero tutorials share ----

void TutorialController::PointAtHeroButton(const char* explanation) {
  SetCloseInteractable(false);
  ShowObject(_bgBlack, true);
  SetExplanation(explanation);
  // The list holds pointers to the references, so no reference is copied; all its entries must be
  // of the same reference type, which is why the RectTransform members are handled apart.
  for (const auto* object : {&_arrowObject1, &_highlighter0, &_highlighter1, &_highlighterButtonObj1})
    Show(*object, true);
}

void TutorialController::PointAtUpgradeButton() {
  SetCarouselOverDim(true);
  // The level dim gives way to the hero screen's own dim, shown just below.
  ShowObject(_bgBlack, false);
  for (const auto* object : {&_bgBlackHeroMenu, &_arrowObject2, &_highlighter2, &_highlighterButtonObj2})
    Show(*object, true);
}

void TutorialController::PointAtHomeButton() {
  ShowObject(_bgBlack, true);
  for (const auto* object : {&_arrowObject3, &_highlighter4, &_highlighterButtonObj4}) Show(*object, true);
}

// The member pointer lets all three tutorials share this ending while each sets its own flag. It
// undoes what the steps left behind: the lifted carousel, the visible UI, the active state and the
// swipe lock taken in the first step.
void TutorialController::EndHeroTutorial(bool Save::TutorialData::*completed) {
  SetCarouselOverDim(false);
  CloseAllMenu();
  _isTutorialActive = false;
  if (auto* save = Save::SaveGame::Instance()) save->TutorialData().*completed = true;
  SetScrollInUse(false);
}

// ---- the highlighted button copies ----

void TutorialController::HeroMenuButtonClicked() {
  ChangeMenu(MenuTypes::Hero);
  CloseAllMenu();
  // The method is found by its name, so renaming SetHeroMenu means changing this string too.
  Invoke("SetHeroMenu", HeroMenuDelay);
}

void TutorialController::SetHeroMenu() {
  if (_isGrimletsHeroTutorial) {
    SetGrimletsHeroTutorial();
  } else if (_isNewHeroTutorial) {
    SetNewHeroTutorial();
    // The argument is isLeft, so false presses the right arrow, towards hero 1. This follows the
    // step, which has already placed its highlighter on the button.
    if (_menuActions.ScrollHeroes) _menuActions.ScrollHeroes(false);
  } else {
    SetHeroTutorial();
  }
}

// There is no new-hero branch: that tutorial shows the purchase button instead, whose handler is
// BuyHeroClicked.
void TutorialController::HeroUpgradeButtonClicked() {
  if (_menuActions.UpgradeHero) _menuActions.UpgradeHero();
  CloseAllMenu();
  if (_isGrimletsHeroTutorial) SetGrimletsHeroTutorial();
  else SetHeroTutorial();
}

void TutorialController::BuyHeroClicked() {
  CloseAllMenu();
  // The gift must be added before the purchase below, or a player with no antidotes could not pay
  // for the hero.
  if (auto* save = Save::SaveGame::Instance()) save->PlayerData().ChangeAntidotes(HeroGift);
  if (MoneyEarnAnimation* flight = ReferencesMenu::MoneyEarnAnimation(); flight && _highlighter5)
    flight->PlayAntidoteAnimation(_highlighter5->position());
  if (_menuActions.BuyOrSelectHero) _menuActions.BuyOrSelectHero();
  // The new-hero run arrives with the step at 2. This call raises it to 3, reports it and points
  // at the home button; the home click then enters SetNewHeroTutorial at case 3, which ends the
  // tutorial.
  SetHeroTutorial();
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, FirebaseController::CurrencyUsed::antidote,
                                 HeroGiftSpent);
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, "Antidote", HeroGiftSpent, "HeroGift",
                                  "HeroGift");
}

void TutorialController::HomeMenuButtonClicked() {
  // Must come before the step change below, which would otherwise have its own arrows and
  // highlights hidden at once.
  CloseAllMenu();
  ChangeMenu(MenuTypes::Home);
  if (_isGrimletsHeroTutorial) SetGrimletsHeroTutorial();
  else if (_isNewHeroTutorial) SetNewHeroTutorial();
  else SetHeroTutorial();
}

// Hides the pieces of all the hero steps whichever one is showing, so the click handlers need not
// know the current step, and repeated calls do no harm. It leaves the step, the swipe lock and the
// lifted carousel alone, since the tutorial may still be running.
void TutorialController::CloseAllMenu() {
  if (_closeButtonHeroMenu) _closeButtonHeroMenu->interactable = false;
  SetCloseInteractable(false);
  ShowObject(_bgBlack, false);
  Show(_explanationBg, false);
  for (const auto* object :
       {&_arrowObject1, &_arrowObject2, &_arrowObject3, &_arrowObject4, &_highlighter0, &_highlighter1, &_highlighter2,
        &_highlighter4, &_highlighterButtonObj1, &_highlighterButtonObj2, &_highlighterButtonObj4,
        &_highlighterButtonObj5, &_bgBlackHeroMenu})
    Show(*object, false);
  ShowObject(_highlighter5, false);
}

void TutorialController::SetButtonController() {
  Show(_bgBlack2, true);
  Show(_arrowObject5, true);
  ShowObject(_highlighter6, true);
  Show(_highlighterButtonObj6, true);
  // Without the popup's button the highlighter keeps its scene position; everything above is shown
  // either way.
  if (_highlighter6 && _gameWonMenuButton) _highlighter6->SetPosition(_gameWonMenuButton->position());
}

}  // namespace MF

#include "Scripts/Menus/Energy/EnergyPopUp.h"

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyItem.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

// The longest a play request waits after the popup for the home screen to come to rest.
constexpr int kMaxPlayWaitFrames = 60;

// The tap that closed the popup also reached the menu, whose strip may still be settling back
// onto the home screen (play works only at rest), so the request waits for it a moment.
Engine::Coroutine PlayWhenHomeAtRest(Engine::Ref<MainMenuController> menu) {
  for (int frame = 0; frame < kMaxPlayWaitFrames; ++frame) {
    MainMenuController* m = menu.get();
    if (!m) co_return;
    if (!m->SwipeInAction() && m->IsHomeMenuOpen()) break;
    co_await Engine::WaitForNextFrame();
  }
  if (MainMenuController* m = menu.get()) m->PlayClicked();
}

bool HasAntidotes() {
  auto* save = Save::SaveGame::Instance();
  return save && save->PlayerData().Antidotes.CompareTo(0) > 0;
}

}  // namespace

void EnergyPopUp::OnEnable() {
  WhileEnabled(EnergyController::FreeEnergyTimeChanged.Subscribe([this] { FreeEnergyTimeChangedHandler(); }));
}

void EnergyPopUp::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  KillFades();
  _closing = false;
}

void EnergyPopUp::Open(bool fromMenuPop) {
  _openMenuPlayPopUp = fromMenuPop;
  _closing = false;
  if (_buyButton) _buyButton->interactable = HasAntidotes();
  gameObject()->SetActive(true);
  // An opening during the closing fade wins: the closing would hide the popup just opened.
  KillFades();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    _tween1 = Engine::Tweens::Fade(_canvasGroup.get(), 1, FadeTime);
  }
  _waitForLocalized = Localization::Text("waitFor");
}

void EnergyPopUp::Close() {
  if (!IsOpen()) return;
  _closing = true;
  // Nothing can be bought while the popup fades out.
  if (_buyButton) _buyButton->interactable = false;
  KillFades();
  if (!_canvasGroup) {
    Hidden();
    return;
  }
  _canvasGroup->alpha = 1;
  Engine::Ref<EnergyPopUp> self(this);
  _tween2 = Engine::Tweens::Fade(_canvasGroup.get(), 0, FadeTime).OnComplete([self] {
    if (EnergyPopUp* popUp = self.get()) popUp->Hidden();
  });
}

void EnergyPopUp::Hidden() {
  const bool fromMenu = _openMenuPlayPopUp;
  gameObject()->SetActive(false);
  if (!fromMenu) return;
  // The play request goes on only when it can start the level; asking it again without energy
  // would open this popup once more, and the player could never leave it.
  auto* save = Save::SaveGame::Instance();
  if (!save || !save->EnergyData().HasEnoughEnergy()) return;
  if (MainMenuController* menu = ReferencesMenu::MainMenuController())
    menu->StartCoroutine(PlayWhenHomeAtRest(Engine::Ref<MainMenuController>(menu)));
}

void EnergyPopUp::FillUpNowClicked() {
  // Checked again here: the button may have been pressed as the popup began to close, or after
  // the last antidote went elsewhere.
  if (!IsOpen() || _closing || !HasAntidotes()) return;
  auto* save = Save::SaveGame::Instance();
  save->PlayerData().ChangeAntidotes(-1);
  save->EnergyData().AddEnergy(1);
  Save::SaveGame::SaveProgress();

  MoneyEarnAnimation* flight =
      EnergyItem::InMenuScene() ? ReferencesMenu::MoneyEarnAnimation() : References::MoneyEarnAnimation();
  if (flight && _energyAnimStartPoint) flight->PlayEnerygAnimation(_energyAnimStartPoint->position());

  if (auto* firebase = FirebaseController::Instance())
    firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::energy_fill,
                                  FirebaseController::CurrencyUsed::antidote, 1);
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Antidote", 1, "EnergyFill",
                                  "EnergyFill");
  Close();
}

void EnergyPopUp::FreeEnergyTimeChangedHandler() {
  auto* save = Save::SaveGame::Instance();
  if (!save || !_waitForText) return;
  _waitForText->text =
      Engine::Format("{0} <color=#FFFFFF>{1}<#FFFFFF>", _waitForLocalized, save->EnergyData().FreeEnergyRemainingTime);
}

void EnergyPopUp::KillFades() {
  _tween1.Kill();
  _tween2.Kill();
}

}  // namespace MF

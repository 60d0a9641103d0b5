/*
 * Draws the energy meter and drives the saved record's refill and free-energy countdowns. Record
 * events and enabling lead to SetUI, which picks the normal or the free look and, on the one
 * display that owns the countdowns, restarts the matching routine. Each tick changes the record
 * first and then has every enabled display rewrite its timer. A finished refill grants a unit,
 * whose change event leads back to SetUI and so to the next countdown. The displays share a static
 * list in enabling order, and its first live entry is the owner.
 */
#include "Scripts/Menus/Energy/EnergyController.h"

#include <algorithm>

#include "Scripts/Menus/Energy/TimerText.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"

namespace MF {

namespace {

// Looked up afresh at each use and null while there is no save, so callers must test it.
Save::EnergyData* Record() {
  auto* save = Save::SaveGame::Instance();
  return save ? &save->EnergyData() : nullptr;
}

// An empty text hides the label's object and leaves its old string in place.
void Show(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (!label) return;
  label->gameObject()->SetActive(!text.empty());
  if (!text.empty()) label->text = text;
}

}  // namespace

void EnergyController::OnEnable() {
  WhileEnabled(Save::EnergyData::EnergyAmountChanged.Subscribe([this] { EnergyAmountChanged(); }));
  WhileEnabled(Save::EnergyData::FreeEnergyGiven.Subscribe([this] { FreeEnergyGiven(); }));
  // Joins the list before drawing, because SetUI starts a countdown only for the list's first live
  // display.
  s_enabled.emplace_back(this);
  SetUI(false);
}

void EnergyController::OnDisable() {
  // Asked before this display leaves the list; afterwards the answer would be false and no other
  // display would take over.
  const bool ranCountdowns = RunsCountdowns();
  StopCountdown(_countdown);
  StopCountdown(_giftCountdown);
  std::erase_if(s_enabled, [this](const Engine::Ref<EnergyController>& c) { return !c || c.get() == this; });
  // The next display takes the countdowns over, so the record keeps ticking.
  if (ranCountdowns && !s_enabled.empty()) s_enabled.front()->SetUI(false);
}

bool EnergyController::RunsCountdowns() const {
  for (const auto& display : s_enabled)
    if (display) return display.get() == this;
  return false;
}

void EnergyController::EnergyAmountChanged() { SetUI(false); }

void EnergyController::FreeEnergyGiven() { SetUI(true); }

void EnergyController::SetUI(bool freeEnergyActive) {
  Save::EnergyData* energy = Record();
  if (!energy) return;
  const bool owner = RunsCountdowns();
  // Free time on the record outweighs a request for the normal look: with 30 left, SetUI(false)
  // still shows free energy; with 1 left it does not.
  _showsFreeEnergy = freeEnergyActive || energy->FreeEnergyRemainingTime > 1;
  if (!_isInGame)
    for (const auto& object : _freeEnergyObjects)
      if (object) object->SetActive(_showsFreeEnergy);

  if (_showsFreeEnergy) {
    for (const auto& item : energyItems)
      if (item) item->SetUI(false);
    WriteGiftText();
    if (!owner) return;
    // The refill countdown is neither started nor stopped here, so one already running goes on
    // behind the free look.
    Restart(_giftCountdown, FreeEnergyRoutine());
    return;
  }

  // With Energy at 3, icons 0 to 2 are drawn full and those from 3 on empty.
  for (size_t i = 0; i < energyItems.size(); ++i)
    if (energyItems[i]) energyItems[i]->SetUI(static_cast<int>(i) >= energy->Energy);
  WriteRefillText();
  if (!owner) return;
  // A full meter has nothing to count down; a countdown left running would grant a unit more.
  if (energy->Energy > Save::EnergyData::MaxEnergy - 1) {
    StopCountdown(_countdown);
    return;
  }
  Restart(_countdown, RefillRoutine());
}

Engine::Coroutine EnergyController::RefillRoutine() {
  while (true) {
    Save::EnergyData* energy = Record();
    if (!energy) co_return;
    if (energy->EnergyFillTime <= 0) break;
    co_await Engine::WaitForSeconds(1);
    // The save may have gone during the wait, so the pointer taken before it is not reused.
    if (!(energy = Record())) co_return;
    energy->EnergyFillTime -= 1;
    WriteEveryTimer();
  }
  Save::EnergyData* energy = Record();
  if (!energy) co_return;
  // Granting the unit has to stay the last step, since the redraw it sets off stops and replaces
  // this very routine.
  energy->EnergyFillTime = 0;
  // Redraws every display and, below the cap, starts the next countdown.
  energy->AddEnergy(1);
}

Engine::Coroutine EnergyController::FreeEnergyRoutine() {
  while (true) {
    Save::EnergyData* energy = Record();
    if (!energy) co_return;
    if (energy->FreeEnergyRemainingTime <= 0) break;
    co_await Engine::WaitForSeconds(1);
    if (!(energy = Record())) co_return;
    energy->FreeEnergyRemainingTime -= 1;
    // Raised after the subtraction, so listeners such as the energy popup read the new time.
    FreeEnergyTimeChanged.Invoke();
    WriteEveryTimer();
  }
  Save::EnergyData* energy = Record();
  if (!energy) co_return;
  energy->FreeEnergyRemainingTime = 0;
  // Back to the normal look and its refill countdown: free energy may have hidden a meter below
  // the cap, which must go on refilling.
  std::vector<Engine::Ref<EnergyController>> displays = s_enabled;
  for (const auto& display : displays)
    if (display) display->SetUI(false);
}

void EnergyController::WriteEveryTimer() {
  // Loops over a copy, so a change to the shared list on the way cannot invalidate the iteration.
  std::vector<Engine::Ref<EnergyController>> displays = s_enabled;
  for (const auto& display : displays)
    if (display) display->WriteTimer();
}

void EnergyController::WriteTimer() {
  // Goes by the look last drawn, not by the time left, so the free text stays through the final
  // second until the routine redraws at 0.
  if (_showsFreeEnergy) WriteGiftText();
  else WriteRefillText();
}

void EnergyController::WriteRefillText() {
  if (Save::EnergyData* energy = Record()) Show(_timeLeftText, TimerText::Of(energy->EnergyFillTime));
}

void EnergyController::WriteGiftText() {
  Save::EnergyData* energy = Record();
  if (!energy) return;
  const std::string timer = TimerText::Of(energy->FreeEnergyRemainingTime);
  if (timer.empty()) {
    Show(_timeLeftText, "");
    if (!_isInGame) Show(_timeLeftText2, "");
    return;
  }
  const std::string freeFor = Localization::Text("freeFor");
  Show(_timeLeftText, freeFor + ": " + timer);
  if (!_isInGame) Show(_timeLeftText2, timer);
}

// The old countdown must stop before the new one starts, or both would take seconds off the same
// record and time would run double.
void EnergyController::Restart(Engine::CoroutineHandle& handle, Engine::Coroutine routine) {
  StopCountdown(handle);
  Engine::CoroutineHandle started = StartCoroutine(std::move(routine));
  // A routine that grants its unit at once redraws this display, which has then stored the
  // countdown that follows; that one is kept.
  if (!handle.IsRunning()) handle = started;
}

// Clearing the handle lets Restart tell, once the new routine has started, whether a nested
// restart has already stored a running one.
void EnergyController::StopCountdown(Engine::CoroutineHandle& handle) {
  StopCoroutine(handle);
  handle = {};
}

}  // namespace MF

#pragma once
// An energy display (the menu's header or the game scene's HUD): one icon per unit and the time
// to the next unit, or, while free energy runs, every icon full and the free time left. The
// display also runs the energy record's two countdowns, one tick per second of game time.
//
// The countdowns change the saved record, so of all the displays enabled at once only the first
// one enabled ticks them; the others redraw after each of its ticks. When it goes, the next
// enabled display takes the countdowns over.
#include <vector>

#include "Scripts/Menus/Energy/EnergyItem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"
#include "engine/ui/Text.h"

namespace MF {

class EnergyController : public Engine::Component {
 public:
  // One icon per unit.
  std::vector<Engine::Ref<EnergyItem>> energyItems;
  // The HUD's copy.
  bool _isInGame = false;
  // Menu only: shown while free energy runs.
  std::vector<Engine::Ref<Engine::GameObject>> _freeEnergyObjects;
  // The timer; the second label (menu only) shows the free time alone.
  Engine::Ref<Engine::Text> _timeLeftText, _timeLeftText2;

  // Raised after each second the free-energy countdown takes off.
  static inline Engine::Event<> FreeEnergyTimeChanged;

  // Redraws the display and restarts the countdown that matches it.
  void SetUI(bool freeEnergyActive);
  // Listeners of the energy record's events.
  void EnergyAmountChanged();
  void FreeEnergyGiven();

  // True for the display that runs the countdowns.
  bool RunsCountdowns() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Coroutine RefillRoutine();
  Engine::Coroutine FreeEnergyRoutine();
  // Rewrites the timer of the look the display has.
  void WriteTimer();
  void WriteRefillText();
  void WriteGiftText();
  // Every enabled display rewrites its timer (after a tick).
  static void WriteEveryTimer();
  void StopCountdown(Engine::CoroutineHandle& handle);
  void Restart(Engine::CoroutineHandle& handle, Engine::Coroutine routine);

  static inline std::vector<Engine::Ref<EnergyController>> s_enabled;

  bool _showsFreeEnergy = false;
  Engine::CoroutineHandle _countdown, _giftCountdown;
};

}  // namespace MF

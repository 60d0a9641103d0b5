#pragma once
// The stall watchdog of the game scene. The hand-over to the battle, the battle and the combo
// check each end only when some animation or event arrives; if it never does, the level would
// hang with input off. The watchdog restarts its timers on every state change of the level; when
// one of those three states lasts too long it repairs the board and forces the puzzle turn, and
// when even that leaves the state unchanged it sends a diagnostic report and repairs again.
// Its timers count game time, so a paused game stops them.
#include <string>

#include "Scripts/Game/Managers/GameManager.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"

namespace MF {

// What the watchdog asks the level manager to force.
struct StateCheckerSetStateArgs {
  GameManager::State::Type NewState = GameManager::State::Type::None;
};

class StateChecker : public Engine::Component {
 public:
  using SetStateArgs = StateCheckerSetStateArgs;

  // How long a watched state may last before the first repair.
  static constexpr int HandOverLimit = 4;
  static constexpr int BattleLimit = 12;
  // Delay of the repair after the first timer, and length of the second timer.
  static constexpr float RepairDelay = 3;
  static constexpr int ReportDelay = 5;
  // Delay of the second repair after the report.
  static constexpr float SecondRepairDelay = 1;
  // How long a puzzle turn's board may keep an empty cell before it is repaired.
  static constexpr int HoleLimit = 4;

  // Raised by the repair to force a state (the level manager hands it to its state machine).
  static inline Engine::Event<StateChecker*, const SetStateArgs&> SetState;

  StateChecker();

  // The repair: fills empty slots, destroys block objects no slot holds, and forces the puzzle
  // turn from a watched state. Reports its own failures.
  void TryToFixTheGame();
  // The diagnostic text of a stalled level: saved records, scene, level manager, arena, hero,
  // hand-over and input, one "name: value" line each.
  std::string GetErrorLog() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Restarts the timers for the level's new state.
  void OnStateChanged();
  // Waits limit seconds, then schedules the repair and starts the second timer.
  Engine::Coroutine Countdown(int limit);
  // Waits seconds, then reports and schedules the second repair.
  Engine::Coroutine Countdown2(int seconds);
  // The watched state's limit in seconds; 0 for a state that is never timed.
  static int LimitOf(GameManager::State::Type state);
  // Through a puzzle turn: repairs the board once an empty cell has stayed for HoleLimit seconds.
  Engine::Coroutine WatchHoles();
  // True when a visible cell of the board holds neither a piece nor an obstacle.
  static bool BoardHasHoles();

  // One second of game time, the step of both countdowns; made on enable.
  double _waitSec = 0;
  Engine::CoroutineHandle _countdown;
  Engine::CoroutineHandle _countdown2;
};

}  // namespace MF

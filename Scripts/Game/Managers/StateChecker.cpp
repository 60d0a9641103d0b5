#include "Scripts/Game/Managers/StateChecker.h"

#include <exception>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/Misc/References.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace MF {

using Type = GameManager::State::Type;

namespace {

// The watched states are left only by the forced puzzle turn.
bool IsWatched(Type state) {
  return state == Type::Math3ToArena || state == Type::ArenaPlaying || state == Type::ComboCheck;
}

// A magnet strikes its targets one second each, so a magnet of a well-stocked colour keeps the
// hand-over busy for longer than its limit; that is the board working, not a stall.
bool MagnetFiring() {
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag("Block"))
    if (auto* magnet = object->GetComponent<Magnet>(); magnet && magnet->IsFiring()) return true;
  return false;
}

}  // namespace

StateChecker::StateChecker() {
  RegisterMethod("TryToFixTheGame", [this] { TryToFixTheGame(); });
}

void StateChecker::OnEnable() {
  _waitSec = 1;
  WhileEnabled(GameManager::StateChanged.Subscribe([this] { OnStateChanged(); }));
}

void StateChecker::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  _countdown = {};
  _countdown2 = {};
}

int StateChecker::LimitOf(Type state) {
  switch (state) {
    case Type::Math3ToArena:
    case Type::ComboCheck: return HandOverLimit;
    case Type::ArenaPlaying: return BattleLimit;
    default: return 0;
  }
}

void StateChecker::OnStateChanged() {
  GameManager* manager = References::GameManager();
  StopAllCoroutines();
  CancelInvoke();
  _countdown = {};
  _countdown2 = {};
  const int limit = manager ? LimitOf(manager->CurrentState()) : 0;
  if (limit > 0) _countdown = StartCoroutine(Countdown(limit));
  // A puzzle turn waits for the player, so it is not timed; but its board must be whole. A cell
  // left empty there has lost its refill (a pop that came after the turn's refill, or a refill
  // that failed), and nothing else would ever fill it: the player may find no chain and the level
  // would never end.
  if (manager && manager->CurrentState() == Type::Match3Playing) StartCoroutine(WatchHoles());
}

bool StateChecker::BoardHasHoles() {
  Grid* grid = References::Grid();
  if (!grid) return false;
  for (const auto& column : grid->Slots())
    for (const auto& slot : column)
      if (slot && slot->IsEmpty()) return true;
  return false;
}

Engine::Coroutine StateChecker::WatchHoles() {
  int seconds = 0;
  while (true) {
    co_await Engine::WaitForSeconds(1);
    seconds = BoardHasHoles() ? seconds + 1 : 0;
    if (seconds < HoleLimit) continue;
    seconds = 0;
    Engine::Debug::LogWarning("A puzzle turn's board kept an empty cell; repaired");
    TryToFixTheGame();
    // The turn whose pops left the holes never ended, so its lock would refuse every chain.
    if (PhaseSwitcher* switcher = References::PhaseSwitcher()) switcher->AbandonTurn();
    // The new blocks may leave no chain to draw.
    if (Grid* grid = References::Grid()) grid->CheckLevelSolution();
  }
}

Engine::Coroutine StateChecker::Countdown(int limit) {
  do {
    for (int i = 0; i < limit; ++i) co_await Engine::WaitForSeconds(_waitSec);
  } while (MagnetFiring());
  Invoke("TryToFixTheGame", RepairDelay);
  if (_countdown2.IsRunning()) StopCoroutine(_countdown2);
  _countdown2 = StartCoroutine(Countdown2(ReportDelay));
  _countdown = {};
}

Engine::Coroutine StateChecker::Countdown2(int seconds) {
  for (int i = 0; i < seconds; ++i) co_await Engine::WaitForSeconds(_waitSec);
  const std::string text = "Likely Error\n" + GetErrorLog();
  Report(text, std::runtime_error("Likely Error"));
  Engine::Debug::LogWarning(text);
  Invoke("TryToFixTheGame", SecondRepairDelay);
  _countdown2 = {};
}

void StateChecker::TryToFixTheGame() {
  RunGuarded("TryToFixTheGame", [&] {
    if (Grid* grid = References::Grid()) {
      for (const auto& column : grid->Slots()) {
        for (const auto& slot : column) {
          if (!slot || !slot->IsEmpty()) continue;
          auto* factory = Factory::BlockFactory::Instance();
          if (!factory) throw Factory::NullReferenceError("Missing BlockFactory instance");
          Block* block = factory->MakeBlock({Factory::BlockMakeType::Simple, SimpleBlock::GetSimpleBlock()});
          if (!block) continue;
          block->transform()->SetPosition(slot->Position());
          block->Move(slot.get(), 0.2f);
        }
      }
    }

    // A block object that no slot holds is a leftover of the stalled phase (a piece whose flight
    // or pop never finished); it would otherwise stay drawn over the board for the rest of the level.
    auto blocks = Engine::GameObject::FindGameObjectsWithTag("Block");
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
      Block* block = (*it)->GetComponent<Block>();
      if (!block) continue;
      Slot* slot = block->GetSlot();
      if (!slot || slot->Block() != block) Engine::Object::Destroy(*it);
    }

    GameManager* manager = References::GameManager();
    if (manager && IsWatched(manager->CurrentState())) SetState.Invoke(this, SetStateArgs{Type::Match3Playing});
  });
}

}  // namespace MF

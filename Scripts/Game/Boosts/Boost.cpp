/*
 * Prepares a boost for a level and answers what it costs and whether it may act. Start subscribes
 * to block pops, grid updates and the start of the puzzle phase, then enables the plus buttons,
 * shows the boost as locked or available and looks up its block count. In test-level mode the
 * level's own list decides availability; otherwise the level number does.
 */
#include "Scripts/Game/Boosts/Boost.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Boosts/BoostKinds.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Button.h"

namespace MF {

namespace {

const char* Exists(bool exists) { return exists ? "True" : "False"; }

void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool show) {
  for (const auto& ref : objects)
    if (Engine::GameObject* go = ref.get()) go->SetActive(show);
}

// Whether the test level being played offers the kind (a level outside the list offers none).
bool TestLevelOffers(Boost::BoostType type) {
  auto features = Configs::FeatureConfiguration();
  // Level ids count from 1 and the list from 0, so level 1 reads entry 0 and an id of 0 gives -1,
  // which the range check turns away.
  const int index = BoardServices::GameLevelID() - 1;
  if (!features || index < 0 || index >= static_cast<int>(features->AllLevels.size())) return false;
  const auto& level = features->AllLevels[static_cast<size_t>(index)];
  if (!level) return false;
  const auto& offered = level->availableBoostTypes;
  return std::find(offered.begin(), offered.end(), type) != offered.end();
}

}  // namespace

// The price doubles with each use: 1, 2, 4, then 8 after three uses. A negative count costs 1,
// like zero.
int Boost::GetBoostPrice(int usedBoostCount) {
  constexpr int maxShift = std::numeric_limits<int>::digits - 1;  // the highest power of two an int holds
  if (usedBoostCount <= 0) return 1;
  // Shifting further would overflow. With a 32-bit int the largest shift is 30, so from 31 uses on
  // the price stays at the largest int.
  if (usedBoostCount > maxShift) return std::numeric_limits<int>::max();
  return 1 << usedBoostCount;
}

// Needs both the puzzle phase and an empty chain, so a boost cannot fire while the player is
// drawing or the battle runs.
bool Boost::CanBoostAct() {
  GameManager* manager = GameManager::Instance();
  return manager && manager->CurrentState() == GameManager::State::Type::Match3Playing &&
         BoardServices::ChainLength() == 0;
}

void Boost::Start() {
  try {
    StartUnguarded();
  } catch (const std::exception& e) {
    Report(StartFailureLog(e), e, AfterReport::ClearBreadcrumb);
  }
}

// The block count comes last because it throws for an unknown kind. By then the subscriptions,
// buttons and lock display are in place, and Start reports the exception instead of passing it on.
void Boost::StartUnguarded() {
  WhileEnabled(Block::PopBegan.Subscribe([this](Block* b, const Block::PoppedEventArgs&) { PopBeganHandler(b); }));
  WhileEnabled(Grid::UpdateGridCompleted.Subscribe([this] { GridCompletedHandler(); }));
  WhileEnabled(GameManager::Match3Started.Subscribe([this] { Match3StartedHandler(); }));
  SetPlusButtons(true);
  SetBoostAvailability();
  SetBoostBlockCount();
}

// Records which of the references used in normal play were set when Start failed. In test-level
// mode only the exception text is logged.
std::string Boost::StartFailureLog(const std::exception& e) const {
  std::string log = "Boost.Start\n";
  if (!BoardServices::HexlingsLevelTest()) {
    log += Engine::Format("_plusButton: {0}\n", Exists(_plusButton.get() != nullptr));
    log += Engine::Format("_plusBlackButton: {0}\n", Exists(_plusBlackButton.get() != nullptr));
    log += Engine::Format("GameData: {0}\n", Exists(Save::SaveGame::Instance() != nullptr));
    log += Engine::Format("_lockObjects: {0}\n", Exists(!_lockObjects.empty()));
    log += Engine::Format("_availableObjects: {0}\n", Exists(!_availableObjects.empty()));
  }
  return log + "ex: " + e.what() + "\n";
}

void Boost::OnDisable() {
  StopAllCoroutines();
  _tween.Kill();
  _grimletsTween.Kill();
}

void Boost::SetPlusButtons(bool interactable) {
  // The black button follows the flag in both modes, the other one only outside test-level mode.
  if (Engine::Button* black = _plusBlackButton.get()) black->interactable = interactable;
  if (BoardServices::HexlingsLevelTest()) return;
  if (Engine::Button* plus = _plusButton.get()) plus->interactable = interactable;
}

void Boost::SetBoostAvailability() {
  if (BoardServices::HexlingsLevelTest()) {
    // Only this branch sets the state; in normal play just the lock and available objects change.
    const bool offered = TestLevelOffers(_boostType);
    _state = offered ? State::InProgress : State::NotAvailable;
    ShowAll(_lockObjects, !offered);
    ShowAll(_availableObjects, offered);
    return;
  }
  // Boosts unlock at level 10; below it the charge still counts.
  const bool locked = BoardServices::GameLevelID() < 10;
  // Exactly one of the two groups is shown: at level 9 the lock objects, at level 10 the available
  // ones.
  ShowAll(_lockObjects, locked);
  ShowAll(_availableObjects, !locked);
}

void Boost::SetBoostBlockCount() {
  const BoostKinds::Kind* kind = BoostKinds::Of(_boostType);
  if (!kind) throw std::invalid_argument("Undefined boost type");
  _blockCount = BoardServices::HexlingsLevelTest() ? kind->testBlockCount : kind->blockCount;
}

}  // namespace MF

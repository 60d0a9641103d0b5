// Slime spreading: at the start of each puzzle turn one simple piece next to a slime becomes
// slime, unless a slime died in the turn before.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

// The breadcrumb of a failed spreading: the slime bookkeeping and the services it used.
std::string SlimeFailureLog(int slimeCount, bool isSlimePopped, std::size_t indexCount, const std::exception& e) {
  using Engine::Format;
  using Engine::ToText;
  std::string log = "CheckPossibleSlimes\n";
  log += Format("_slimeCount: {0}\n", slimeCount);
  log += Format("_isSlimePopped: {0}\n", ToText(isSlimePopped));
  // The board always has its index.
  log += Format("_slimeIndexPairs: {0}\n", ToText(true));
  log += Format("_slimeIndexPairs count: {0}\n", indexCount);
  log += Format("SoundController: {0}\n", ToText(SoundController::Instance() != nullptr));
  log += Format("HudManager: {0}\n", ToText(HudManager::Instance() != nullptr));
  Save::SaveGame* save = Save::SaveGame::Instance();
  log += Format("SaveGame: {0}\n", ToText(save != nullptr));
  // Each of the level, its goals and their count is written while the one before it exists.
  if (save) {
    const auto level = save->LevelData();
    log += Format("LevelData: {0}\n", ToText(level != nullptr));
    if (level) {
      log += Format("Goals: {0}\n", ToText(true));
      log += Format("GoalsCount: {0}\n", level->Goals.size());
    }
  }
  log += Format("scene: {0}\n", BoardServices::ActiveSceneIndex());
  // No stack trace is kept for an error here: its place stays empty.
  return log + "ex: " + e.what() + " \n" + "\n";
}

}  // namespace

void Grid::CheckPossibleSlimes() {
  try {
    if (_slimeCount > 0 && !_isSlimePopped) SpreadSlime();
    _isSlimePopped = false;
  } catch (const std::exception& e) {
    MF::Report(SlimeFailureLog(_slimeCount, _isSlimePopped, _slimeIndexPairs.size(), e),
               std::runtime_error("CheckPossibleSlimes"));
  }
}

void Grid::SpreadSlime() {
  std::vector<Slot*> candidates;
  for (const auto& [slimeSlot, index] : _slimeIndexPairs)
    for (Slot* next : GetAllNeighbours(slimeSlot.get()))
      if (As<SimpleBlock>(next->Block()) && std::find(candidates.begin(), candidates.end(), next) == candidates.end())
        candidates.push_back(next);
  if (candidates.empty()) return;
  Slot* chosen = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
  if (Block* old = chosen->Block()) old->Release();
  Factory::BlockFactory* factory = Factory::BlockFactory::Instance();
  Block* slime = factory ? factory->MakeBlock({Factory::BlockMakeType::Slime, Kinds::Slime::Slime}) : nullptr;
  // A slime that cannot be made leaves the cell empty for the next refill and counts for nothing.
  if (!slime) return;
  slime->transform()->SetPosition(GetSlotPosition(chosen));
  slime->Move(chosen, 0);
  _slimeIndexPairs.emplace_back(Engine::Ref<Slot>(chosen), GetSlotRowCol(chosen));
  ++_slimeCount;
  MF::PlaySound(AudioNames::SlimeSpread);
  if (auto level = BoardServices::CurrentLevel())
    for (size_t i = 0; i < level->Goals.size(); ++i)
      if (level->Goals[i] && level->Goals[i]->IsSlimeGoal()) {
        ++level->Goals[i]->Count;
        BoardServices::RefreshGoal(static_cast<int>(i));
      }
}

}  // namespace MF

// Slime spreading: at the start of each puzzle turn one simple piece next to a slime becomes
// slime, unless a slime died in the turn before.
#include <algorithm>

#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/LevelData.h"
#include "engine/core/Random.h"

namespace MF {

void Grid::CheckPossibleSlimes() {
  try {
    if (_slimeCount > 0 && !_isSlimePopped) SpreadSlime();
    _isSlimePopped = false;
  } catch (const std::exception& e) {
    std::string log = "CheckPossibleSlimes\n";
    log += "_slimeCount: " + std::to_string(_slimeCount) + "\n";
    log += std::string("_isSlimePopped: ") + (_isSlimePopped ? "True" : "False") + "\n";
    log += "_slimeIndexPairs count: " + std::to_string(_slimeIndexPairs.size()) + "\n";
    log += "scene: " + std::to_string(BoardServices::ActiveSceneIndex()) + "\n";
    BoardServices::Report(log + "ex: " + e.what() + " \n", e);
  }
}

void Grid::SpreadSlime() {
  std::vector<Slot*> candidates;
  for (const auto& [slimeSlot, index] : _slimeIndexPairs)
    for (Slot* next : GetAllNeighbours(slimeSlot.get()))
      if (dynamic_cast<SimpleBlock*>(next->Block()) &&
          std::find(candidates.begin(), candidates.end(), next) == candidates.end())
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
  BoardServices::PlaySound(AudioNames::SlimeSpread);
  if (auto level = BoardServices::CurrentLevel())
    for (size_t i = 0; i < level->Goals.size(); ++i)
      if (level->Goals[i] && level->Goals[i]->IsSlimeGoal()) {
        ++level->Goals[i]->Count;
        BoardServices::RefreshGoal(static_cast<int>(i));
      }
}

}  // namespace MF

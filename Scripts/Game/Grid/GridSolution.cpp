// The deadlock check: a greedy walk looks for a chain of three that the player can draw; when
// it finds none, the simple blocks are recoloured and the board is checked again. The walk is
// not a full search and may call a playable board stuck (which only costs a recolouring), but it
// follows the chain drawer's own rules, so a board on which no chain can be drawn is never
// counted as playable.
#include <algorithm>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Managers/ChainStepRule.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF {

using Factory::BlockMakeType;

namespace {
constexpr int MaxRecolourings = 9;
constexpr int MaxColumns = 9;
constexpr int MaxWalkSteps = 1000;
constexpr int ChainLength = 3;

// The colour a chain piece gives the walk; false for a kind the walk neither starts on nor
// steps onto (rockets give None: a walk from a rocket goes on over rockets only).
bool WalkColour(Block& block, Kinds::Simple& colour) {
  BlockDataTypeVisitor v;
  block.Accept(v);
  switch (v.BlockType()) {
    case BlockMakeType::Simple:
    case BlockMakeType::Magnet: colour = static_cast<Kinds::Simple>(v.SubType()._value); return true;
    case BlockMakeType::Rocket: colour = Kinds::Simple::None; return true;
    default: return false;
  }
}

std::string LevelBreadcrumb(const char* method) {
  const auto level = BoardServices::CurrentLevel();
  return Engine::Format("{0}\nlevel: {1}\n", method, level ? level->LevelID : 0);
}
}  // namespace

void Grid::CheckLevelSolution() {
  _solutionCheckLimiter2 = 0;
  while (!IsLevelSolvable()) {
    if (++_solutionCheckLimiter2 > MaxRecolourings) {
      // Play goes on: boosts and the in-level settings still work on a stuck board.
      MF::Report(LevelBreadcrumb("CheckLevelSolution"), std::runtime_error("CheckLevelSolution: No solution"));
      Engine::Debug::LogWarning("Something went wrong: CheckLevelSolution");
      return;
    }
    RecolourSimpleBlocks();
  }
}

void Grid::RecolourSimpleBlocks() {
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      Slot* s = GetSlot(c, r);
      Block* block = s ? s->Block() : nullptr;
      if (KindOf(block) != BlockMakeType::Simple) continue;
      const auto colour = static_cast<Kinds::Simple>(Engine::Random::Range(1, 6));
      block->Replace({BlockMakeType::Simple, colour}, false, false);
    }
}

bool Grid::IsLevelSolvable() {
  _solutionCheckLimiter = 0;
  SolutionVisited visited;
  for (int c = 0; c < _width; ++c) {
    if (++_solutionCheckLimiter > MaxColumns) {
      MF::Report(LevelBreadcrumb("IsLevelSolvable"), std::runtime_error("IsLevelSolvable: No solution"));
      Engine::Debug::LogWarning("Something went wrong: IsLevelSolvable");
      return false;
    }
    for (int r = 0; r < _height; ++r) {
      Slot* s = GetSlot(c, r);
      Block* block = s ? s->Block() : nullptr;
      Kinds::Simple colour;
      if (!block || !WalkColour(*block, colour)) continue;
      // Only a piece the drawer accepts as a chain's first piece starts a walk.
      if (!ChainStepRule::Check(nullptr, *block, {}).CanBeIncluded) continue;
      _solutionLoopLimiter = 0;
      if (SolutionHelper(s, colour, visited, 0)) {
        _solutionCheckLimiter = 0;
        _solutionCheckLimiter2 = 0;
        return true;
      }
    }
  }
  return false;
}

bool Grid::SolutionHelper(Slot* current, Kinds::Simple colour, SolutionVisited& visited, int length) {
  if (++_solutionLoopLimiter >= MaxWalkSteps) return false;
  if (++length >= ChainLength) return true;
  visited.push_back(current);
  for (Slot* next : GetAllStarNeighbours(current)) {
    Block* block = next->Block();
    if (!block || std::find(visited.begin(), visited.end(), next) != visited.end()) continue;
    // The cheap colour test first: most neighbours fail it.
    Kinds::Simple nextColour;
    if (!WalkColour(*block, nextColour)) continue;
    const bool isRocket = nextColour == Kinds::Simple::None;
    if (!isRocket && nextColour != colour) continue;
    if (!SolutionCanMoveBetween(current, next) || next->HasChain() || next->HasIce()) continue;
    // Greedy: the first qualifying neighbour decides.
    return SolutionHelper(next, colour, visited, length);
  }
  return false;
}

bool Grid::SolutionCanMoveBetween(Slot* current, Slot* target) const {
  if (!current || !target || !current->Block() || !target->Block()) return false;
  const PopDirection direction = ChainStepRule::Direction(current, target);
  if (!direction.Left && !direction.Right && !direction.Top && !direction.Bottom) return false;
  // The drawer asks both sides: the chain must leave this cell that way and enter the target.
  return ChainStepRule::Check(current, *target->Block(), direction).CanBeIncluded;
}

}  // namespace MF

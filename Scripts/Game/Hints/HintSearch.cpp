#include "Scripts/Game/Hints/HintSearch.h"

#include <cstdint>

namespace MF {

namespace {
// The colour of a chain that has met only rockets so far.
constexpr int NoColour = 0;

// One chain cell on the walk: its cell, the colour it hands on, and the next neighbour to try.
struct Step {
  int Cell;
  int Colour;
  int Next;
};
}  // namespace

const HintSearch::HintResult& HintSearch::SolutionFrom(const HintBoard& board, int startCell) {
  _solutionLoopLimiter = 0;
  _maxHintLength = 0;
  _hintResult = {};
  const HintBoard::Cell& start = board.At(startCell);
  if (!start.HasBlock || start.BlockRole == HintBoard::Role::Other) return _hintResult;

  Step chain[HintBoard::MaxCells];
  int length = 0;
  std::uint64_t onChain = 0;
  // A step that finds the budget spent returns before looking at anything, itself included.
  auto enter = [&](int cell, int colour) {
    if (++_solutionLoopLimiter >= StepBudget) return false;
    chain[length++] = {cell, colour, 0};
    onChain |= std::uint64_t{1} << cell;
    return true;
  };
  // The chain up to this length replaces the best only when strictly longer.
  auto finish = [&](int chainLength) {
    if (chainLength < MinChainLength || chainLength <= _maxHintLength) return;
    _maxHintLength = chainLength;
    _hintResult.SolutionExists = true;
    _hintResult.Path.clear();
    for (int i = chainLength - 1; i >= 0; --i) _hintResult.Path.push_back(chain[i].Cell);
  };

  enter(startCell, start.BlockRole == HintBoard::Role::Coloured ? start.SubType : NoColour);
  while (length > 0) {
    Step& step = chain[length - 1];
    if (step.Next < board.NeighbourCount(step.Cell)) {
      const int n = board.Neighbours(step.Cell)[step.Next++];
      if (onChain & (std::uint64_t{1} << n)) continue;
      const HintBoard::Cell& cell = board.At(n);
      // A chain without colour yet takes the first neighbour's subtype number, whatever its kind.
      if (step.Colour == NoColour) step.Colour = cell.SubType;
      const bool joins = cell.BlockRole == HintBoard::Role::Wild ||
                         (cell.BlockRole == HintBoard::Role::Coloured && cell.SubType == step.Colour);
      if (!joins || cell.Covered) continue;
      if (!enter(n, step.Colour)) {
        // The budget is spent: every later step returns at once, so of the cells still on the
        // chain only this one, the longest, can still finish as a new best.
        finish(length);
        break;
      }
      continue;
    }
    finish(length);
    onChain &= ~(std::uint64_t{1} << step.Cell);
    --length;
  }
  return _hintResult;
}

bool HintSearch::PrepareAllSolutions(const HintBoard& board, std::vector<CellPath>& paths) {
  _solutionCheckLimiter = 0;
  for (int c = 0; c < board.ColumnCount(); ++c) {
    if (++_solutionCheckLimiter > ColumnLimit) return false;
    for (int r = 0; r < board.ColumnHeight(c); ++r) {
      const int cell = board.CellAt(c, r);
      const HintBoard::Cell& start = board.At(cell);
      if (!start.HasBlock || start.BlockRole == HintBoard::Role::Other) continue;
      if (!SolutionFrom(board, cell).SolutionExists) continue;
      paths.push_back(_hintResult.Path);
      _solutionCheckLimiter = 0;
    }
  }
  return true;
}

}  // namespace MF

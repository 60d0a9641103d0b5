#include "Scripts/Game/Hints/HintSearch.h"

#include <bit>
#include <cstdint>

namespace MF {

namespace {
// The colour of a chain that has met only rockets so far.
constexpr int NoColour = 0;

constexpr std::uint64_t Bit(int cell) { return std::uint64_t{1} << cell; }

// One chain cell on the walk: its cell, the colour it hands on, the next neighbour to try while
// it has no colour, and, once the colour is known, the neighbours (by their place in the
// neighbour order) it may still step onto; the chain below it stays the same while it tries them,
// so the set is worked out once and the next one is its lowest bit.
struct Step {
  int Cell;
  int Colour;
  int Next;
  unsigned Open;
};

// The places in a cell's neighbour order of the neighbours in the set (a fixed eight tests, so
// the walk's hottest line has no loop to mispredict).
unsigned PlacesOf(const HintBoard& board, int cell, std::uint64_t set) {
  const auto& bits = board.NeighbourBits(cell);
  unsigned places = 0;
  for (int k = 0; k < HintBoard::MaxNeighbours; ++k) places |= static_cast<unsigned>((set & bits[k]) != 0) << k;
  return places;
}

// How many cells a chain from this start could hold at most: those joined to it through cells it
// may enter. Once a start's best chain is that long, nothing later can replace it.
int LongestPossible(const HintBoard& board, int startCell, int colour) {
  const std::uint64_t enterable = colour == NoColour ? board.EnterableByAny() : board.Enterable(colour);
  std::uint64_t reached = Bit(startCell), frontier = reached;
  while (frontier) {
    std::uint64_t next = 0;
    for (std::uint64_t f = frontier; f; f &= f - 1) next |= board.NeighbourSet(std::countr_zero(f));
    frontier = next & enterable & ~reached;
    reached |= frontier;
  }
  return std::popcount(reached);
}
}  // namespace

const HintSearch::HintResult& HintSearch::SolutionFrom(const HintBoard& board, int startCell) {
  _solutionLoopLimiter = 0;
  _maxHintLength = 0;
  _hintResult = {};
  const HintBoard::Cell& start = board.At(startCell);
  if (!start.HasBlock || start.BlockRole == HintBoard::Role::Other) return _hintResult;
  const int startColour = start.BlockRole == HintBoard::Role::Coloured ? start.SubType : NoColour;
  const int longestPossible = LongestPossible(board, startCell, startColour);

  Step chain[HintBoard::MaxCells];
  int length = 0;
  std::uint64_t onChain = 0;
  auto open = [&](int cell, int colour) {
    return PlacesOf(board, cell, board.NeighbourSet(cell) & board.Enterable(colour) & ~onChain);
  };
  // A step that finds the budget spent returns before looking at anything, itself included.
  auto enter = [&](int cell, int colour) {
    if (++_solutionLoopLimiter >= StepBudget) return false;
    chain[length++] = {cell, colour, 0, colour == NoColour ? 0u : open(cell, colour)};
    onChain |= Bit(cell);
    return true;
  };
  // The chain up to this length replaces the best only when strictly longer; true when no chain
  // from this start can be longer.
  auto finish = [&](int chainLength) {
    if (chainLength < MinChainLength || chainLength <= _maxHintLength) return false;
    _maxHintLength = chainLength;
    _hintResult.SolutionExists = true;
    _hintResult.Path.clear();
    for (int i = chainLength - 1; i >= 0; --i) _hintResult.Path.push_back(chain[i].Cell);
    return chainLength >= longestPossible;
  };

  enter(startCell, startColour);
  while (length > 0) {
    Step& step = chain[length - 1];
    int child = -1;
    if (step.Colour == NoColour) {
      // A chain without colour yet takes the first free neighbour's subtype number, whatever its
      // kind, and that neighbour joins when it may enter a chain of that colour.
      const std::uint8_t* neighbours = board.Neighbours(step.Cell);
      while (step.Next < board.NeighbourCount(step.Cell)) {
        const int n = neighbours[step.Next++];
        if (onChain & Bit(n)) continue;
        step.Colour = board.At(n).SubType;
        // Only the neighbours after this one are still to be tried.
        if (step.Colour != NoColour) step.Open = open(step.Cell, step.Colour) & ~((1u << step.Next) - 1);
        if (board.Enterable(step.Colour) & Bit(n)) {
          child = n;
          break;
        }
        if (step.Colour != NoColour) break;
      }
    }
    if (child < 0 && step.Open) {
      child = board.Neighbours(step.Cell)[std::countr_zero(step.Open)];
      step.Open &= step.Open - 1;
    }
    if (child >= 0) {
      if (!enter(child, step.Colour)) {
        // The budget is spent: every later step returns at once, so of the cells still on the
        // chain only this one, the longest, can still finish as a new best.
        finish(length);
        break;
      }
      continue;
    }
    if (finish(length)) break;
    onChain &= ~Bit(step.Cell);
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

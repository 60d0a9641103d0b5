#pragma once
// The search for the longest chain a player could draw, run when an idle player's countdown ends.
//
// Every block that can start a chain is tried in turn, column by column from column 0 and rows from
// the bottom, with a depth-first walk over the star neighbours in the board's neighbour order. The
// walk has no memory across branches and is cut after a fixed number of steps per start, so on
// a one-colour board it answers with the snake that its first descent finds. The answer depends on
// that budget and on both orders, and the test player and the players' habits rest on it, so the
// walk keeps them exactly.
//
// The walk keeps the chain it is on as an array of cells and the cells of that chain as a 64-bit
// set, so a step costs a few bit tests and no allocation. A start stops early once its best chain
// holds every cell it could ever reach, since only a strictly longer chain could replace it.
#include <vector>

#include "Scripts/Game/Hints/HintBoard.h"

namespace MF {

class HintSearch {
 public:
  // Steps a single start may take; the step that reaches this number does nothing.
  static constexpr int StepBudget = 1000;
  // Columns in a row without any chain after which the search gives up.
  static constexpr int ColumnLimit = 9;
  // The shortest chain worth showing.
  static constexpr int MinChainLength = 3;

  // A chain as cells of the board, its last cell first and its start last.
  using CellPath = std::vector<int>;

  // The result for one start.
  struct HintResult {
    bool SolutionExists = false;
    CellPath Path;
  };

  // Searches the whole board; the best chain of every start that has one is appended to paths
  // (in start order). False when the column counter gave up, with the chains found so far kept.
  bool PrepareAllSolutions(const HintBoard& board, std::vector<CellPath>& paths);

  // The best chain from one start cell (a cell holding a block that starts chains).
  const HintResult& SolutionFrom(const HintBoard& board, int startCell);

  // Steps made from the current start (up to where it stopped).
  int SolutionLoopLimiter() const { return _solutionLoopLimiter; }
  // Columns searched since a chain was last found.
  int SolutionCheckLimiter() const { return _solutionCheckLimiter; }
  // The best length found from the current start.
  int MaxHintLength() const { return _maxHintLength; }

 private:
  int _solutionLoopLimiter = 0;
  int _solutionCheckLimiter = 0;
  int _maxHintLength = 0;
  HintResult _hintResult;
};

}  // namespace MF

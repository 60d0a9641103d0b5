#pragma once
// The hint search in its plain form: a tree of nodes over the live board, every node checked
// against its ancestors by walking up the tree. It keeps the very rules, orders and step budget of
// the fast search (HintSearch), which is the one the game runs; this one is slow but reads line by
// line against the rules, so the fast one is held to give exactly its paths.
#include <vector>

#include "Scripts/Game/Hints/HintTree.h"

namespace MF {

class Block;
class Grid;
class HintDump;

class HintTreeSearch {
 public:
  // The result for the current start: whether it has a chain, and that chain's blocks.
  struct HintResult {
    bool SolutionExists = false;
    std::vector<Block*> Path;
  };

  explicit HintTreeSearch(const Grid* grid) : _grid(grid) {}

  // Searches the whole board; the best chain of every start that has one, each its last block
  // first, in start order. Empty when the board is missing (the failure is reported).
  std::vector<std::vector<Block*>> PrepareAllSolutions();

  // One depth-first step on a node: tries its neighbours, then offers its chain as the best.
  void SolutionHelper(HintTree* tree);
  // The slot is on the chain above the node or already tried from it. A broken check answers
  // true, so that the walk never steps back onto its own chain.
  bool CheckIfSlotIsAnyParent(const Slot* slot, const HintTree* tree);

  // Starts the current start's search over (step count, best length, result).
  void ResetStart();
  const HintResult& Result() const { return _hintResult; }
  int SolutionLoopLimiter() const { return _solutionLoopLimiter; }
  int SolutionCheckLimiter() const { return _solutionCheckLimiter; }

 private:
  void AddPaths(HintDump& dump) const;
  void AddBoard(HintDump& dump) const;

  const Grid* _grid;
  std::vector<std::vector<Block*>> _allPaths;
  int _solutionLoopLimiter = 0;
  int _solutionCheckLimiter = 0;
  HintResult _hintResult;
  int _maxHintLength = 0;
};

}  // namespace MF

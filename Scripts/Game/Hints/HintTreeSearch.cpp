/*
 * Finds the best chain of one start block after another by growing a tree of slots recursively.
 * PrepareAllSolutions makes a root for a block that can start a chain, and SolutionHelper adds
 * children to it, asking CheckIfSlotIsAnyParent which neighbours are already used. The step
 * counter, the best length and the best path are members shared by the whole recursion, so
 * ResetStart must run before each root.
 */
#include "Scripts/Game/Hints/HintTreeSearch.h"

#include <stdexcept>
#include <utility>

#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Hints/HintDump.h"
#include "Scripts/Game/Hints/HintSearch.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"

namespace MF {

namespace {
std::pair<Factory::BlockMakeType, Kinds::Simple> Read(Block& block) {
  BlockDataTypeVisitor v;
  block.Accept(v);
  return {v.BlockType(), static_cast<Kinds::Simple>(v.SubType()._value)};
}

bool IsColoured(Factory::BlockMakeType type) {
  return type == Factory::BlockMakeType::Simple || type == Factory::BlockMakeType::Magnet;
}
}  // namespace

void HintTreeSearch::AddBoard(HintDump& dump) const { dump.Board(_grid, true); }

void HintTreeSearch::AddPaths(HintDump& dump) const { dump.PathLines(_allPaths.size()); }

void HintTreeSearch::ResetStart() {
  _solutionLoopLimiter = 0;
  _maxHintLength = 0;
  _hintResult = {};
}

std::vector<std::vector<Block*>> HintTreeSearch::PrepareAllSolutions() {
  try {
    if (!_grid) throw std::runtime_error("the scene has no board");
    _allPaths.clear();
    _solutionCheckLimiter = 0;
    for (const auto& column : _grid->Slots()) {
      if (++_solutionCheckLimiter > HintSearch::ColumnLimit) break;
      for (const auto& slot : column) {
        Block* block = slot ? slot->Block() : nullptr;
        if (!block) continue;
        const auto [type, colour] = Read(*block);
        if (!IsColoured(type) && type != Factory::BlockMakeType::Rocket) continue;
        ResetStart();
        // The root lives on the stack and owns the nodes below it, so the raw Parent pointers hold
        // for the whole recursion and the tree is freed before the next start. A rocket starts
        // without a colour.
        HintTree root{slot.get(), nullptr, {}, IsColoured(type) ? colour : Kinds::Simple::None, 1};
        SolutionHelper(&root);
        if (!_hintResult.SolutionExists) continue;
        _allPaths.push_back(_hintResult.Path);
        _solutionCheckLimiter = 0;
      }
    }
  } catch (const std::exception& e) {
    HintDump dump("PrepareAllSolutions");
    AddBoard(dump);
    AddPaths(dump);
    dump.Line("_solutionCheckLimiter", _solutionCheckLimiter);
    dump.Send(e);
  }
  return _allPaths;
}

void HintTreeSearch::SolutionHelper(HintTree* tree) {
  try {
    if (!tree || !_grid) throw std::invalid_argument("a hint step without a node or a board");
    // The thousandth step and every later one return here, but the nodes already on the chain
    // still run to their end and may record it.
    if (++_solutionLoopLimiter >= HintSearch::StepBudget) return;
    for (Slot* next : _grid->GetAllStarNeighbours(tree->Node)) {
      // The parent check comes first because it also turns away a null slot, on which Block() must
      // not be called.
      if (CheckIfSlotIsAnyParent(next, tree) || !next->Block()) continue;
      const auto [type, colour] = Read(*next->Block());
      // A chain that has met only rockets takes its colour from the first block it looks at.
      if (tree->InitialBlockType == Kinds::Simple::None) tree->InitialBlockType = colour;
      // The colour stays even when the block that gave it does not join: a rocket that first looks
      // at an iced block of subtype 2 goes on only with colour 2 and rockets.
      const bool joins =
          type == Factory::BlockMakeType::Rocket || (IsColoured(type) && colour == tree->InitialBlockType);
      if (!joins || next->HasChain() || next->HasIce()) continue;
      tree->Children.push_back(
          std::make_unique<HintTree>(HintTree{next, tree, {}, tree->InitialBlockType, tree->ChainLength + 1}));
      SolutionHelper(tree->Children.back().get());
    }
    // Only a strictly longer chain replaces the best, so the first to finish wins a tie.
    if (tree->ChainLength < HintSearch::MinChainLength || tree->ChainLength <= _maxHintLength) return;
    std::vector<Block*> path;
    // Climbing from the last node to the root lists the last block first and the start last.
    for (const HintTree* t = tree; t; t = t->Parent) path.push_back(t->Node->Block());
    _maxHintLength = tree->ChainLength;
    _hintResult.SolutionExists = true;
    _hintResult.Path = std::move(path);
  } catch (const std::exception& e) {
    // An exception ends only this node; the calling step goes on with its next neighbour.
    HintDump dump("SolutionHelper");
    AddBoard(dump);
    AddPaths(dump);
    dump.Line("_solutionCheckLimiter", _solutionCheckLimiter).Line("_solutionLoopLimiter", _solutionLoopLimiter);
    dump.Send(e);
  }
}

bool HintTreeSearch::CheckIfSlotIsAnyParent(const Slot* slot, const HintTree* tree) {
  try {
    if (!slot || !tree) throw std::invalid_argument("a parent check without a slot or a node");
    for (const HintTree* t = tree->Parent; t; t = t->Parent)
      if (t->Node == slot) return true;
    for (const auto& child : tree->Children)
      if (child->Node == slot) return true;
    return false;
  } catch (const std::exception& e) {
    HintDump dump("CheckIfSlotIsAnyParent");
    dump.Line("slot", slot != nullptr).Line("tree", tree != nullptr);
    dump.Line("_solutionCheckLimiter", _solutionCheckLimiter).Line("_solutionLoopLimiter", _solutionLoopLimiter);
    dump.Send(e);
    // True makes the caller skip the slot, so a failed check never lengthens the chain.
    return true;
  }
}

}  // namespace MF

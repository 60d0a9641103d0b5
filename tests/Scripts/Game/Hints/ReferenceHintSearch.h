#pragma once
// The hint search written the plain way, as a tree of nodes over the live board: every node keeps
// its parent and children and is checked against its ancestors by walking up the tree. Slow, but
// easy to read against the rules; the real search must give the very same paths.
#include <memory>
#include <vector>

#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"

namespace MF::Test {

class ReferenceHintSearch {
 public:
  struct Tree {
    Slot* Node = nullptr;
    Tree* Parent = nullptr;
    std::vector<std::unique_ptr<Tree>> Children;
    int InitialBlockType = 0;
    int ChainLength = 1;
  };

  explicit ReferenceHintSearch(const Grid& grid) : _grid(grid) {}

  // The best chain of every start that has one, each its last block first.
  std::vector<std::vector<Block*>> PrepareAllSolutions() {
    std::vector<std::vector<Block*>> all;
    int checkLimiter = 0;
    const auto& slots = _grid.Slots();
    for (size_t c = 0; c < slots.size(); ++c) {
      if (++checkLimiter > 9) break;
      for (const auto& slot : slots[c]) {
        Block* block = slot ? slot->Block() : nullptr;
        if (!block) continue;
        const auto [type, sub] = Read(*block);
        int colour = 0;
        if (type == Factory::BlockMakeType::Simple || type == Factory::BlockMakeType::Magnet) colour = sub;
        else if (type != Factory::BlockMakeType::Rocket) continue;
        _loopLimiter = 0;
        _maxLength = 0;
        _found = false;
        _path.clear();
        Tree root{slot.get(), nullptr, {}, colour, 1};
        SolutionHelper(root);
        if (!_found) continue;
        all.push_back(_path);
        checkLimiter = 0;
      }
    }
    return all;
  }

 private:
  static std::pair<Factory::BlockMakeType, int> Read(Block& block) {
    BlockDataTypeVisitor v;
    block.Accept(v);
    return {v.BlockType(), v.SubType()._value};
  }

  static bool CheckIfSlotIsAnyParent(const Slot* slot, const Tree& tree) {
    for (const Tree* t = tree.Parent; t; t = t->Parent)
      if (t->Node == slot) return true;
    for (const auto& child : tree.Children)
      if (child->Node == slot) return true;
    return false;
  }

  void SolutionHelper(Tree& tree) {
    if (++_loopLimiter >= 1000) return;
    for (Slot* next : _grid.GetAllStarNeighbours(tree.Node)) {
      if (CheckIfSlotIsAnyParent(next, tree) || !next->Block()) continue;
      const auto [type, sub] = Read(*next->Block());
      if (tree.InitialBlockType == 0) tree.InitialBlockType = sub;
      bool joins = type == Factory::BlockMakeType::Rocket;
      if (type == Factory::BlockMakeType::Simple || type == Factory::BlockMakeType::Magnet)
        joins = sub == tree.InitialBlockType;
      if (!joins || next->HasChain() || next->HasIce()) continue;
      tree.Children.push_back(
          std::make_unique<Tree>(Tree{next, &tree, {}, tree.InitialBlockType, tree.ChainLength + 1}));
      SolutionHelper(*tree.Children.back());
    }
    if (tree.ChainLength >= 3 && tree.ChainLength > _maxLength) {
      _maxLength = tree.ChainLength;
      _found = true;
      _path.clear();
      for (const Tree* t = &tree; t; t = t->Parent) _path.push_back(t->Node->Block());
    }
  }

  const Grid& _grid;
  int _loopLimiter = 0;
  int _maxLength = 0;
  bool _found = false;
  std::vector<Block*> _path;
};

}  // namespace MF::Test

#pragma once
// Does a block count for a level goal (the goal's own test for the block's kind and value).
#include <memory>

#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

class BlockSatisfiesGoalVisitor : public BlockVisitor {
 public:
  explicit BlockSatisfiesGoalVisitor(std::shared_ptr<const Level::LevelData::GoalData> goal) : _goal(std::move(goal)) {}

  bool Satisfies() const { return _doesSatisfy; }

  MF_BLOCK_KINDS(MF_BLOCK_VISIT_OVERRIDE)

 private:
  std::shared_ptr<const Level::LevelData::GoalData> _goal;
  bool _doesSatisfy = false;
};

}  // namespace MF

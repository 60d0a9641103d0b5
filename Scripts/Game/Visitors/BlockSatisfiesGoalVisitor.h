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

  void Visit(SimpleBlock& block) override;
  void Visit(Rocket& block) override;
  void Visit(Magnet& block) override;
  void Visit(Stone& block) override;
  void Visit(Brick& block) override;
  void Visit(Slime& block) override;
  void Visit(TeddyBear& block) override;
  void Visit(Collectibles& block) override;
  void Visit(WhiteRock& block) override;
  void Visit(Converter& block) override;
  void Visit(MiniRocket& block) override;
  void Visit(Canon& block) override;

 private:
  std::shared_ptr<const Level::LevelData::GoalData> _goal;
  bool _doesSatisfy = false;
};

}  // namespace MF

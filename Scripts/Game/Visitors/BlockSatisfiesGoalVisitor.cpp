/*
 * Decides whether a visited block counts toward the goal: most kinds pass their subtype to the
 * goal's IsCurrentCombo, while rockets, magnets and bricks answer false.
 */
#include "Scripts/Game/Visitors/BlockSatisfiesGoalVisitor.h"

#include "Scripts/Game/Visitors/AllBlockKinds.h"

namespace MF {

namespace {
// A template, so each kind's own enum type reaches IsCurrentCombo unchanged. Without a goal the
// answer is false.
template <class E>
bool Ask(const std::shared_ptr<const Level::LevelData::GoalData>& goal, E value) {
  return goal && goal->IsCurrentCombo(value);
}
}  // namespace

void BlockSatisfiesGoalVisitor::Visit(SimpleBlock& b) { _doesSatisfy = Ask(_goal, b.SimpleBlockType()); }
void BlockSatisfiesGoalVisitor::Visit(Rocket& b) {
  (void)b;
  // The answer is written even when it is false, so a visitor used again after a matching block
  // does not keep the earlier true.
  _doesSatisfy = false;
}
void BlockSatisfiesGoalVisitor::Visit(Magnet& b) {
  (void)b;
  _doesSatisfy = false;
}
void BlockSatisfiesGoalVisitor::Visit(Brick& b) {
  (void)b;
  _doesSatisfy = false;
}
void BlockSatisfiesGoalVisitor::Visit(Stone& b) { _doesSatisfy = Ask(_goal, b.StoneType()); }
void BlockSatisfiesGoalVisitor::Visit(Slime& b) { _doesSatisfy = Ask(_goal, b.SlimeType()); }
void BlockSatisfiesGoalVisitor::Visit(TeddyBear& b) { _doesSatisfy = Ask(_goal, b.TeddyBearType()); }
void BlockSatisfiesGoalVisitor::Visit(Collectibles& b) { _doesSatisfy = Ask(_goal, b.CollectibleType()); }
// A damaged rock still counts for a goal set on its starting stage.
void BlockSatisfiesGoalVisitor::Visit(WhiteRock& b) { _doesSatisfy = Ask(_goal, b.InitialRockType()); }
void BlockSatisfiesGoalVisitor::Visit(Converter& b) { _doesSatisfy = Ask(_goal, b.ConverterType()); }
void BlockSatisfiesGoalVisitor::Visit(MiniRocket& b) { _doesSatisfy = Ask(_goal, b.MiniRocketType()); }
void BlockSatisfiesGoalVisitor::Visit(Canon& b) { _doesSatisfy = Ask(_goal, b.CanonType()); }

}  // namespace MF

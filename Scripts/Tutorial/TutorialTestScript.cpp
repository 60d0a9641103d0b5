// The tutorial used while the level-test switch is on (levels 1 to 6, 8, 14 and 20). Its message
// steps dim the whole screen over the hero's area; its chain steps leave the hero's area visible
// above the dim. A new puzzle turn moves it on at any level, so on level 20, which has no rows,
// the tutorial stays active (hints off) until a boost is used.
#include "Scripts/Tutorial/TutorialScript.h"

namespace MF {

namespace TutorialScript {

namespace {
constexpr Engine::Color Yellow = TutorialController::Yellow;
constexpr Engine::Color Red = TutorialController::Red;
constexpr Engine::Color Green = TutorialController::Green;

// How far below the screen's top a chain step's dim begins, so that the hero area stays visible.
constexpr float ChainDimTop = -685;
// The hero area's canvas above the dim for a message, below it for a chain.
constexpr int PlayerCanvasOverDim = 200;
constexpr int PlayerCanvasUnderDim = -10;

// A message over the whole screen.
Instructions PlainMessage(const char* key) {
  return {CloseInteractable(true), Do(Op::ShowDim), DimTop(0), Explain(key), PlayerCanvasOrder(PlayerCanvasOverDim)};
}
// A message that shows the coming path with the hand.
Instructions Message(const char* key, std::vector<Cell> path, Engine::Color color) {
  return Join({PlainMessage(key), {HandLayer("Default"), Target("TutorialBlock"), HandPath(std::move(path), color)}});
}
// A chain drawn below the hero area, with the hand on top of the lifted blocks.
Instructions ChainKeepingPlayerCanvas(Chain chain) {
  return {HandLayer("Top"), LiftChain(std::move(chain)), DimTop(ChainDimTop)};
}
Instructions ChainStep(Chain chain) {
  return Join({{PlayerCanvasOrder(PlayerCanvasUnderDim)}, ChainKeepingPlayerCanvas(std::move(chain))});
}
Instructions Finish() { return {End(false)}; }
}  // namespace

const Script& Test() {
  static const Script script{
      {1, 1, Message("tutB_1_1", {{2, 3}, {3, 3}, {4, 3}}, Green)},
      {1, 2, ChainStep({3, {{2, 3}, {3, 3}, {4, 3}}, Green})},
      // The dim keeps the size the previous chain step gave it.
      {1, 3, {HandLayer("Top"), LiftChain({4, {{1, 2}, {2, 2}, {3, 3}, {4, 3}}, Yellow})}},
      {1, 4, Finish()},

      {2, 1, PlainMessage("tutB_2_1")},
      {2, 2, ChainKeepingPlayerCanvas({5, {{1, 4}, {2, 3}, {3, 2}, {4, 3}, {5, 2}}, Green})},
      {2, 3, {Target("Block"), PlayerCanvasOrder(PlayerCanvasUnderDim), HandLayer("Default"), Do(Op::Inactive)}},

      {3, 1, Message("tutB_3_1", {{2, 4}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, Red)},
      {3, 2, ChainStep({5, {{2, 4}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, Red})},
      {3, 3, Message("tutB_3_2", {{1, 3}, {2, 2}, {2, 1}, {1, 1}}, Green)},
      {3, 4, ChainStep({4, {{1, 3}, {2, 2}, {2, 1}, {1, 1}}, Green})},
      {3, 5, Finish()},

      {4, 1, Message("tutB_4_1", {{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}}, Green)},
      {4, 2, ChainStep({3, {{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}}, Green})},
      {4, 3, Finish()},

      {5, 1, PlainMessage("tutB_5_1")},
      {5, 2, Join({{PlayerCanvasOrder(PlayerCanvasUnderDim), CloseInteractable(false)}, Finish()})},

      // A block a converter recolours during step 2 is lifted as well (BlockConvertedHandler).
      {6, 1, Message("tutB_6_1", {{3, 2}, {3, 3}}, Yellow)},
      {6, 2, ChainStep({3, {{3, 2}, {3, 3}}, Yellow})},
      {6, 3, PlainMessage("tutB_6_2")},
      {6, 4, Join({{PlayerCanvasOrder(PlayerCanvasUnderDim), CloseInteractable(false)}, Finish()})},

      {8, 1, Message("tutB_8_1", {{2, 5}, {3, 5}, {4, 5}}, Green)},
      {8, 2, ChainStep({3, {{2, 5}, {3, 5}, {4, 5}}, Green})},
      {8, 3, Join({{HandLayer("Default")}, Finish(), {Do(Op::MarkCompleted)}})},

      {14, 1, Message("tutB_14_1", {{2, 5}, {3, 5}, {4, 5}}, Green)},
      {14, 2, ChainStep({3, {{2, 5}, {3, 5}, {4, 5}}, Green})},
      {14, 3, Join({{HandLayer("Default")}, Finish()})},
  };
  return script;
}

}  // namespace TutorialScript

void TutorialController::SetGrimletsTutorial() { RunLevelScript(TutorialScript::Test()); }

}  // namespace MF

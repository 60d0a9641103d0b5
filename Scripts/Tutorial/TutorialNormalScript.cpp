// The tutorial of the first levels (1 to 5) and of the first boost (level 10). Chains are drawn
// on the lifted blocks only; where the second step follows the special block the first chain
// made, the branch depends on where that block ended up, which depends on the direction in which
// the player drew the first chain.
#include "Scripts/Tutorial/TutorialScript.h"

namespace MF {

namespace TutorialScript {

namespace {
constexpr Engine::Color Yellow = TutorialController::Yellow;
constexpr Engine::Color Red = TutorialController::Red;
constexpr Engine::Color Green = TutorialController::Green;
constexpr Engine::Color Blue = TutorialController::Blue;
constexpr Engine::Color Magenta = TutorialController::Magenta;
using TC = TutorialController;

// A chain step with its explanation.
Instructions ChainWith(Chain chain, const char* explanation) {
  return {LiftChain(std::move(chain)), Explain(explanation)};
}
}  // namespace

const Script& Normal() {
  static const Script script{
      {1, 1, ChainWith({3, {{2, 3}, {3, 3}, {4, 2}}, Yellow}, "tut0_0")},
      // A message the player can close only after 2 s, pointing at the goals button.
      {1,
       2,
       {CloseInteractable(false), EnableCloseLater(2), Do(Op::ShowTasksButton), Show(&TC::_arrowObject1, true),
        Do(Op::ShowDim), Explain("tut0_1"), Show(&TC::_highlighter7, true), Show(&TC::_highlighter8, true)}},
      {1, 3, Join({{Do(Op::CancelEnableClose)}, ChainWith({4, {{1, 5}, {2, 4}, {1, 3}, {2, 2}}, Red}, "tut0_2")})},
      {1, 4, {CloseInteractable(true), Do(Op::ShowDim), Explain("tut0_3"), Target("Block"), Do(Op::Inactive)}},

      {2, 1, ChainWith({6, {{2, 5}, {3, 5}, {4, 5}, {5, 4}, {4, 3}, {4, 2}}, Blue}, "tut1_0")},
      {2,
       2,
       {OnSpecial(Op::ChainOnRocket,
                  {{4, {3, {{4, 2}, {3, 3}, {2, 3}}, Yellow}}, {2, {3, {{2, 5}, {1, 4}, {1, 3}}, Red}}})}},
      {2, 3, {End(true)}},

      {3, 1, ChainWith({8, {{2, 4}, {2, 3}, {2, 2}, {2, 1}, {3, 2}, {4, 2}, {4, 1}, {5, 1}}, Green}, "tut2_0")},
      {3,
       2,
       {OnSpecial(Op::ChainOnRocket, {{5, {3, {{5, 1}, {4, 2}, {3, 2}}, Yellow}},
                                      {4, {3, {{4, 1}, {5, 2}, {5, 3}}, Magenta}},
                                      {2, {3, {{2, 1}, {1, 2}, {1, 3}}, Yellow}}})}},
      {3, 3, {End(true)}},

      {4, 1,
       ChainWith({10, {{0, 5}, {0, 4}, {1, 3}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}, Magenta},
                 "tut3_0")},
      {4,
       2,
       {OnSpecial(Op::ChainOnMagnet,
                  {{6, {3, {{4, 2}, {5, 2}, {6, 1}}, Green}}, {0, {3, {{0, 4}, {1, 3}, {1, 2}}, Green}}})}},
      {4, 3, {End(true)}},

      // The combo step: its text speaks of the rockets and magnets, so they show above the dim.
      {5, 1,
       Join({ChainWith({3, {{1, 3}, {2, 3}, {3, 3}}, Yellow}, "tut5_0"),
             {Show(&TC::_comboObj, true), Do(Op::UncoverSpecials)}})},
      {5, 2, {End(true), Do(Op::MarkCompleted)}},

      // The boost bar shows above the dim, so that the boost is the one thing to press; using it
      // ends the tutorial.
      {10,
       1,
       {Show(&TC::_arrowObject2, true), Do(Op::MakeBulletBoostReady), BoostCanvasOrder(161),
        Do(Op::NewBulletBoostPanel)}},
      {10,
       2,
       {Target("Block"), BoostCanvasOrder(10), Show(&TC::_newItemObject, false), Do(Op::Inactive), Do(Op::CloseAll)}},
  };
  return script;
}

}  // namespace TutorialScript

void TutorialController::SetNormalLevelTutorials() { RunLevelScript(TutorialScript::Normal()); }

}  // namespace MF

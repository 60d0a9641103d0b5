// The interpreter of the level tutorials' tables: finds the row of the level and step and carries
// out its instructions in order.
#include <algorithm>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Tutorial/TutorialScript.h"
#include "Scripts/Tutorial/TutorialUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace MF {

using TutorialUi::Show;
using TutorialUi::ShowObject;

namespace {

// Shows the board's rockets and magnets above the dim while leaving them out of the tutorial's
// input layer, so that only the lit chain can be drawn. The end of the chain puts every block
// back on its own layers.
void UncoverSpecials(const Grid& grid) {
  for (int c = 0; c < grid.Width(); ++c)
    for (int r = 0; r < grid.Height(); ++r) {
      // A cell may have no slot, and a slot may hold no block; both cases are skipped.
      Slot* slot = grid.GetSlot(c, r);
      Block* block = slot ? slot->Block() : nullptr;
      if (!block) continue;
      // The visitor is made anew for each block, so no type carries over from the block before.
      BlockDataTypeVisitor kind;
      block->Accept(kind);
      if (kind.BlockType() == Factory::BlockMakeType::Rocket || kind.BlockType() == Factory::BlockMakeType::Magnet)
        block->ChangeLayer("Block", "Top");
    }
}

}  // namespace

// Works on the first row that matches both the level and _step, so a second row with the same pair
// would never run. The step is reported before the search, which is why a step without a row still
// counts as reached.
void TutorialController::RunLevelScript(const std::vector<TutorialScript::Step>& script) {
  ReportLevelStep();
  const int level = BoardServices::GameLevelID();
  const auto row = std::find_if(script.begin(), script.end(),
                                [&](const TutorialScript::Step& s) { return s.level == level && s.step == _step; });
  if (row == script.end()) return;
  // The order in a row matters: a chain that cannot start stops the rest. In the test script's
  // chain steps, DimTop comes after LiftChain, so a failed chain leaves the dim's size alone.
  for (const TutorialScript::Instruction& instruction : row->instructions)
    if (!Run(instruction)) return;
}

// Returns whether the row's next instruction may run. Only the chain cases can answer false, by
// passing on StartChain's result; the others reach the final return.
bool TutorialController::Run(const TutorialScript::Instruction& instruction) {
  using TutorialScript::Op;
  switch (instruction.op) {
    case Op::CloseInteractable: SetCloseInteractable(instruction.flag); break;
    // The method is scheduled by name, so this string and the one in CancelEnableClose must stay
    // equal. On level 1, step 2 schedules it for 2 s and step 3 cancels it, so that a late call
    // cannot enable the button during the chain.
    case Op::EnableCloseLater: Invoke("EnableCloseButton", instruction.number); break;
    case Op::CancelEnableClose: CancelInvoke("EnableCloseButton"); break;
    case Op::ShowTasksButton:
      if (_tasksButon) {
        _tasksButon->gameObject()->SetActive(true);
        _tasksButon->interactable = true;
      }
      break;
    // The member pointer must be set, as the Show builder does; the helper checks only the
    // reference found through it.
    case Op::Show: Show(this->*instruction.object, instruction.flag); break;
    case Op::ShowDim: ShowObject(_bgBlack, true); break;
    case Op::DimTop: SetDimTop(instruction.number); break;
    case Op::Explain: SetExplanation(instruction.text); break;
    case Op::Target: SetTarget(instruction.text); break;
    case Op::Inactive: _isTutorialActive = false; break;
    case Op::Chain: return StartChain(instruction.chain);
    case Op::ChainOnRocket:
    case Op::ChainOnMagnet: {
      Grid* grid = References::Grid();
      int column = -1;
      // Only the column counts. Without a grid it stays -1, which no branch in the tables uses, so
      // the tutorial ends below. On level 2, a rocket in column 4 picks the yellow chain, one in
      // column 2 the red chain, and one in column 3 ends the tutorial.
      if (grid)
        column = (instruction.op == Op::ChainOnRocket ? grid->GetSlotWithRocket() : grid->GetSlotWithMagnet()).first;
      for (const auto& [branchColumn, chain] : instruction.branches)
        if (branchColumn == column) return StartChain(chain);
      EndTutorial(true);
      break;
    }
    case Op::End: EndTutorial(instruction.flag); break;
    case Op::MarkCompleted: MarkTutorialCompleted(); break;
    case Op::UncoverSpecials:
      if (Grid* grid = References::Grid()) UncoverSpecials(*grid);
      break;
    case Op::MakeBulletBoostReady:
      if (Boost* boost = References::BigBulletBoost()) boost->MakeBoostReady();
      break;
    case Op::BoostCanvasOrder: SetBoostCanvasOrder(static_cast<int>(instruction.number)); break;
    case Op::NewBulletBoostPanel: SetNewItem(Boost::BoostType::Bullet); break;
    case Op::CloseAll: CloseAll(); break;
    case Op::PlayerCanvasOrder: SetPlayerCanvasOrder(static_cast<int>(instruction.number)); break;
    case Op::HandLayer: SetHandSortingLayer(instruction.text); break;
    // Only the cells and the colour are read here; the builder sets the chain's needed length to
    // 0.
    case Op::HandPath: StartHandAnim(Positions(instruction.chain.cells), instruction.chain.color); break;
  }
  return true;
}

}  // namespace MF

// The tutorial of the first levels (1 to 5) and of the first boost (level 10). Chains are drawn
// on the lifted blocks only; where the second step follows the special block the first chain
// made, the branch depends on where that block ended up.
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Tutorial/TutorialUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace MF {

using TutorialUi::Show;
using TutorialUi::ShowObject;

namespace {

// Shows the board's rockets and magnets above the dim, as the combo step's text speaks of them,
// while leaving them out of the tutorial's input layer, so that only the lit chain can be drawn.
// The end of the chain puts every block back on its own layers.
void UncoverSpecials(const Grid& grid) {
  for (int c = 0; c < grid.Width(); ++c)
    for (int r = 0; r < grid.Height(); ++r) {
      Slot* slot = grid.GetSlot(c, r);
      Block* block = slot ? slot->Block() : nullptr;
      if (!block) continue;
      BlockDataTypeVisitor kind;
      block->Accept(kind);
      if (kind.BlockType() == Factory::BlockMakeType::Rocket || kind.BlockType() == Factory::BlockMakeType::Magnet)
        block->ChangeLayer("Block", "Top");
    }
}

}  // namespace

void TutorialController::SetNormalLevelTutorials() {
  ReportLevelStep();
  const int level = BoardServices::GameLevelID();
  Grid* grid = References::Grid();
  // The column of the special block the first chain made, or -1.
  auto specialColumn = [grid](bool rocket) {
    if (!grid) return -1;
    return (rocket ? grid->GetSlotWithRocket() : grid->GetSlotWithMagnet()).first;
  };
  auto chain = [this](const ChainStep& step, const char* explanation) {
    if (!StartChain(step)) return;
    if (explanation) SetExplanation(explanation);
  };
  // A second step drawn on the special block: the branch for its column, or the end.
  auto onSpecial = [this](int column, const std::vector<std::pair<int, ChainStep>>& branches) {
    for (const auto& [branchColumn, step] : branches)
      if (branchColumn == column) {
        StartChain(step);
        return;
      }
    EndTutorial(true);
  };

  switch (level) {
    case 1:
      if (_step == 1) {
        chain({3, {{2, 3}, {3, 3}, {4, 2}}, Yellow}, "tut0_0");
      } else if (_step == 2) {
        SetCloseInteractable(false);
        Invoke("EnableCloseButton", 2);
        if (_tasksButon) {
          _tasksButon->gameObject()->SetActive(true);
          _tasksButon->interactable = true;
        }
        Show(_arrowObject1, true);
        if (_bgBlack) _bgBlack->gameObject()->SetActive(true);
        SetExplanation("tut0_1");
        Show(_highlighter7, true);
        Show(_highlighter8, true);
      } else if (_step == 3) {
        CancelInvoke("EnableCloseButton");
        chain({4, {{1, 5}, {2, 4}, {1, 3}, {2, 2}}, Red}, "tut0_2");
      } else if (_step == 4) {
        SetCloseInteractable(true);
        if (_bgBlack) _bgBlack->gameObject()->SetActive(true);
        SetExplanation("tut0_3");
        SetTarget("Block");
        _isTutorialActive = false;
      }
      return;
    case 2:
      if (_step == 1) chain({6, {{2, 5}, {3, 5}, {4, 5}, {5, 4}, {4, 3}, {4, 2}}, Blue}, "tut1_0");
      else if (_step == 2)
        onSpecial(specialColumn(true),
                  {{4, {3, {{4, 2}, {3, 3}, {2, 3}}, Yellow}}, {2, {3, {{2, 5}, {1, 4}, {1, 3}}, Red}}});
      else if (_step == 3) EndTutorial(true);
      return;
    case 3:
      if (_step == 1) chain({8, {{2, 4}, {2, 3}, {2, 2}, {2, 1}, {3, 2}, {4, 2}, {4, 1}, {5, 1}}, Green}, "tut2_0");
      else if (_step == 2)
        onSpecial(specialColumn(true), {{5, {3, {{5, 1}, {4, 2}, {3, 2}}, Yellow}},
                                        {4, {3, {{4, 1}, {5, 2}, {5, 3}}, Magenta}},
                                        {2, {3, {{2, 1}, {1, 2}, {1, 3}}, Yellow}}});
      else if (_step == 3) EndTutorial(true);
      return;
    case 4:
      if (_step == 1)
        chain({10, {{0, 5}, {0, 4}, {1, 3}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}, Magenta},
              "tut3_0");
      else if (_step == 2)
        onSpecial(specialColumn(false),
                  {{6, {3, {{4, 2}, {5, 2}, {6, 1}}, Green}}, {0, {3, {{0, 4}, {1, 3}, {1, 2}}, Green}}});
      else if (_step == 3) EndTutorial(true);
      return;
    case 5:
      if (_step == 1) {
        if (!StartChain({3, {{1, 3}, {2, 3}, {3, 3}}, Yellow})) return;
        SetExplanation("tut5_0");
        Show(_comboObj, true);
        if (grid) UncoverSpecials(*grid);
      } else if (_step == 2) {
        EndTutorial(true);
        MarkTutorialCompleted();
      }
      return;
    case 10:
      if (_step == 1) {
        Show(_arrowObject2, true);
        if (Boost* boost = References::BigBulletBoost()) boost->MakeBoostReady();
        // The boost bar shows above the dim, so that the boost is the one thing to press.
        SetBoostCanvasOrder(161);
        SetNewItem(Boost::BoostType::Bullet);
      } else if (_step == 2) {
        SetTarget("Block");
        SetBoostCanvasOrder(10);
        Show(_newItemObject, false);
        _isTutorialActive = false;
        CloseAll();
      }
      return;
    default: return;
  }
}

}  // namespace MF

// The tutorial used while the level-test switch is on (levels 1 to 6, 8, 14 and 20). Its message
// steps dim the whole screen over the hero's area; its chain steps leave the hero's area visible
// above the dim. A new puzzle turn moves it on at any level.
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Tutorial/TutorialUi.h"
#include "engine/ui/RectTransform.h"

namespace MF {

using TutorialUi::ShowObject;

namespace {
// How far below the screen's top a chain step's dim begins, so that the hero area stays visible.
constexpr float ChainDimTop = -685;
// The hero area's canvas above the dim for a message, below it for a chain.
constexpr int PlayerCanvasOverDim = 200;
constexpr int PlayerCanvasUnderDim = -10;
}  // namespace

void TutorialController::SetGrimletsTutorial() {
  ReportLevelStep();
  const int level = BoardServices::GameLevelID();
  // A message that shows the coming path with the hand.
  auto message = [this](const char* key, const std::vector<Cell>& path, Engine::Color color) {
    SetCloseInteractable(true);
    ShowObject(_bgBlack, true);
    SetDimTop(0);
    SetExplanation(key);
    SetPlayerCanvasOrder(PlayerCanvasOverDim);
    SetHandSortingLayer("Default");
    SetTarget("TutorialBlock");
    StartHandAnim(Positions(path), color);
  };
  auto plainMessage = [this](const char* key) {
    SetCloseInteractable(true);
    ShowObject(_bgBlack, true);
    SetDimTop(0);
    SetExplanation(key);
    SetPlayerCanvasOrder(PlayerCanvasOverDim);
  };
  auto chain = [this](const ChainStep& step, bool lowerPlayerCanvas = true) {
    if (lowerPlayerCanvas) SetPlayerCanvasOrder(PlayerCanvasUnderDim);
    SetHandSortingLayer("Top");
    if (StartChain(step)) SetDimTop(ChainDimTop);
  };
  auto finish = [this] { EndTutorial(false); };

  switch (level) {
    case 1:
      if (_step == 1) message("tutB_1_1", {{2, 3}, {3, 3}, {4, 3}}, Green);
      else if (_step == 2) chain({3, {{2, 3}, {3, 3}, {4, 3}}, Green});
      else if (_step == 3) {
        // The dim keeps the size the chain step gave it.
        const float top = _bgBlack ? _bgBlack->offsetMax().y : 0;
        chain({4, {{1, 2}, {2, 2}, {3, 3}, {4, 3}}, Yellow}, false);
        SetDimTop(top);
      } else if (_step == 4) finish();
      return;
    case 2:
      if (_step == 1) plainMessage("tutB_2_1");
      else if (_step == 2) chain({5, {{1, 4}, {2, 3}, {3, 2}, {4, 3}, {5, 2}}, Green}, false);
      else if (_step == 3) {
        SetTarget("Block");
        SetPlayerCanvasOrder(PlayerCanvasUnderDim);
        SetHandSortingLayer("Default");
        _isTutorialActive = false;
      }
      return;
    case 3:
      if (_step == 1) message("tutB_3_1", {{2, 4}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, Red);
      else if (_step == 2) chain({5, {{2, 4}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, Red});
      else if (_step == 3) message("tutB_3_2", {{1, 3}, {2, 2}, {2, 1}, {1, 1}}, Green);
      else if (_step == 4) chain({4, {{1, 3}, {2, 2}, {2, 1}, {1, 1}}, Green});
      else if (_step == 5) finish();
      return;
    case 4:
      if (_step == 1) message("tutB_4_1", {{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}}, Green);
      else if (_step == 2) chain({3, {{3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}}, Green});
      else if (_step == 3) finish();
      return;
    case 5:
      if (_step == 1) plainMessage("tutB_5_1");
      else if (_step == 2) {
        SetPlayerCanvasOrder(PlayerCanvasUnderDim);
        SetCloseInteractable(false);
        finish();
      }
      return;
    case 6:
      if (_step == 1) message("tutB_6_1", {{3, 2}, {3, 3}}, Yellow);
      else if (_step == 2) chain({3, {{3, 2}, {3, 3}}, Yellow});
      else if (_step == 3) plainMessage("tutB_6_2");
      else if (_step == 4) {
        SetPlayerCanvasOrder(PlayerCanvasUnderDim);
        SetCloseInteractable(false);
        finish();
      }
      return;
    case 8:
    case 14:
      if (_step == 1) message(level == 8 ? "tutB_8_1" : "tutB_14_1", {{2, 5}, {3, 5}, {4, 5}}, Green);
      else if (_step == 2) chain({3, {{2, 5}, {3, 5}, {4, 5}}, Green});
      else if (_step == 3) {
        SetHandSortingLayer("Default");
        finish();
        MarkTutorialCompleted();
      }
      return;
    default: return;  // level 20 counts as a tutorial level but shows nothing
  }
}

}  // namespace MF

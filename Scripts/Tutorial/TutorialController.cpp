// The tutorial's step machine: its subscriptions, the start of a level's script, the board's
// events that move it on, and the UI it shows and hides.
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Tutorial/TutorialScript.h"
#include "Scripts/Tutorial/TutorialUi.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "GrimletLevels/Scripts/Converter.h"
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/ChainStepRule.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

using TutorialUi::Show;
using TutorialUi::ShowObject;

namespace {

// Spells a bool as the word used in the text CloseAll reports.
std::string Exists(bool value) { return value ? "True" : "False"; }

}  // namespace

// In normal mode this is a range plus one extra: 5 passes, 6 does not, 10 does, and so does any id
// below 1. In test mode only the listed ids pass, so 6 and 8 are tutorial levels while 7 and 10
// are not.
bool TutorialController::IsTutorialLevel(int levelId, bool hexlingsLevelTest) {
  if (!hexlingsLevelTest) return levelId < 6 || levelId == 10;
  static constexpr std::array<int, 9> kTestLevels = {1, 2, 3, 4, 5, 6, 8, 14, 20};
  return std::find(kTestLevels.begin(), kTestLevels.end(), levelId) != kTestLevels.end();
}

bool TutorialController::IsTutorialLevel(int levelId) {
  return IsTutorialLevel(levelId, BoardServices::HexlingsLevelTest());
}

bool TutorialController::IsTutorialPopUpOpen() const { return _bgBlack && _bgBlack->gameObject()->activeSelf(); }

void TutorialController::Awake() {
  // These strings are the names the methods are called by, separate from the C++ names: renaming a
  // method does not rename its entry, and a caller by name must use this exact spelling.
  RegisterMethod("EnableCloseButton", [this] { EnableCloseButton(); });
  RegisterMethod("SetHeroMenu", [this] { SetHeroMenu(); });
}

void TutorialController::OnEnable() {
  WhileEnabled(DrawChain::DrawCompleted.Subscribe(
      [this](DrawChain*, const DrawChain::DrawCompleteAgrs& args) { DrawCompleted(args.RealChainLength); }));
  WhileEnabled(GameManager::Match3Started.Subscribe([this] { Match3Started(); }));
  WhileEnabled(Boost::BoostUsed.Subscribe([this](Boost*, const Boost::BoostUsedArgs&) { BoostUsed(); }));
  WhileEnabled(Converter::BlockConverted.Subscribe([this](Slot* slot) { BlockConvertedHandler(slot); }));
  WhileEnabled(GameManager::LevelEnded.Subscribe(
      [this](GameManager*, const GameManager::GameManagerEventArgs& args) { LevelEnded(args.IsLevelWon); }));
  // Without a save object both lists keep what they held before.
  if (auto* save = Save::SaveGame::Instance()) {
    _isBlockSeen = save->StatsData().IsBlockSeen;
    _isObstacleSeen = save->StatsData().IsObstacleSeen;
  }
}

// Stops the hand tween and the pending delayed calls, so that neither runs on while the controller
// is disabled.
void TutorialController::OnDisable() {
  _handTween.Kill();
  CancelInvoke();
}

// The level check goes first, so on a tutorial level _isTutorialActive and _step are already set
// when CheckNewItem runs.
void TutorialController::CheckTutorials() {
  CheckLevel();
  CheckNewItem();
}

// Starts the script of the current level; on other levels no field is touched. _step starts at 0
// because SetNewLevelTutorial raises it before choosing a script, which makes the first step 1.
// _tutorialLevel keeps the id for MarkTutorialCompleted, which may run after the saved level has
// changed.
void TutorialController::CheckLevel() {
  const int level = BoardServices::GameLevelID();
  if (!IsTutorialLevel(level)) return;
  _tutorialLevel = level;
  _isTutorialActive = true;
  _step = 0;
  SetNewLevelTutorial();
}

// Moves the script one step on and hands over by mode and scene: normal mode goes to the normal
// script, test mode to the hero tutorial in scene 1 and to the test script elsewhere. Both hero
// branches take the increment back, so that tutorial is entered with _step as it was before the
// call.
void TutorialController::SetNewLevelTutorial() {
  ++_step;
  // In the menu the close button belongs to the test hero tutorial that is running (its step 3).
  if (BoardServices::ActiveSceneIndex() == 1 && _isGrimletsHeroTutorial) {
    --_step;
    SetGrimletsHeroTutorial();
  } else if (!BoardServices::HexlingsLevelTest()) {
    SetNormalLevelTutorials();
  } else if (BoardServices::ActiveSceneIndex() != 1) {
    SetGrimletsTutorial();
  } else {
    --_step;
    SetGrimletsHeroTutorial();
  }
}

// Sends the same level and step to each service that exists. Level 3 at step 2 gives
// "Tutorial:Level_3:Step_2", or "TutorialHexlings:Level_3:Step_2" in test mode.
void TutorialController::ReportLevelStep() const {
  const bool test = BoardServices::HexlingsLevelTest();
  const int level = BoardServices::GameLevelID();
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendCustomEventParam(
        test ? "tutorial_hexlings" : "tutorial",
        FirebaseController::CustomParams({"level", "step"}, {std::to_string(level), std::to_string(_step)}));
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(
        Engine::Format(test ? "TutorialHexlings:Level_{0}:Step_{1}" : "Tutorial:Level_{0}:Step_{1}", level, _step));
}

// Clears the step's display once the chain is long enough. With 4 blocks needed, a chain of 3
// returns early and the step stays on screen. _step is not changed here; it moves on in
// Match3Started or CloseButtonClicked.
void TutorialController::DrawCompleted(int realChainLength) {
  if (!_isTutorialActive || realChainLength < _neededBlockPopCount) return;
  // The normal script's chain steps end at level 5; level 10 is not advanced by chains.
  if (!BoardServices::HexlingsLevelTest() && BoardServices::GameLevelID() > 5) return;
  _chainPath.clear();
  SetBlocksLayers.Invoke();
  StopHandAnim();
  ShowObject(_bgBlack, false);
  Show(_explanationBg, false);
  Show(_comboObj, false);
}

// In normal mode level 10 is left out here as well, so its script is not advanced by this event.
void TutorialController::Match3Started() {
  if (!_isTutorialActive) return;
  if (BoardServices::HexlingsLevelTest() || BoardServices::GameLevelID() < 6) SetNewLevelTutorial();
}

// Using a boost ends the running tutorial instead of advancing it. The pointer goes back to the
// "Block" layer, since StartChain may have left it on "TutorialBlock".
void TutorialController::BoostUsed() {
  if (!_isTutorialActive) return;
  _chainPath.clear();
  StopHandAnim();
  CloseAll();
  SetBoostCanvasOrder(10);
  ShowObject(_bgBlack, false);
  Show(_explanationBg, false);
  // CloseAll does not cover this object, so it has to be hidden here.
  Show(_newItemObject, false);
  _isTutorialActive = false;
  SetTarget("Block");
}

// The tutorial layer is set on the block, not on the slot, so the block found in the slot after a
// conversion is lifted anew. This matters only for step 2 of test level 6.
void TutorialController::BlockConvertedHandler(Slot* slot) {
  if (!BoardServices::HexlingsLevelTest() || BoardServices::GameLevelID() != 6 || _step != 2 || !slot) return;
  LiftBlock(slot);
}

void TutorialController::LevelEnded(bool won) const {
  // The saved level has already moved on when a won level ends: the script's own level counts.
  if (won) MarkTutorialCompleted();
}

void TutorialController::MarkTutorialCompleted() const {
  // Only the script's last level finishes the level tutorials.
  const int last = BoardServices::HexlingsLevelTest() ? 8 : 5;
  // Tutorial levels outside the main run, such as 10 in normal mode or 14 and 20 in test mode,
  // never set the flag.
  if (_tutorialLevel != last) return;
  if (auto* save = Save::SaveGame::Instance()) save->TutorialData().IsTutorialCompleted = true;
}

// Closing comes first: in the other order CloseAll would hide what the next step has just shown.
void TutorialController::CloseButtonClicked() {
  CloseAll();
  SetNewLevelTutorial();
}

void TutorialController::EnableCloseButton() { SetCloseInteractable(true); }

void TutorialController::OnMenuClicked() { SceneLoader::LoadMenu(); }

// Hides the display of the steps but leaves _step, _isTutorialActive and the pointer's layer
// alone; EndTutorial resets the last two. An exception is reported and not passed on, so callers
// carry on, with the elements after the failing one left as they were.
void TutorialController::CloseAll() {
  try {
    if (_tasksButon) _tasksButon->gameObject()->SetActive(false);
    SetCloseInteractable(false);
    ShowObject(_bgBlack, false);
    ShowObject(_handCanvas, false);
    if (_lineRenderer) _lineRenderer->SetPositionCount(0);
    Show(_explanationBg, false);
    Show(_arrowObject1, false);
    Show(_arrowObject2, false);
    Show(_comboObj, false);
    Show(_highlighter7, false);
    Show(_highlighter8, false);
    // This button is only disabled, whereas SetCloseInteractable also hides _closeButton.
    if (_closeButtonHeroMenu) _closeButtonHeroMenu->interactable = false;
    Show(_bgBlackHeroMenu, false);
  } catch (const std::exception& e) {
    std::string text = "Tutorial CloseAll\n";
    // Each name doubles as the format string, giving lines such as "_bgBlack: True". Members of an
    // object are looked at only after the object itself is found to exist.
    auto line = [&text](const char* name, bool value) { text += Engine::Format(name, Exists(value)); };
    line("_tasksButon: {0}\n", bool(_tasksButon));
    if (_tasksButon) line("_tasksButon.gameObject: {0}\n", _tasksButon->gameObject() != nullptr);
    line("_closeButton: {0}\n", bool(_closeButton));
    line("_bgBlack: {0}\n", bool(_bgBlack));
    if (_bgBlack) line("_bgBlack.gameObject: {0}\n", _bgBlack->gameObject() != nullptr);
    line("_handTransform: {0}\n", bool(_handCanvas));
    if (_handCanvas) line("_handTransform.gameObject: {0}\n", _handCanvas->gameObject() != nullptr);
    line("_explanationBg: {0}\n", bool(_explanationBg));
    line("_arrowObject1: {0}\n", bool(_arrowObject1));
    line("_arrowObject2: {0}\n", bool(_arrowObject2));
    line("_comboObj: {0}\n", bool(_comboObj));
    line("_highlighter7: {0}\n", bool(_highlighter7));
    line("_highlighter8: {0}\n", bool(_highlighter8));
    line("_closeButtonHeroMenu: {0}\n", bool(_closeButtonHeroMenu));
    line("_bgBlackHeroMenu: {0}\n", bool(_bgBlackHeroMenu));
    if (_bgBlackHeroMenu) line("_bgBlackHeroMenu.gameObject: {0}\n", true);
    Report(text, e);
  }
}

// ---- shared pieces of the steps ----

void TutorialController::EndTutorial(bool closeAll) {
  // _tutorialLevel is kept, so winning the script's last level still counts as completion after
  // the tutorial has ended early.
  _chainPath.clear();
  SetTarget("Block");
  _isTutorialActive = false;
  if (closeAll) CloseAll();
}

// Shows a chain step and returns true, or ends the tutorial and returns false. The cells are
// checked before anything is shown, which also keeps the GetSlot calls below within the grid.
bool TutorialController::StartChain(const TutorialScript::Chain& chain) {
  Grid* grid = References::Grid();
  if (!grid || !IsDrawable(chain.cells)) {
    // The board has moved on from what the script expects: nothing to show, the level plays on.
    EndTutorial(true);
    // If this is the script's last level, completion is recorded at once, without waiting for a
    // win.
    MarkTutorialCompleted();
    return false;
  }
  _neededBlockPopCount = chain.needed;
  SetCloseInteractable(false);
  ShowObject(_bgBlack, true);
  for (const Cell& cell : chain.cells) LiftBlock(grid->GetSlot(cell.first, cell.second));
  // Must name the same layer that LiftBlock gives the blocks.
  SetTarget("TutorialBlock");
  StartHandAnim(Positions(chain.cells), chain.color);
  _chainPath = chain.cells;
  return true;
}

// Walks the cells as a player would draw them, testing each block against the one before it, and
// changes nothing on the board. An empty list is not drawable.
bool TutorialController::IsDrawable(const std::vector<Cell>& cells) const {
  Grid* grid = References::Grid();
  if (!grid || cells.empty()) return false;
  Slot* head = nullptr;
  int colour = 0;
  for (const Cell& cell : cells) {
    if (cell.first < 0 || cell.second < 0 || cell.first >= grid->Width() || cell.second >= grid->Height()) return false;
    Slot* slot = grid->GetSlot(cell.first, cell.second);
    Block* block = slot ? slot->Block() : nullptr;
    if (!block || block->IsDestroyed()) return false;
    // The first cell has no predecessor, so it is checked with a null head and a default
    // direction.
    const auto verdict =
        ChainStepRule::Check(head, *block, head ? ChainStepRule::Direction(head, slot) : PopDirection{});
    if (!verdict.CanBeIncluded) return false;
    // Colour 0 fits any chain and does not reset the colour found so far: 2, 0, 2 passes, while 2,
    // 0, 3 fails at the third cell.
    const int pieceColour = static_cast<int>(verdict.Colour);
    if (pieceColour != 0 && colour != 0 && pieceColour != colour) return false;
    if (pieceColour != 0) colour = pieceColour;
    head = slot;
  }
  return true;
}

// A null slot or a slot without a block is skipped.
void TutorialController::LiftBlock(Slot* slot) const {
  if (Block* block = slot ? slot->Block() : nullptr) block->ChangeLayer("TutorialBlock", "Top");
}

// Gives one position per cell in chain order, the path for the hand. Cells are not range-checked
// here, so they must have passed IsDrawable; without a grid the list is empty.
std::vector<Engine::Vector3> TutorialController::Positions(const std::vector<Cell>& cells) const {
  std::vector<Engine::Vector3> positions;
  Grid* grid = References::Grid();
  if (!grid) return positions;
  for (const Cell& cell : cells) positions.push_back(grid->GetSlotPosition(grid->GetSlot(cell.first, cell.second)));
  return positions;
}

void TutorialController::SetTarget(const std::string& layer) const {
  if (PlayerController* pointer = References::PlayerController()) pointer->SetTargetLayer(layer);
}

void TutorialController::SetExplanation(const std::string& key) {
  if (_explanationText) _explanationText->text = Localization::Text(key);
  Show(_explanationBg, true);
}

// Only the vertical part of the offset changes; the horizontal part is written back as it was.
void TutorialController::SetDimTop(float offset) {
  if (!_bgBlack) return;
  _bgBlack->SetOffsetMax({_bgBlack->offsetMax().x, offset});
}

void TutorialController::SetPlayerCanvasOrder(int order) {
  if (_playerCanvas) _playerCanvas->sortingOrder = order;
}

void TutorialController::SetBoostCanvasOrder(int order) {
  if (Engine::Canvas* canvas = References::BoostCanvas()) canvas->sortingOrder = order;
}

void TutorialController::SetCloseInteractable(bool value) {
  if (!_closeButton) return;
  _closeButton->interactable = value;
  // A close button that cannot be pressed yet is not shown, so the player looks at the step.
  _closeButton->gameObject()->SetActive(value);
}

}  // namespace MF

#pragma once
// The tutorial driver. In the game scene it runs the scripted first levels (dim the board, lift the
// blocks of the chain to draw onto their own layer, show the hand on the path, and wait for the
// chain of the needed length), shows the panel of a board item, obstacle or boost met for the
// first time, and on a won level can point at the popup's menu button. In the menu scene the same
// component leads the player through the hero screen: the first upgrade, the purchase of the
// second hero and the test-mode variant. Its code is split by job: the step machine here and in
// TutorialController.cpp, the two level scripts (tables in TutorialNormalScript.cpp and
// TutorialTestScript.cpp, walked by TutorialScriptRunner.cpp), the hand, the menu tutorials and the
// new-item panels.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class LineRenderer;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace MF {

class Slot;
namespace Save {
class TutorialData;
}
namespace TutorialScript {
struct Chain;
struct Instruction;
struct Step;
}  // namespace TutorialScript

class TutorialController : public Engine::Component {
 public:
  // A board cell as (column, row), column 0 at the left, row 0 at the bottom.
  using Cell = std::pair<int, int>;

  // What the menu tutorials ask of the hero screen and its carousel. The defaults call the
  // scene's hero menu and carousel; tests put recorders in their place.
  struct MenuActions {
    std::function<void()> UpgradeHero;
    std::function<void()> BuyOrSelectHero;
    std::function<void(bool isLeft)> ScrollHeroes;
  };

  // A tutorial chain was accepted: the board puts every block back on its own layers.
  static inline Engine::Event<> SetBlocksLayers;

  // The standard named line colours of the hand's trail.
  static constexpr Engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Engine::Color Red{1, 0, 0, 1};
  static constexpr Engine::Color Green{0, 1, 0, 1};
  static constexpr Engine::Color Blue{0, 0, 1, 1};
  static constexpr Engine::Color Magenta{1, 0, 1, 1};

  // The running script's step, from 1; 0 before a script starts. It keeps counting past the last row.
  int _step = 0;
  // A scripted tutorial is running.
  bool _isTutorialActive = false;
  // The chain length the current step requires.
  int _neededBlockPopCount = 3;
  // Copies of the saved seen flags, taken when the component is enabled.
  std::vector<bool> _isBlockSeen, _isObstacleSeen;
  // The running hand move.
  Engine::TweenHandle _handTween;
  // The hero-screen tutorial that runs is the new-hero one.
  bool _isNewHeroTutorial = false;
  // The hero-screen tutorial that runs is the level-test one. Chosen when it starts, so a remote
  // switch flipped meanwhile changes neither its steps nor its event names.
  bool _isGrimletsHeroTutorial = false;

  // The scene objects, set by the scene builders; any may be missing.
  Engine::Ref<Engine::Text> _explanationText;
  Engine::Ref<Engine::GameObject> _explanationBg;
  Engine::Ref<Engine::GameObject> _arrowObject1, _arrowObject2;
  Engine::Ref<Engine::Button> _closeButton;
  Engine::Ref<Engine::RectTransform> _bgBlack;
  Engine::Ref<Engine::GameObject> _okayButton;
  Engine::Ref<Engine::Canvas> _playerCanvas;
  Engine::Ref<Engine::Button> _tasksButon;
  Engine::Ref<Engine::Text> _newItemExplanation, _newItemTitle, _newItemName;
  Engine::Ref<Engine::GameObject> _newItemObject;
  Engine::Ref<Engine::Image> _newItemImage;
  Engine::Ref<Engine::GameObject> _comboObj;
  Engine::Ref<Engine::Transform> _handCanvas;
  Engine::Ref<Engine::LineRenderer> _lineRenderer;
  Engine::Ref<Engine::GameObject> _highlighter7, _highlighter8;
  Engine::Ref<Engine::Button> _closeButtonHeroMenu;
  Engine::Ref<Engine::GameObject> _bgBlackHeroMenu;
  Engine::Ref<Engine::GameObject> _arrowObject3, _arrowObject4;
  Engine::Ref<Engine::GameObject> _highlighter0, _highlighter1, _highlighter2, _highlighter4;
  Engine::Ref<Engine::RectTransform> _highlighter5;
  Engine::Ref<Engine::GameObject> _highlighterButtonObj1, _highlighterButtonObj2, _highlighterButtonObj4,
      _highlighterButtonObj5;
  Engine::Ref<Engine::GameObject> _arrowObject5;
  Engine::Ref<Engine::RectTransform> _highlighter6;
  Engine::Ref<Engine::GameObject> _highlighterButtonObj6;
  Engine::Ref<Engine::GameObject> _bgBlack2;
  Engine::Ref<Engine::Transform> _gameWonMenuButton;
  // The hand's picture (the hand is a world object, drawn over the lifted blocks).
  Engine::Ref<Engine::SpriteRenderer> _handSprite;

  MenuActions _menuActions = DefaultMenuActions();

  int Step() const { return _step; }
  bool IsTutorialActive() const { return _isTutorialActive; }
  int NeededBlockPopCount() const { return _neededBlockPopCount; }
  // The cells of the chain the running step asks for, in the hand's order; empty between chains.
  const std::vector<Cell>& ChainPath() const { return _chainPath; }

  // True when the level has a scripted tutorial (the level-test switch has its own list).
  static bool IsTutorialLevel(int levelId);
  // The same with the switch given.
  static bool IsTutorialLevel(int levelId, bool hexlingsLevelTest);
  // The dim is showing (the boss warning waits for it).
  bool IsTutorialPopUpOpen() const;

  // At the level's start, once input is on: the level's script, then the new-item panels.
  void CheckTutorials();
  // Starts the level's script on a tutorial level.
  void CheckLevel();
  // The next step of the running script.
  void SetNewLevelTutorial();
  // The tutorial's close button.
  void CloseButtonClicked();
  // Lets the close button be pressed (called by name after a delay).
  void EnableCloseButton();
  // The menu button of the tutorial screens.
  void OnMenuClicked();
  // Hides the tutorial's level UI; a failure is reported and the rest carries on.
  void CloseAll();

  // The hand moves along the positions in a loop, drawing its trail in the colour.
  void StartHandAnim(const std::vector<Engine::Vector3>& positions, Engine::Color color);
  // Stops the hand and clears its trail.
  void StopHandAnim();

  // Picks the menu tutorial to show at menu start, if any.
  void CheckMenuTutorials();
  // The highlighted button copies of the menu tutorials.
  void HeroMenuButtonClicked();
  void HeroUpgradeButtonClicked();
  void BuyHeroClicked();
  void HomeMenuButtonClicked();
  // The step after the hero screen has opened (called by name).
  void SetHeroMenu();
  // Hides the menu tutorial's UI.
  void CloseAllMenu();
  // Points at the won popup's menu button.
  void SetButtonController();

  // Shows the panels of the kinds this level holds for the first time.
  void CheckNewItem();
  // The new-item panel of a board piece, an obstacle or a boost (nothing for a kind without one).
  void SetNewItem(Factory::BlockMakeType blockType);
  void SetNewItem(Kinds::Obstacle obstacleType);
  void SetNewItem(Boost::BoostType boostType);
  // The new-item panel's close button.
  void NewItemCloseButtonClicked();

  // The board's handlers.
  void DrawCompleted(int realChainLength);
  void Match3Started();
  void BoostUsed();
  void BlockConvertedHandler(Slot* slot);

  static MenuActions DefaultMenuActions();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetNormalLevelTutorials();
  void SetGrimletsTutorial();
  // Reports the step, then carries out the script's row for the level and step, if it has one.
  void RunLevelScript(const std::vector<TutorialScript::Step>& script);
  // One instruction of a row; false when the row stops there (its chain cannot be drawn).
  bool Run(const TutorialScript::Instruction& instruction);
  void SetHeroTutorial();
  void SetNewHeroTutorial();
  void SetGrimletsHeroTutorial();
  // The pieces of the hero tutorials' steps: the hero button with its explanation, the hero
  // screen's upgrade button, the home button, and the end that saves the completion flag.
  void PointAtHeroButton(const char* explanation);
  void PointAtUpgradeButton();
  void PointAtHomeButton();
  void EndHeroTutorial(bool Save::TutorialData::*completed);
  // Reports the level step (analytics and design event).
  void ReportLevelStep() const;
  // Reports the hero step under the running tutorial's event names.
  void ReportHeroStep() const;
  // Dims the board, lifts the chain's blocks and starts the hand on them; a chain the board
  // cannot draw ends the tutorial instead (false).
  bool StartChain(const TutorialScript::Chain& chain);
  // The lifted cells hold a chain the player can draw in the hand's order.
  bool IsDrawable(const std::vector<Cell>& cells) const;
  void LiftBlock(Slot* slot) const;
  std::vector<Engine::Vector3> Positions(const std::vector<Cell>& cells) const;
  // Ends the running script: input back on the board's layer, inactive, and (closeAll) the UI hidden.
  void EndTutorial(bool closeAll);
  // Marks the level tutorials as done once the script's last level is reached.
  void MarkTutorialCompleted() const;
  void HandAnimator(std::vector<Engine::Vector3> positions, size_t index);
  void SetHandSortingLayer(const std::string& name);
  void SetTarget(const std::string& layer) const;
  void SetExplanation(const std::string& key);
  void SetDimTop(float offset);
  void SetPlayerCanvasOrder(int order);
  void SetBoostCanvasOrder(int order);
  void SetCloseInteractable(bool value);
  void ShowNewItem(const std::string& explanation, const std::string& title, const std::string& name,
                   std::shared_ptr<const Engine::Sprite> picture);
  // A won last level of the script marks the level tutorials as done even without a next turn.
  void LevelEnded(bool won) const;

  // The level whose script runs.
  int _tutorialLevel = 0;
  std::vector<Cell> _chainPath;
};

}  // namespace MF

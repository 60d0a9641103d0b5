#pragma once
// The one modal dialog component of both scenes: the play and map popups, the boost purchase, the
// continue offer, the won and lost popups, the exit confirmation, the free-energy gift and the
// privacy question. Callers fill its texts, attach callbacks to its buttons and open it; the won
// popup also runs the star animation that pays the level's bullet reward.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Menus/PopUps/ComboButton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class StarBoom;

namespace MF {

class SpineController;

// The won popup's three big stars.
struct RTCollection {
  std::vector<Engine::Ref<Engine::RectTransform>> Value;
};

class PopUp : public Engine::Component {
 public:
  // Only Play and Map behave differently (on closing).
  enum class PopUpType {
    Default = 0,
    Play = 1,
    Boost = 2,
    OutOfMoves = 3,
    GameEnd = 4,
    FreeGift = 5,
    Exit = 6,
    PrivacyPolicy = 7,
    Map = 8,
  };

  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Text> _explanation;
  // States "Enter" and "Exit".
  Engine::Ref<Engine::Animator> _animator;
  std::vector<Engine::Ref<Engine::Button>> _buttons;
  PopUpType _type = PopUpType::Default;
  Engine::Ref<ComboButton> _rocketComboButton, _bigRocketComboButton, _magnetComboButton;
  std::shared_ptr<const Engine::Sprite> _fullStar, _emptyStar;
  std::vector<Engine::Ref<Engine::Image>> _playStars;
  Engine::Ref<Engine::Text> _boostCost;
  Engine::Ref<Engine::Image> _boostImage;
  Engine::Ref<Engine::Text> _playOnText;
  Engine::Ref<SpineController> _gameEndSpine;
  Engine::Ref<Engine::Transform> _moneyAnimBegin;
  // The goal icon of the end popups.
  Engine::Template _goalTemplate;
  Engine::Ref<Engine::Transform> _goalParent;
  Engine::Ref<Engine::Transform> _panel;
  Engine::Ref<Engine::Text> _goldRewardText;
  RTCollection _stars;
  std::vector<Engine::Ref<StarBoom>> StarAnimations;

  // Shows the popup and plays "Enter".
  void Open();
  // Plays "Exit" (the object stays active); the play and map popups drop the pre-level choices.
  void Close();
  // Hides the popup's object (bound to the end of the exit animation).
  void DisableObject();
  void SetTitle(const std::string& text);
  void SetExplanation(const std::string& text);
  void SetPlayOnButtonText(const std::string& text);
  // Makes button [index] call the callback only (nothing for an empty one).
  void SetListener(int index, std::function<void()> callback);
  // Shows or hides button [index].
  void ChangeActivationButton(int index, bool activate);
  // The buttons themselves (callers may replace entries).
  std::vector<Engine::Ref<Engine::Button>>& Buttons() { return _buttons; }
  // The boost purchase: price, explanation and picture.
  void SetBoost(int cost, const std::string& explanation, std::shared_ptr<const Engine::Sprite> sprite);
  // The play popup: the level title, the combo buttons and cleared pre-level flags.
  void SetPlay();
  // The map popup's stars.
  void OpenStars(int star);
  // The end-of-level character animation.
  void SetSpine();
  // The goal icons of the end popups.
  void SetGoals();
  // The won popup: title, animation, the star routine that pays the reward, the goals.
  void SetWinPopUp();

  // Button handlers bound in the scenes.
  void RocketComboClicked();
  void BigRocketComboClicked();
  void MagnetComboClicked();
  void PlayClicked();
  void ClaimGiftClicked();
  void PolicyAcceptClicked();
  void PolicyDeclineClicked();
  void OpenPrivacyPolicyURL();

  // The star scale tweens of the running star routine.
  const std::vector<Engine::TweenHandle>& StarTweens() const { return _starTweens; }

  void OnDisable() override;

 private:
  Engine::Coroutine StarAnimationCor();
  void KillStarTweens();
  // "Level N" in the player's language.
  static std::string LevelTitle(int levelID);

  std::vector<Engine::TweenHandle> _starTweens;
};

}  // namespace MF

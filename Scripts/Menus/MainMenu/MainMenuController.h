#pragma once
// The menu scene's shell: the strip of five screens moved by the bottom buttons, by dragging and
// by swiping; the header (counters, the selected hero's avatar and level, the upgrade badge);
// the play button; and the menu's start-up duties (tutorials, analytics, the level to play, the
// one-time free-energy gift, notifications, the privacy question).
//
// Play works only on the home screen at rest: a drag of a few pixels on the home screen or the
// start of a snap-back clears _isHomeMenuOpen, a slide blocks play through _swipeInAction, and
// _isHomeMenuOpen comes back when a slide or snap-back ends on Home.
#include <functional>
#include <vector>

#include "Scripts/Menus/MainMenu/MenuSwipeScrollHelper.h"
#include "Scripts/Menus/MainMenu/MenuTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

class PopUp;
class SettingsController;
class ShopMenuController;

class MainMenuController : public Engine::Component {
 public:
  // Inner scroll views whose use blocks swiping.
  std::vector<Engine::Ref<MenuSwipeScrollHelper>> _menuSwipeScrollHelpers;
  Engine::Ref<ShopMenuController> _shopMenuController;
  Engine::Ref<SettingsController> _settingsController;
  // Its width is the width of one screen.
  Engine::Ref<Engine::RectTransform> _bgImage;
  // The strip that holds the five screens.
  Engine::Ref<Engine::Transform> _subMenuParent;
  // The badge on the hero button.
  Engine::Ref<Engine::GameObject> _heroMenuNotifIcon;
  // The selected hero's avatar in the header and on the bottom button.
  Engine::Ref<Engine::Image> _profileImage, _bottomMenuProfileImage;
  Engine::Ref<Engine::Text> _playButtonText, _bulletText, _antidoteText, _heroLevelText, _heroMenuNotifText;
  // The screens and the bottom buttons, indexed by MenuTypes.
  std::vector<Engine::Ref<Engine::GameObject>> _menuObjects;
  std::vector<Engine::Ref<Engine::Button>> _subMenuButtons;
  Engine::Ref<PopUp> _playPopUp, _energyGiftPopUp, _privacyPolicyPopUp;
  // The layer the menu tutorials draw on; held back while a start-up popup waits for an answer.
  Engine::Ref<Engine::Canvas> _tutorialCanvas;
  // Least dot product of a swipe's direction with the left or right unit vector.
  float _swipeDirectionThreshold = 0.6f;
  // Shortest swipe, in screen pixels.
  float _minSwipeDistance = 60;
  // Longest swipe, in seconds.
  float _maxSwipeTime = 0.5f;
  // Duration and ease of every slide of the strip.
  float _menuSwitchTime = 0.3f;
  Engine::Ease _ease = Engine::Ease::OutCubic;

  // Slides the strip to a screen.
  void ChangeMenu(MenuTypes newMenuType);
  // An inner scroll, the settings panel, the chest opener or a menu tutorial blocks swiping.
  bool ScrollInUse() const;
  // Set by the chest opener and the menu tutorials while they show.
  void SetScrollInUse(bool value) { _anotherScrollInUse = value; }
  // The play button (MainMenuControllerPlay.cpp, with the counters and settings below); the
  // energy popup calls it again after it closes.
  void PlayClicked();
  // The currency counters: 0 and 1 open the shop; other values do nothing.
  void MoneyClicked(int moneyType);
  void SettingsClicked();
  void CloseSettings();

  // State for the scene's other parts and for tests.
  int CurrentMenuIndex() const { return _currentMenuIndex; }
  bool SwipeInAction() const { return _swipeInAction; }
  bool MenuSwitchInProgress() const { return _menuSwitchInProgress; }
  bool IsHomeMenuOpen() const { return _isHomeMenuOpen; }
  // The strip's local x at which screen `index` fills the view.
  float RestPosition(int index) const;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Start-up and header (MainMenuController.cpp).
  void SetMenu();
  void CheckHeroNotification();
  void CheckFreeEnergyGift();
  void SetPlayButtonText();
  // Shows the menu tutorials once the start-up popups (gift, privacy question) have closed.
  Engine::Coroutine TutorialAfterStartUpPopUps();
  bool StartUpPopUpShown() const;
  void OnBulletsChanged();
  void OnAntidotesChanged();
  void HeroChanged();
  void HeroUpgraded();
  void SetHeroLevelText();

  // Screen change (MainMenuControllerScreenChange.cpp).
  void FinishChangeMenu(int newIndex);
  // Slides back to the current screen; onDone runs when it arrives.
  void SlideToCurrent(std::function<void()> onDone);
  // Shows only the current screen.
  void ShowOnlyCurrent();
  void SetStripX(float x);
  float StripX() const;

  // Dragging and swiping (MainMenuControllerSwipe.cpp).
  void OnTouchStart(Engine::Vector2 pos, float time);
  void OnTouchEnd(Engine::Vector2 pos, float time);
  Engine::Coroutine MenuPosRoutine();
  Engine::Coroutine SwipeRoutine();
  bool DailyRewardShown() const;
  // Screen pixels per unit of the strip's parent, so the strip follows the finger.
  float PixelsPerStripUnit() const;

  bool _swipeInAction = false;
  bool _menuSwitchInProgress = false;
  bool _anotherScrollInUse = false;
  bool _touchPresent = false;
  int _currentMenuIndex = static_cast<int>(MenuTypes::Home);
  float _menuWidth = 0;
  float _subMenuInitXPos = 0;
  float _swipeStartTime = 0, _swipeEndTime = 0;
  Engine::Vector2 _swipeStartPos, _swipeEndPos;
  Engine::TweenHandle _menuSlideTween;
  Engine::CoroutineHandle _menuPosCor;
  bool _isHomeMenuOpen = true;
};

}  // namespace MF

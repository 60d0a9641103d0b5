#pragma once
// Everything between the end of a level and the next scene: on a win the remaining-moves bonus
// (a star per move left turns a random coloured block into a rocket), then the rewards and the
// won popup; on a loss the offer to play on for antidotes and, declined or unaffordable, the lost
// popup. The HUD starts both from the level manager's end-of-level event.
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

namespace MF::UI {

class EndOfLevel : public Engine::Component {
 public:
  // Score of each move left: for a star of the bonus, and for a skipped one below and from level 5.
  static constexpr int MoveBonusScore = 100;
  static constexpr int StarArrivalScore = 10;
  static constexpr int SkipScoreEarly = 220;
  static constexpr int SkipScoreLate = 110;
  // The first levels are the player's first steps: they always end with three stars (the level
  // id, already advanced by the win, is at most this).
  static constexpr int LastThreeStarLevel = 5;

  // The level-complete banner, its background and the skip button.
  Engine::Ref<Engine::GameObject> _levelCompleteObject, _levelCompleteBgObject, _skipObject;
  // The flying star, where stars are created and where they start (the moves counter).
  Engine::Template _starEffectTemplate;
  Engine::Ref<Engine::Transform> _starEffectParent, _remainingMovesTransform;
  Engine::Ref<PopUp> _outOfMovesPopUp, _gameLostPopUp, _gameWonPopUp;
  // The alternative button layouts of the end popups, used while the feature flag is on.
  Engine::Ref<Engine::GameObject> _winOneButtonLayout, _winTwoButtonsLayout, _lostOneButtonLayout,
      _lostTwoButtonsLayout;
  Engine::Ref<Engine::Button> _winTwoContinueButton, _lostTwoContinueButton;
  // The one-button layout's two labels.
  Engine::Ref<Engine::GameObject> _menuButtonText, _ContinueButtonText;
  // Opened by the lost popup's replay without energy.
  Engine::Ref<EnergyPopUp> _energyPopUp;

  // A won level: shows the skip button and starts the bonus.
  void PlayRemainingMovesAnim();
  // A lost level: the continue offer, or the lost popup when it cannot be paid.
  void OpenOutOfMoves(bool isOutOfMoves);
  // The rewards and the final popup.
  void OpenLevelEndsScreen(bool levelWon);
  // Finishes the bonus at once.
  void SkipClicked();
  // Take the continue, for 1, 2 or no antidotes.
  void PlayOnCost1();
  void PlayOnCost2();
  void PlayOnCostFree();

  // Adds the stars of a won level earned so far to the player's total and the star record; the
  // level advance calls it, and the end screen again once the bonus has added its share.
  void CreditEarnedStars();

  // Continues taken in this scene.
  int TryAgainCount() const { return _tryAgainCount; }
  // The running bonus routine.
  const Engine::CoroutineHandle& StarEffectCor() const { return _starEffectCor; }

  void OnDisable() override;

 private:
  Engine::Coroutine StarEffectRoutine();
  void CreateStarEffect();
  // The end of a level for the analytics; never stops the screen.
  void SendLevelEndEvents(bool levelWon);
  void RecordStars(int stars);
  void OpenWonPopUp();
  void OpenLostPopUp();
  // The offer's answer: true once per offer, so a second tap does nothing.
  bool AnswerOffer();
  void TakeContinue(int cost, const std::string& costName);

  int _tryAgainCount = 0;
  // The stars of this win already added to the player's total.
  int _starsCredited = 0;
  // The star record has been written for this win; from which entry it appended.
  bool _starsRecorded = false;
  size_t _firstAppendedStar = 0;
  bool _offerOpen = false;
  Engine::CoroutineHandle _starEffectCor;
  std::vector<Engine::Ref<Slot>> _slotsToPop;
  Engine::TweenHandle _tween1;
  std::vector<Engine::TweenHandle> _starTweens;
};

}  // namespace MF::UI

#pragma once
// One face-down card of the daily reward screen. Picking it grants its reward and claims the
// day's reward; a card picked after the claim (the same deal) does nothing.
#include <memory>
#include <vector>

#include "Scripts/Configuration/DailyRewardConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class DailyRewardItem : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  DailyRewardItem();

  // The card's back and face; the animator's "OpenItem" turns the card over with "TurnOver".
  std::vector<Engine::Ref<Engine::GameObject>> _closeObjects, _openObjects;
  // Shown on the picked card, and on the others.
  std::vector<Engine::Ref<Engine::GameObject>> _selectedBgs, _unSelectedBgs;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Text> _amountText;
  Engine::Ref<Engine::Image> _itemImage;
  // The card's own button.
  Engine::Ref<Engine::Button> _button;

  // The card's button: grants its reward and claims the day's reward, once per deal.
  void SelectItem();
  // Deals the card face down, popping in after the delay.
  void SetItem(Configuration::DailyRewardTypes rewardType, std::shared_ptr<const Engine::Sprite> sprite,
               int rewardAmount, float delayAmount);
  // Turns the card over (once per deal).
  void PlayOpenAnimation();
  // Stops the card taking picks.
  void SetSelectable(bool selectable);

  Configuration::DailyRewardTypes RewardType() const { return _rewardType; }
  int RewardAmount() const { return _rewardAmount; }
  bool IsOpened() const { return _isOpened; }

  void OnDisable() override;

 private:
  void Grant() const;
  void TurnOver();
  void ShowSide(bool open);

  Configuration::DailyRewardTypes _rewardType = Configuration::DailyRewardTypes::Bullet;
  int _rewardAmount = 0;
  bool _isOpened = false;
  Engine::TweenHandle _tween1;
};

}  // namespace MF

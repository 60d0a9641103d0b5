/*
 * Holds one dealt reward and shows it as a card that is face down until opened. SetItem resets the
 * card for a new deal; SelectItem opens it, grants the reward, marks the day as claimed and saves.
 * Cards that were not picked open through PlayOpenAnimation alone, which grants nothing. The turn
 * itself comes from an animation event, or directly when the animator cannot play.
 */
#include "Scripts/Menus/Home/DailyRewardItem.h"

#include <string>

#include "Scripts/Menus/Chests/RewardEarned.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

using Configuration::DailyRewardTypes;
using Currency = FirebaseController::CurrencyUsed;

constexpr float kAppearTime = 0.3f;

// Gives every reward from these cards the same source name in the reports.
void Report(Currency currency, const std::string& resource, int amount) {
  ReportRewardEarned(currency, resource, amount, "DailyReward");
}

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}

}  // namespace

// "TurnOver" is the event name the opening animation must send; without this registration the
// faces would not switch when it plays.
DailyRewardItem::DailyRewardItem() {
  RegisterAnimationEvent("TurnOver", [this] { TurnOver(); });
}

void DailyRewardItem::SelectItem() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  // One reward per deal: once the day's reward is claimed, the other cards only show theirs.
  if (!save || save->DailyData().RewardCollected) return;
  SetAll(_selectedBgs, true);
  SetAll(_unSelectedBgs, false);
  // Opening the picked card first sets _isOpened, so the call that later opens all cards passes
  // over it.
  PlayOpenAnimation();
  // Reward and claim are both in the save data before SaveProgress, so they are stored together.
  // Saving between them could keep a granted reward with the day still open.
  Grant();
  save->DailyData().RewardClaimed();
  Save::SaveGame::SaveProgress();
}

// Adds the reward to the player's save data and reports it; writing to disk is left to SelectItem.
// It uses the save instance without a check, so the caller must have made sure there is one.
void DailyRewardItem::Grant() const {
  auto& player = Save::SaveGame::Instance()->PlayerData();
  switch (_rewardType) {
    case DailyRewardTypes::Bullet:
      // Bullets are kept as an InfNumber, so the whole amount is converted first; the boosters
      // below are plain counters.
      player.ChangeBullets(InfNumber(static_cast<double>(_rewardAmount)));
      Report(Currency::bullet, "Bullet", _rewardAmount);
      break;
    case DailyRewardTypes::Antidote:
      PlaySound(AudioNames::CollectAntidote);
      player.ChangeAntidotes(_rewardAmount);
      Report(Currency::antidote, "Antidote", _rewardAmount);
      break;
    case DailyRewardTypes::Rocket:
      player.RocketAmount += _rewardAmount;
      Report(Currency::rocket, "Rocket", _rewardAmount);
      break;
    case DailyRewardTypes::BidirectionalRocket:
      player.BigRocketAmount += _rewardAmount;
      Report(Currency::big_rocket, "BigRocket", _rewardAmount);
      break;
    case DailyRewardTypes::Magnet:
      player.MagnetAmount += _rewardAmount;
      Report(Currency::magnet, "Magnet", _rewardAmount);
      break;
  }
}

// Stores the reward for a later pick and undoes what the last deal left behind: open side,
// highlight, locked button and final animation pose.
void DailyRewardItem::SetItem(DailyRewardTypes rewardType, std::shared_ptr<const Engine::Sprite> sprite,
                              int rewardAmount, float delayAmount) {
  _rewardType = rewardType;
  _rewardAmount = rewardAmount;
  if (_itemImage) _itemImage->sprite = std::move(sprite);
  if (_amountText) _amountText->text = std::to_string(rewardAmount);
  // A new deal's card is face down again, also when the menu stayed open since the last one.
  _isOpened = false;
  ShowSide(false);
  SetAll(_selectedBgs, false);
  SetAll(_unSelectedBgs, true);
  SetSelectable(true);
  if (_animator) _animator->Play("Idle");
  // The card starts at zero size, so it stays invisible during its delay and then grows to full
  // size.
  transform()->localScale = {0, 0, 0};
  // A pop-in left from an earlier deal is stopped, or two tweens would drive the same scale.
  _tween1.Kill();
  _tween1 = Engine::Tweens::Scale(transform(), 1.0f, kAppearTime).SetEase(Engine::Ease::OutBack).SetDelay(delayAmount);
}

// Opens the card once per deal and locks its button at the same moment, so it takes no more clicks
// while turning.
void DailyRewardItem::PlayOpenAnimation() {
  if (_isOpened) return;
  _isOpened = true;
  SetSelectable(false);
  // An inactive animator would never send "TurnOver", so the card is then turned at once without
  // the animation.
  if (_animator && _animator->isActiveAndEnabled()) _animator->Play("OpenItem");
  else TurnOver();
}

void DailyRewardItem::SetSelectable(bool selectable) {
  if (_button) _button->interactable = selectable;
}

void DailyRewardItem::TurnOver() { ShowSide(true); }

// Back and face are always switched together, so exactly one side is meant to show.
void DailyRewardItem::ShowSide(bool open) {
  SetAll(_closeObjects, !open);
  SetAll(_openObjects, open);
}

// Ends a pop-in still running, so that it does not go on working on a disabled card.
void DailyRewardItem::OnDisable() { _tween1.Kill(true); }

}  // namespace MF

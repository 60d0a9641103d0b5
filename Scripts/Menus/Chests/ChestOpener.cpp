/*
 * Runs the chest screen from the opening animation to the claim button. OpenChest clears the
 * previous deal, then the animation's end, or its absence, starts a coroutine that draws up to
 * three different rewards. Each reward is credited to the player data as it is drawn, and its card
 * is just the display. Progress is saved after the last card, before the claim button appears. The
 * table of given rewards lasts for one opening and prevents repeats.
 */
#include "Scripts/Menus/Chests/ChestOpener.h"

#include "Scripts/Menus/Chests/ChestItem.h"
#include "Scripts/Menus/Chests/RewardEarned.h"
#include "Scripts/Menus/Chests/RewardSprite.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/SpineController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

using Configuration::ChestRewardTypes;
using Currency = FirebaseController::CurrencyUsed;

constexpr int kCardCount = 3;
constexpr double kCardInterval = 1;
constexpr double kClaimButtonDelay = 0.1;
constexpr float kTweenTime = 0.3f;

// Puts the translated upper-case name before the amount, so an amount of 5 ends the text with "5".
std::string CardName(const std::string& key, int amount) {
  return Engine::Format("{0} {1}", Localization::Upper(key), amount);
}

void ReportEarned(Currency currency, const std::string& resource, int amount) {
  ReportRewardEarned(currency, resource, amount, "ChestReward");
}

}  // namespace

// Takes the main menu's scroll for as long as the screen is open; CloseScreen gives it back. The
// object is activated early because StartRewards does nothing on an inactive component.
void ChestOpener::OpenChest(ChestType type) {
  if (auto* menu = ReferencesMenu::MainMenuController()) menu->SetScrollInUse(true);
  gameObject()->SetActive(true);
  // Each opening deals its own cards.
  StopAllCoroutines();
  // A tween left from an earlier opening would go on moving a card that this one deals again.
  _tween1.Kill();
  _tween2.Kill();

  // One row of flags per configured reward, one flag per variant, all starting as not given.
  // GetReward widens a row if a drawn variant lies beyond it.
  _givenRewards.clear();
  if (_rewardConf)
    for (const auto& row : _rewardConf->ChestRewards)
      _givenRewards.emplace_back(static_cast<size_t>(row.GetRewardAmount()), false);

  for (const auto& item : _chestItems)
    if (item) item->gameObject()->SetActive(false);
  if (_claimButtonObject) _claimButtonObject->SetActive(false);
  if (_chestImage) {
    // A chest without a picture of its own (None, or a list too short) shows none.
    const int index = static_cast<int>(type) - 1;
    const bool known = index >= 0 && index < static_cast<int>(_chestSprites.size());
    _chestImage->sprite = known ? _chestSprites[static_cast<size_t>(index)] : nullptr;
    _chestImage->SetEnabled(_chestImage->sprite != nullptr);
  }
  if (_chestScaleAnim) _chestScaleAnim->Play("Open");

  // Without an opening animation there is no end callback to wait for, so the cards start at once.
  if (!_chestOpenAnim) {
    StartRewards();
    return;
  }
  _chestOpenAnim->gameObject()->SetActive(true);
  _chestOpenAnim->SetAnimation("animation", 0, 0, false, [this] {
    // Tested again because the callback runs later, when the animation object may be gone.
    if (_chestOpenAnim) _chestOpenAnim->gameObject()->SetActive(false);
    StartRewards();
  });
}

void ChestOpener::StartRewards() {
  // The animation can end after the screen was closed; no rewards are dealt then.
  if (isActiveAndEnabled()) StartCoroutine(RewardRoutine());
}

Engine::Coroutine ChestOpener::RewardRoutine() {
  for (int i = 0; i < kCardCount; ++i) {
    // Ends the deal early when too few pairs remain, so a small configuration gives fewer than
    // three cards.
    if (!CanDrawReward()) break;
    // The reward is granted inside this call, so a missing card object costs the player the
    // picture but not the reward.
    const Reward reward = GetReward();
    ChestItem* item = static_cast<size_t>(i) < _chestItems.size() ? _chestItems[static_cast<size_t>(i)].get() : nullptr;
    if (item) {
      item->SetItem(reward.Sprite, reward.Name);
      Engine::Transform* card = item->transform();
      if (_initialItemPosition) card->SetPosition(_initialItemPosition->position());
      card->localScale = {1, 1, 1};
      item->gameObject()->SetActive(true);
      Engine::Transform* target = static_cast<size_t>(i) < _finalItemPositions.size()
                                      ? _finalItemPositions[static_cast<size_t>(i)].get()
                                      : nullptr;
      _tween1.Kill();
      // The card grows to _initialScale, then shrinks to 1 while moving to its final place. The
      // two stages take 0.3 + 0.3 = 0.6 seconds, which fits in the one-second card interval, so
      // the shared tween handles are free before the next card.
      _tween1 = Engine::Tweens::Scale(card, _initialScale, kTweenTime)
                    .SetEase(Engine::Ease::OutBack)
                    .OnComplete([this, card, target] {
                      _tween1 = Engine::Tweens::Scale(card, 1.0f, kTweenTime);
                      if (target)
                        _tween2 =
                            Engine::Tweens::Move(card, target->position(), kTweenTime).SetEase(Engine::Ease::Flash);
                    });
    }
    // Also waits after the last card, so its animation finishes before the save and the claim
    // button.
    co_await Engine::WaitForSeconds(kCardInterval);
  }
  // The chest was paid when it opened; the file holds it with all its rewards, or not at all.
  Save::SaveGame::SaveProgress();
  co_await Engine::WaitForSeconds(kClaimButtonDelay);
  if (_claimButtonObject) {
    Engine::Transform* button = _claimButtonObject->transform();
    // Scaled to zero before it is activated, so the button never shows at full size ahead of its
    // growth.
    button->localScale = {0, 0, 0};
    _claimButtonObject->SetActive(true);
    _tween1.Kill();
    _tween1 = Engine::Tweens::Scale(button, 1.0f, kTweenTime).SetEase(Engine::Ease::OutBack);
  }
}

// A pair can be drawn when both indexes are in range, it was not given in this opening, and the
// energy limit allows it. A pair outside the flag table counts as not given.
bool ChestOpener::CanDraw(int row, int variant) const {
  if (!_rewardConf || row < 0 || row >= static_cast<int>(_rewardConf->ChestRewards.size())) return false;
  const auto& rewards = _rewardConf->ChestRewards[static_cast<size_t>(row)];
  if (variant < 0 || variant >= static_cast<int>(rewards.Sprites.size())) return false;
  const auto r = static_cast<size_t>(row), v = static_cast<size_t>(variant);
  if (r < _givenRewards.size() && v < _givenRewards[r].size() && _givenRewards[r][v]) return false;
  if (row == EnergyRow) {
    Save::SaveGame* save = Save::SaveGame::Instance();
    // Energy exactly at the limit still allows the row; one more rules it out.
    if (save && save->EnergyData().Energy > EnergyRowLimit) return false;
  }
  return true;
}

// Tries each pair with the same test the draw uses, so a true result means GetReward's loop has
// something to find.
bool ChestOpener::CanDrawReward() const {
  if (!_rewardConf) return false;
  for (size_t row = 0; row < _rewardConf->ChestRewards.size(); ++row)
    for (size_t variant = 0; variant < _rewardConf->ChestRewards[row].Sprites.size(); ++variant)
      if (CanDraw(static_cast<int>(row), static_cast<int>(variant))) return true;
  return false;
}

ChestOpener::Reward ChestOpener::GetReward() {
  // Checked first: the rejection draw below only ends when some pair can pass.
  if (!CanDrawReward()) return {};
  const auto& rows = _rewardConf->ChestRewards;
  int row = 0, variant = 0;
  // Draws a row, then a variant in it, until CanDraw accepts the pair. A row without sprites fails
  // the range check there and is drawn again.
  do {
    row = Engine::Random::Range(0, static_cast<int>(rows.size()));
    variant = Engine::Random::Range(0, static_cast<int>(rows[static_cast<size_t>(row)].Sprites.size()));
  } while (!CanDraw(row, variant));
  const auto r = static_cast<size_t>(row), v = static_cast<size_t>(variant);
  if (r >= _givenRewards.size()) _givenRewards.resize(r + 1);
  if (v >= _givenRewards[r].size()) _givenRewards[r].resize(v + 1, false);
  // Marked before the reward is granted, so the next card of this opening cannot repeat the pair.
  _givenRewards[r][v] = true;

  const Configuration::ChestRewards& rewards = rows[r];
  const int amount = Configuration::RewardItems::DrawAmount(rewards.Amounts, Engine::Random::Range(0, 100));
  Reward reward;
  reward.Sprite = RewardSprite(rewards.Sprites[v]);
  reward.Amount = amount;
  reward.Name = Grant(rewards, variant, amount);
  return reward;
}

// Credits the reward in memory, starts its sound or flight where it has one, and returns the
// card's text. The text comes back even when there is no save to credit.
std::string ChestOpener::Grant(const Configuration::ChestRewards& row, int variant, int amount) const {
  Save::SaveGame* save = Save::SaveGame::Instance();
  auto* flights = ReferencesMenu::MoneyEarnAnimation();
  const Engine::Vector3 from = _initialItemPosition ? _initialItemPosition->position() : Engine::Vector3{};
  switch (row.Type) {
    case ChestRewardTypes::Combo: {
      if (save) {
        auto& player = save->PlayerData();
        // The variant's position picks the booster, so the sprites of a Combo row must be
        // configured in the order rocket, big rocket, magnet.
        if (variant == 0) {
          player.RocketAmount += amount;
          ReportEarned(Currency::rocket, "Rocket", amount);
        } else if (variant == 1) {
          player.BigRocketAmount += amount;
          ReportEarned(Currency::big_rocket, "BigRocket", amount);
        } else if (variant == 2) {
          player.MagnetAmount += amount;
          ReportEarned(Currency::magnet, "Magnet", amount);
        }
      }
      return CardName("combo", amount);
    }
    case ChestRewardTypes::Bullet:
      if (save) save->PlayerData().ChangeBullets(InfNumber(static_cast<double>(amount)));
      if (flights) flights->PlayBulletAnimation(from);
      ReportEarned(Currency::bullet, "Bullet", amount);
      return CardName("bullet", amount);
    case ChestRewardTypes::Antidote:
      PlaySound(AudioNames::CollectAntidote);
      if (save) save->PlayerData().ChangeAntidotes(amount);
      if (flights) flights->PlayAntidoteAnimation(from);
      ReportEarned(Currency::antidote, "Antidote", amount);
      return CardName("antidote", amount);
    case ChestRewardTypes::Energy:
      PlaySound(AudioNames::AddEnergy);
      if (save) save->EnergyData().AddEnergy(amount);
      return CardName("battery", amount);
  }
  // Reached for a type outside the cases above: nothing is credited and the card's name is empty.
  return {};
}

void ChestOpener::CloseScreen() {
  // The chests are checked again because their price and the new rewards have changed the player
  // data since they were last drawn.
  if (auto* home = ReferencesMenu::HomeMenuController()) home->CheckChests();
  if (auto* menu = ReferencesMenu::MainMenuController()) menu->SetScrollInUse(false);
  gameObject()->SetActive(false);
}

// Stops the deal and its tweens with the screen, since the tween callbacks hold plain pointers to
// the cards and their targets.
void ChestOpener::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  _tween1.Kill();
  _tween2.Kill();
}

}  // namespace MF

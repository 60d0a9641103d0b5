// The end popups' content: the character animation, the goal icons and, for the won popup, the
// star routine that pays the level's bullet reward.
#include <algorithm>
#include <numeric>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/RateController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/Goal.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/PopUps/StarBoom.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Shaker.h"
#include "Scripts/Utilities/SpineController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/tween/Tweens.h"

namespace MF {

void PopUp::SetSpine() {
  SpineController* spine = _gameEndSpine.get();
  if (!spine) return;
  // The first clip plays once and the second is queued behind it to loop, so the two calls must
  // keep this order.
  spine->SetAnimation("animation", 0, 0, false);
  spine->AddAnimation("animation1", 0, true, 0.2f);
}

void PopUp::SetGoals() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  auto level = save ? save->LevelData() : nullptr;
  if (!level || !_goalTemplate) return;
  for (const auto& goal : level->Goals) {
    if (!goal) continue;
    Engine::GameObject* icon = Engine::Object::Instantiate(_goalTemplate, _goalParent.get());
    // The icon shows what is still missing: a goal of 10 with 7 done shows 3.
    if (Goal* g = icon ? icon->GetComponent<Goal>() : nullptr)
      g->Initialize(goal->Sprite, goal->Count - goal->Progress, Goal::GoalPlace::EndGame);
  }
}

void PopUp::SetWinPopUp() {
  // Tweens of an earlier run are dropped before the new routine starts filling the same list.
  KillStarTweens();
  Save::SaveGame* save = Save::SaveGame::Instance();
  auto level = save ? save->LevelData() : nullptr;
  if (level) SetTitle(LevelTitle(level->LevelID));
  SetSpine();
  StartCoroutine(StarAnimationCor());
  SetGoals();
}

// Works out and credits the reward before its first wait, then spends the rest of its time on
// presentation. Each star takes 0.5 s, so three stars take 0.4 + 3 * 0.5 + 0.3 = 2.2 s until the
// buttons respond.
Engine::Coroutine PopUp::StarAnimationCor() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  auto level = save ? save->LevelData() : nullptr;
  // A level is only found through a save, so past this point save is not null either.
  if (!level) co_return;
  // The reward follows the stars earned, whatever the popup can show of them.
  const int stars = std::max(level->StarCount, 0);
  const auto misc = Configs::MiscConfiguration();
  int earned = 0;
  if (misc) {
    // Capped by the list length so the sum stays inside it: values 10, 20, 30 with two stars give
    // 30, and five stars give 60. Without a configuration the reward stays 0.
    const size_t counted = std::min(static_cast<size_t>(stars), misc->StarGoldValues.size());
    earned = std::accumulate(misc->StarGoldValues.begin(), misc->StarGoldValues.begin() + counted, 0);
  }

  if (auto* firebase = FirebaseController::Instance())
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, FirebaseController::CurrencyUsed::bullet,
                                 earned);
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, "Bullet", static_cast<float>(earned),
                                  "EndGame", "EndGame");
  // Paid at once, so that leaving mid-animation loses nothing; the counters follow the stars.
  save->PlayerData().ChangeBullets(earned, false);

  co_await Engine::WaitForSeconds(0.4);
  for (int i = 0; i < stars; ++i) {
    const auto index = static_cast<size_t>(i);
    // Burst, sound and big star are checked separately, so a popup with fewer visuals than stars
    // still keeps the rhythm and the sounds.
    if (index < StarAnimations.size())
      if (StarBoom* boom = StarAnimations[index].get()) {
        boom->gameObject()->SetActive(true);
        boom->StartBoom();
      }
    if (auto* sounds = SoundController::Instance()) sounds->PlayStarPanelSound(i);
    if (Engine::RectTransform* star = index < _stars.Value.size() ? _stars.Value[index].get() : nullptr) {
      star->gameObject()->SetActive(true);
      _starTweens.push_back(Engine::Tweens::Scale(star, 0.95f, 0.3f).SetEase(Engine::Ease::OutBack));
    }
    // The scale tween runs 0.3 s, so the shake comes while the star is still growing.
    co_await Engine::WaitForSeconds(0.2);
    if (Shaker* shaker = References::Shaker(); shaker && _panel) shaker->Shake(_panel.get(), 0.1f);
    // This is the whole reward, not a running sum, so later stars write the same number again.
    if (_goldRewardText) _goldRewardText->text = std::to_string(earned);
    co_await Engine::WaitForSeconds(0.3);
  }
  // The reward is already in the balance, so this call adds zero and differs from the first only
  // in its second argument.
  save->PlayerData().ChangeBullets(0, true);
  if (MoneyEarnAnimation* coins = References::MoneyEarnAnimation(); coins && _moneyAnimBegin)
    coins->PlayBulletAnimation(_moneyAnimBegin->position());
  // With no stars the loop never ran, and this is the only write of the amount.
  if (_goldRewardText) _goldRewardText->text = std::to_string(earned);
  co_await Engine::WaitForSeconds(0.3);
  // Buttons are enabled only after the whole show, whatever number of stars was earned.
  for (const Engine::Ref<Engine::Button>& button : _buttons)
    if (button) button->interactable = true;
  // Comes last, so a rating request does not cut into the star animation.
  if (::RateController* rate = References::RateController()) rate->CheckRateUs();
}

}  // namespace MF

/*
 * Sets the hero up, applies damage and heals, and keeps the health bar in step with both the real
 * health and a previewed heal. The spine, bar and animators have to be set before
 * InitializeCharacter, which reads positions from them and skips what is absent. A heal preview
 * starts in HealthPreview, is marked pending by DrawCompletedHandler when the released chain pops,
 * and ends in AddHealth when the heal lands or in DropPendingHeal when it does not. The preview
 * changes only the bar and the text, not _currentHealth.
 */
#include "Scripts/Game/Characters/CharacterController.h"

#include <algorithm>
#include <exception>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Arena/HealthBar.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Utilities/SpineController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {
// The first hero wears five skins, the others ten (the last from level 11 on).
constexpr int kFirstHeroLastSkin = 4;
constexpr int kLastSkin = 9;
constexpr int kLastSkinLevel = 10;
}  // namespace

// Skins are numbered from 0, one below the level, up to the hero's last. The first hero at level 3
// wears "2" and at level 8 wears "4", from min(7, 4); another hero at level 12 wears "9".
std::string CharacterController::SkinName(int heroIndex, int heroLevel) {
  int skin = 0;
  if (heroIndex == 0) skin = std::min(heroLevel - 1, kFirstHeroLastSkin);
  else skin = heroLevel > kLastSkinLevel ? kLastSkin : heroLevel - 1;
  // A hero not owned yet (level 0) wears the first skin rather than a skin that does not exist.
  return std::to_string(std::max(skin, 0));
}

void CharacterController::SetSpine(SpineController* value) { _spine = value; }
void CharacterController::SetHealthBar(HealthBar* value) { _healthBar = value; }
HealthBar* CharacterController::GetHealthBar() const { return _healthBar.get(); }

void CharacterController::SetEffectAnimators(Engine::Animator* boostBullet, Engine::Animator* push,
                                             Engine::Animator* bullet, Engine::Animator* bomb,
                                             Engine::Animator* shield) {
  _boostBulletAnimController = boostBullet;
  _pushAnimController = push;
  _bulletAnimController = bullet;
  _bombAnimController = bomb;
  _shieldAnimController = shield;
}

// The order matters: InitializeCharacter takes the entry at kLaserSourceCount as the first beam.
void CharacterController::SetLaserAnimators(const std::vector<Engine::Animator*>& value) {
  _laserAnimControllers.assign(value.begin(), value.end());
}

void CharacterController::OnEnable() {
  // A release with an empty block dictionary pops nothing and so must not keep the heal preview.
  WhileEnabled(DrawChain::DrawCompleted.Subscribe([this](DrawChain*, const DrawChain::DrawCompleteAgrs& args) {
    DrawCompletedHandler(args.BlockDict.Count() > 0);
  }));
}

// Stops whatever could still call back into the hero once it is disabled: invokes, coroutines and
// tweens.
void CharacterController::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  for (auto& tween : _tweens) tween.Kill();
  _tweens.clear();
}

void CharacterController::InitializeCharacter(int heroIndex, int heroLevel, float maxHealth, float health) {
  // A configuration set beforehand wins; the shared one is only the fallback.
  if (!_animationConf) _animationConf = Configuration::ConfigurationAssets::Shared().Animations;
  if (_animationConf) _animationNames = _animationConf->PlayerAnimations;
  if (_healthBar) _healthBar->Initialize();
  _totalHealth = maxHealth;
  _currentHealth = health;

  const size_t firstBeam = kLaserSourceCount;
  // The size test comes first because the list may hold only the sources, or nothing.
  if (_laserAnimControllers.size() > firstBeam && _laserAnimControllers[firstBeam]) {
    Engine::Transform* beam = _laserAnimControllers[firstBeam]->transform();
    _laserBeginPos = beam->position();
    _laserBeginPosLocal = beam->localPosition;
  }
  if (Engine::Transform* spawn = References::CharacterSpawnPos()) transform()->SetPosition(spawn->position());
  if (_pushAnimController) _originalPushAnimPosX = _pushAnimController->transform()->localPosition.x;
  _animDamageInfo.clear();
  _damageGiven.clear();
  _heroIndex = heroIndex;
  if (_spine) _spine->SetTimeScale(kIdleTimeScale);

  // The skin comes last and in its own guard: if it cannot be set, the failure is reported and the
  // hero is otherwise ready to play.
  try {
    if (_spine) _spine->SetSkin(SkinName(heroIndex, heroLevel));
  } catch (const std::exception& e) {
    Report(Engine::Format("InitializeCharacter set skin\nheroIndex: {0}\nheroLevel: {1}\nex: ", heroIndex, heroLevel) +
               e.what() + "\n",
           e, AfterReport::ClearBreadcrumb);
  }
}

void CharacterController::StopAnimations() {
  if (_spine) _spine->ClearAllAnimations();
}

float CharacterController::PositionX() const { return transform()->position().x; }

// ---- health ----

void CharacterController::ShowBar(float health) {
  // 30 of 120 hit points give 0.25, and a total of 0 gives 0 instead of a division by zero. The
  // ratio is not clamped here: a preview can take it above 1 and a killing hit below 0.
  if (_healthBar) _healthBar->Damage(_totalHealth != 0 ? health / _totalHealth : 0);
}

void CharacterController::Damage(float damage) {
  // Hits on a dead hero are dropped, so the death sound and animation do not start again until
  // Resurrect leaves the Dead state.
  if (_state == PlayerState::Dead) return;
  PlaySound(AudioNames::PlayerDamage);
  _currentHealth -= damage;
  ShowBar(_currentHealth);
  if (_currentHealth <= 0) {
    // Listeners run before the state changes, so inside them State() does not yet return Dead.
    Die.Invoke();
    _state = PlayerState::Dead;
    PlaySound(AudioNames::PlayerDeath);
    if (_spine) _spine->SetAnimation(_animationNames.DeadAnim, 0, 0, false);
    // Leaving here keeps the idle animation from being queued behind the death animation.
    return;
  }
  if (_spine) {
    _spine->SetAnimation(_animationNames.DamageAnim, 0, 0, false);
    _spine->AddAnimation(_animationNames.IdleAnim, 0, true, 0.2f);
  }
}

void CharacterController::AddHealth(int amount) {
  // At 95 of 100, a heal of 20 ends at 100.
  _currentHealth = std::min(_currentHealth + static_cast<float>(amount), _totalHealth);
  PlaySound(AudioNames::GetHealth);
  ShowBar(_currentHealth);
  if (_healtText) _healtText->text.clear();
  // Clearing the pending flag tells DropPendingHeal that the heal has landed, so a later call
  // leaves the bar alone.
  _healPreview = 0;
  _healPending = false;
}

void CharacterController::HealthPreview(int amount) {
  if (amount == 0) {
    if (_healtText) _healtText->text.clear();
    // Withdrawn (a step back, a release too short to pop): the bar shows the health again. A
    // released chain that pops keeps the preview until its heal lands.
    if (_healPreview != 0 && !_healPending) {
      // The amount is kept with its frame number because the release event may reach
      // DrawCompletedHandler only after this withdrawal.
      _withdrawnPreview = _healPreview;
      _withdrawnFrame = Engine::Time::frameCount();
      _healPreview = 0;
      ShowBar(_currentHealth);
    }
    return;
  }
  _healPreview = amount;
  _healPending = false;
  ShowBar(_currentHealth + static_cast<float>(amount));
  if (_healtText) _healtText->text = Engine::Format("+{0}", amount);
}

void CharacterController::DrawCompletedHandler(bool pops) {
  if (!pops) return;
  // The arena's own release handler may have withdrawn the preview a moment ago, in this frame.
  int heal = _healPreview;
  // A preview of 20 withdrawn in frame 500 is picked up again by a popping release in frame 500,
  // but not by one in frame 501, where it belongs to an abandoned chain.
  if (heal == 0 && _withdrawnFrame == Engine::Time::frameCount()) heal = _withdrawnPreview;
  if (heal == 0) return;
  _healPreview = heal;
  _healPending = true;
  // Drawn again because a withdrawal in this frame has already put the bar back to the plain
  // health.
  ShowBar(_currentHealth + static_cast<float>(heal));
}

void CharacterController::DropPendingHeal() {
  // Without a pending heal there is nothing to undo; a preview of a chain still being drawn stays
  // on the bar.
  if (!_healPending) return;
  // The chain's heal never came (the battle did not attack): the bar shows the health again.
  _healPending = false;
  _healPreview = 0;
  ShowBar(_currentHealth);
}

void CharacterController::Resurrect() {
  // Leaving the Dead state is what lets Damage take effect again.
  _state = PlayerState::Idle;
  if (_spine) _spine->AddAnimation(_animationNames.IdleAnim, 0, true, 1);
  _currentHealth = _totalHealth;
  ShowBar(_currentHealth);
  if (_healtText) _healtText->text.clear();
  _healPreview = 0;
  _healPending = false;
}

}  // namespace MF

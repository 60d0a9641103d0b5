/*
 * Runs one enemy through its turns, from walking up the lane to striking the hero, throwing
 * things, being hit and dying. EnemyMove picks an action from _state; the action runs on through
 * coroutines, tweens and delayed calls by name, and ends in Report, which raises AllMovesFinished
 * if the zombie is awaited. Damage either moves _state to a reaction that later turns work off, or
 * leads to Death, which cancels what is running and destroys the object after its animation.
 * Initialize must come first, since movement depends on the step, duration and lane it sets.
 */
#include "Scripts/Game/Characters/Zombie.h"

#include <iterator>
#include <string>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Arena/HealthBar.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/SaveGame/PlayerData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/SaveGame/StatsData.h"
#include "Scripts/Utilities/SpineController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace MF {

using Factory::ZombieType;

// Invoke finds its target by these strings, so a name used in an Invoke call must be registered
// here with the same spelling.
Zombie::Zombie() {
  RegisterMethod("ThrowZombie", [this] { ThrowZombie(); });
  RegisterMethod("SpawnZombies", [this] { SpawnZombies(); });
  RegisterMethod("AfterStun", [this] { AfterStun(); });
  RegisterMethod("AfterAttack", [this] { AfterAttack(); });
  RegisterMethod("AfterDeath", [this] { AfterDeath(); });
}

void Zombie::SetSpine(SpineController* value) { _spine = value; }
void Zombie::SetHealthBar(HealthBar* value) { _healthBar = value; }
HealthBar* Zombie::GetHealthBar() const { return _healthBar.get(); }

Engine::Vector3 Zombie::Position() const { return transform()->position(); }

void Zombie::Initialize(float power, float maxLife, float life, float speed, float stepSize, int goldValue,
                        int starValue, int lane, Engine::Vector3 startPos, Factory::ZombieType type,
                        Engine::Vector3 spawnPos) {
  // The animation settings are fetched once and kept, so initializing the same zombie again reuses
  // them.
  if (!_animationConf) _animationConf = Configuration::ConfigurationAssets::Shared().Animations;
  if (_animationConf) _animationNames = _animationConf->ZombieAnimations;
  _type = type;
  _lane = lane;
  _goldValue = goldValue;
  _starValue = starValue;
  _power = power;
  _totalHealth = maxLife;
  _currentHealth = _healthPreview = life;
  // This is the duration of a move in seconds, handed to the tweens: a speed of 3 gives 0.5, so a
  // faster zombie has a smaller value.
  _speed = 1.5f / speed;
  // The parameter is the number of steps from lane start to attack line; the field is the signed
  // length of one. From 400 to -200 in 6 steps gives -100, so x falls as the zombie advances.
  // _lane must be set before this, because LaneStartX reads it.
  _stepSize = (AttackLineX() - LaneStartX()) / stepSize;
  _startPos = startPos;
  // spawnPos is set as a world position, while startPos is a target for LocalMove and so is local
  // to the parent.
  transform()->SetPosition(spawnPos);
  _state = ZombieState::Spawned;
  if (_spine) _spine->SetTimeScale(1.5f);
  if (_healthBar) _healthBar->Initialize();
  if (auto* save = Save::SaveGame::Instance()) {
    auto& met = save->StatsData().IsZombieEncountered;
    // Types count from 1 and the table from 0. A type of 0 would become a huge unsigned index,
    // which the size check rejects.
    const size_t index = static_cast<size_t>(static_cast<int>(type) - 1);
    if (index < met.size()) met[index] = true;
  }
  if (type == ZombieType::Z7) {
    // A thrown zombie lands one step ahead of its thrower and stands ready at once.
    _state = ZombieState::Idle;
    // Shifts the landing point by up to 10 either way so that zombies thrown together do not stand
    // on one spot; the random waits likewise keep them from moving in step.
    const float r = Engine::Random::Range(-10.0f, 10.0f);
    const Engine::Vector3 target = startPos + Engine::Vector3(_stepSize - r, 0, 0);
    const float waitTime = Engine::Random::Range(0.0f, 0.2f);
    const float delay = Engine::Random::Range(0.0f, 0.1f);
    StartCoroutine(WalkCor(target, false, waitTime, delay));
  }
}

float Zombie::AttackLineX() {
  Engine::Transform* line = References::ZombieAttackPos();
  return line ? line->localPosition.x : 0;
}

// A negative lane turns into a huge index and fails the size check, so a bad lane or a missing
// marker gives 0.
float Zombie::LaneStartX() const {
  const auto starts = References::LaneStartPos();
  const size_t index = static_cast<size_t>(_lane);
  return index < starts.size() && starts[index] ? starts[index]->localPosition.x : 0;
}

bool Zombie::LevelHasEnded() {
  auto* manager = GameManager::Instance();
  return manager && manager->GetState() && manager->CurrentState() == GameManager::State::Type::LevelEnded;
}

// The names are looked up by the enum's value, so their order must follow the enum; a value beyond
// the table is printed as a number.
std::string Zombie::StateName(ZombieState state) {
  static constexpr const char* names[] = {"Spawned", "Idle",   "AttackMode", "Walking", "Attacking",
                                          "Stunned", "Frozen", "OnFire",     "Shocked", "Dead"};
  const auto i = static_cast<size_t>(state);
  return i < std::size(names) ? names[i] : std::to_string(static_cast<int>(state));
}

// Tells whether EnemyMove would act now. A zombie still walking or attacking is busy with an
// earlier move, and a dying one reports through AfterDeath instead.
bool Zombie::WillReportMove() const {
  if (LevelHasEnded()) return false;
  return !_dying && _state != ZombieState::Walking && _state != ZombieState::Attacking && _state != ZombieState::Dead;
}

// Raises the event at most once per wait, although several paths can end here. The flag is cleared
// first, so a listener that sets it again for the next turn does not have its value overwritten.
void Zombie::Report() {
  if (!_awaited) return;
  _awaited = false;
  AllMovesFinished.Invoke();
}

// The limits are inclusive: Z6 gets its intro at level 60 but not at 61.
bool Zombie::IsBossIntro(ZombieType type, int levelId) {
  switch (type) {
    case ZombieType::Z3: return levelId <= 20;
    case ZombieType::Z6: return levelId <= 60;
    case ZombieType::Z10: return levelId <= 100;
    case ZombieType::Z11: return levelId <= 150;
    default: return false;
  }
}

// One turn of the zombie. Most branches finish later and report from there, so a new branch must
// also lead to Report, or whoever awaits this zombie hears nothing.
void Zombie::EnemyMove() {
  if (!WillReportMove()) return;
  switch (_state) {
    // The first turn only walks from the spawn point to the starting place, with the boss intro
    // where one is due.
    case ZombieState::Spawned:
      if (auto* save = Save::SaveGame::Instance(); save && IsBossIntro(_type, save->GameData().LevelID))
        if (auto* hud = References::HudManager()) hud->PlayBossAnim();
      StartCoroutine(WalkCor(_startPos, false, 0, 0));
      break;
    case ZombieState::Idle:
      if (_type == ZombieType::Z11) {
        // Z11 spends its idle turns throwing chains and does not walk in them.
        ThrowChain();
      } else if (_type == ZombieType::Z6 && !_firstThrow && CheckThrowZombie()) {
        // Z6 is sure to throw the first time the distance allows it; after that it throws in about
        // 40% of such turns and walks in the others.
        _firstThrow = true;
        Invoke("ThrowZombie", 0.1f);
      } else if (_type == ZombieType::Z6 && CheckThrowZombie() && Engine::Random::Range(0.0f, 1.0f) < 0.4f) {
        Invoke("ThrowZombie", 0.1f);
      } else {
        Walk();
      }
      break;
    case ZombieState::AttackMode: StartCoroutine(Attack(Engine::Random::Range(0.0f, 0.2f))); break;
    case ZombieState::Stunned: Recover(_animationNames.WalkingAnim); break;
    case ZombieState::Frozen:
      // Push sets the timer to 2. The first turn brings it to 1 and is skipped; the second brings
      // it to 0 and is spent melting, so the zombie acts again on the third.
      if (--_frozenTimer > 0) {
        Report();
      } else {
        Recover(_animationNames.MeltAnim);
      }
      break;
    case ZombieState::OnFire:
    case ZombieState::Shocked:
      // Damage sets this timer to 1 and the test allows 0, so the course is the same as for frost:
      // 1 to 0 skips a turn, 0 to -1 recovers.
      if (--_boostTimer >= 0) {
        Report();
      } else {
        Recover(_animationNames.WalkingAnim);
      }
      break;
    default: break;
  }
}

// The turn is spent on the animation; AfterStun sets the zombie idle and reports 0.1 s after it
// ends.
void Zombie::Recover(const std::string& animation) {
  PlayAnimation(animation, false);
  QueueAnimation(_animationNames.IdleAnim, true);
  Invoke("AfterStun", AnimationDuration(animation) + 0.1f);
}

// True while more than four steps remain to the attack line. With the line at -200 and a step of
// -100, x = 250 gives -150 and passes, while x = 150 gives -250 and fails.
bool Zombie::CheckThrowZombie() const { return AttackLineX() < transform()->localPosition.x + 4 * _stepSize; }

void Zombie::Walk() {
  PlaySound(AudioNames::ZombieWalk);
  const Engine::Vector3 local = transform()->localPosition;
  const float targetX = local.x + (_stepSize - Engine::Random::Range(-10.0f, 10.0f));
  const float line = AttackLineX();
  // x falls toward the line, so this holds when the step would reach or cross it. From -120 with a
  // step of about -100 the target is near -220, past a line at -200: the zombie stops between -215
  // and -200 and attacks in the same turn.
  if (line >= targetX) {
    const Engine::Vector3 target(line + Engine::Random::Range(-15.0f, 0.0f), local.y, 0);
    StartCoroutine(WalkCor(target, true, Engine::Random::Range(0.0f, 0.2f), 0));
  } else {
    const float waitTime = Engine::Random::Range(0.0f, 0.2f);
    const float delay = Engine::Random::Range(0.0f, 0.1f);
    StartCoroutine(WalkCor(Engine::Vector3(targetX, local.y, local.z), false, waitTime, delay));
  }
}

// The state changes only after the wait. The turn ends in the tween's completion: either the
// zombie goes idle and reports, or it starts Attack, and the report then comes from AfterAttack.
Engine::Coroutine Zombie::WalkCor(Engine::Vector3 target, bool willAttack, float waitTime, float delay) {
  co_await Engine::WaitForSeconds(waitTime);
  _state = ZombieState::Walking;
  PlayAnimation(_animationNames.WalkingAnim, true);
  // An earlier walk must not go on pulling at the same position, nor run its completion on top of
  // the new one.
  _moveTween.Kill();
  _moveTween =
      Engine::Tweens::LocalMove(transform(), target, _speed).SetDelay(delay).OnComplete([this, willAttack, waitTime] {
        if (willAttack) {
          StartCoroutine(Attack(waitTime));
          return;
        }
        QueueAnimation(_animationNames.IdleAnim, true);
        _state = ZombieState::Idle;
        Report();
      });
}

Engine::Coroutine Zombie::Attack(float waitTime) {
  co_await Engine::WaitForSeconds(waitTime);
  PlaySound(AudioNames::ZombieAttack);
  _state = ZombieState::Attacking;
  QueueAnimation(_animationNames.AttackAnim, false);
  QueueAnimation(_animationNames.IdleAnim, true);
  // The blow lands 0.1 s before the attack animation ends.
  Invoke("AfterAttack", AnimationDuration(_animationNames.AttackAnim) - 0.1f);
}

void Zombie::AfterAttack() {
  auto* arena = References::ArenaController();
  CharacterController* hero = arena ? arena->GetCharacterController() : nullptr;
  // A level that has ended keeps its hero: a continue brings the zombies back as they were.
  if (hero && !LevelHasEnded()) hero->Damage(_power);
  // The zombie stays at the line in AttackMode, so its next turn strikes again without walking.
  // The report goes out even when there was no hero to hit.
  _state = ZombieState::AttackMode;
  Report();
}

void Zombie::ThrowChain() {
  Engine::TrailRenderer* trail = _trailRenderer.get();
  if (trail) {
    // The trail is switched off and emptied before it jumps to the zombie; otherwise it would draw
    // a streak from where the last chain landed.
    trail->emitting = false;
    trail->time = 0;
    trail->Clear();
    trail->transform()->SetPosition(Position());
    trail->time = 0.4f;
    trail->emitting = true;
  }
  Grid* grid = References::Grid();
  Slot* slot = grid ? grid->GetRandomSlotWithSimpleBlock() : nullptr;
  // The move ends at once; the chain lands on its own.
  Report();
  // The report has already gone out, so a grid without a suitable slot costs the zombie its throw
  // but does not hold up the turn.
  if (!slot) return;
  _tween1.Kill();
  // The slot or the trail may be destroyed during the half second of flight, so the callback holds
  // references and checks each one before use.
  Engine::Ref<Slot> target = slot;
  Engine::Ref<Engine::TrailRenderer> trailRef = trail;
  auto land = [target, trailRef] {
    if (Slot* s = target.get()) s->AddNewObstacle(Kinds::Obstacle::Chain);
    if (auto* t = trailRef.get()) t->emitting = false;
  };
  if (trail) {
    _tween1 = Engine::Tweens::Move(trail->transform(), slot->Position(), 0.5f).OnComplete(land);
  } else {
    // Without a trail an empty tween takes up the same 0.5 s, so the chain lands at the same time
    // either way.
    _tween1 = Engine::Tweens::Value(0, 1, 0.5f, [](float) {}).SetTarget(this).OnComplete(land);
  }
}

// The three zombies appear half a second into the throwing animation, and the turn ends with them
// in SpawnZombies.
void Zombie::ThrowZombie() {
  Invoke("SpawnZombies", 0.5f);
  PlayAnimation(_animationNames.ThrowZombieAnim, false);
  QueueAnimation(_animationNames.IdleAnim, true);
}

void Zombie::SpawnZombies() {
  if (auto* arena = References::ArenaController()) {
    for (int i = 0; i < 3; ++i) arena->SpawnZombie(ZombieType::Z7, Position(), transform()->localPosition.x);
  }
  // The thrower's move ends with its throw; the zombies it threw are not waited for.
  Report();
}

// Common end of being stunned, frozen, burning or shocked. The stun object is hidden whichever it
// was.
void Zombie::AfterStun() {
  if (_stopAnimorObject) _stopAnimorObject->SetActive(false);
  _state = ZombieState::Idle;
  Report();
}

// Only marks the zombie as stunned; it is the next EnemyMove that spends a turn on recovering.
void Zombie::StopMovement() {
  if (_dying) return;
  if (_stopAnimorObject) _stopAnimorObject->SetActive(true);
  _state = ZombieState::Stunned;
}

void Zombie::Push(float damage, bool isBoost) {
  if (_dying) return;
  const Engine::Vector3 local = transform()->localPosition;
  // The minus sign turns the step around, so the zombie goes back by 1.1 steps per point of
  // damage: with a step of -100 and a damage of 2, from 50 to 270.
  Engine::Vector3 target = local + Engine::Vector3(_stepSize * -1.1f * damage, 0, 0);
  // A boost pushes further along x only: the zombie keeps its place across the lane.
  if (isBoost) target = Engine::Vector3(target.x * 1.5f, local.y, local.z);
  const float laneStart = LaneStartX();
  // Keeps the zombie on its lane: a push beyond the start ends at the start or up to 15 in front
  // of it.
  if (target.x > laneStart) target = Engine::Vector3(laneStart + Engine::Random::Range(-15.0f, 0.0f), local.y, 0);
  _tween2.Kill();
  _tween2 =
      Engine::Tweens::LocalMove(transform(), target, _speed).SetEase(Engine::Ease::OutExpo).OnComplete([this, isBoost] {
        // A zombie pushed away from the line leaves AttackMode and has to walk up again, while a
        // stun outlasts a plain push.
        if (_state != ZombieState::Stunned) _state = ZombieState::Idle;
        if (isBoost) {
          _frozenTimer = 2;
          _state = ZombieState::Frozen;
          PlayAnimation(_animationNames.FrozenAnim, false);
        }
      });
}

// A hit that uses up the health goes straight to Death and skips the reactions below. Otherwise
// the reaction depends on the boost, and without one on the colour: blue pushes, red stuns.
void Zombie::Damage(float damage, Kinds::Simple blockType, Boost::BoostType boostType) {
  if (_dying) return;
  _currentHealth -= damage;
  // The preview value follows the real health, so DamagePreview starts from what is left.
  _healthPreview -= damage;
  if (_currentHealth <= 0) {
    Death(true);
    return;
  }
  // The bar takes a fraction: 30 left of 120 gives 0.25.
  if (_healthBar) _healthBar->Damage(_currentHealth / _totalHealth);
  switch (boostType) {
    case Boost::BoostType::None:
      PlayAnimation(_animationNames.DamageAnim, false);
      QueueAnimation(_animationNames.IdleAnim, true);
      if (blockType == Kinds::Simple::Blue) Push(damage, false);
      if (blockType == Kinds::Simple::Red) StopMovement();
      break;
    case Boost::BoostType::Bomb:
      _boostTimer = 1;
      _state = ZombieState::OnFire;
      PlayAnimation(_animationNames.OnFireAnim, true);
      break;
    case Boost::BoostType::Freeze:
      // The Frozen state and its timer are set when the push ends, not here; until then only the
      // animation shows the frost.
      Push(damage, true);
      PlayAnimation(_animationNames.FrozenAnim, true);
      break;
    case Boost::BoostType::GreenBullet:
      _boostTimer = 1;
      _state = ZombieState::Shocked;
      PlayAnimation(_animationNames.ShockAnim, true);
      break;
    default: PlayAnimation(_animationNames.DamageAnim, true); break;
  }
}

// The next position without the random shift that Walk adds, so the real step can differ from it
// by up to 10.
Engine::Vector3 Zombie::GetTargetLocalPos() const {
  return transform()->localPosition + Engine::Vector3(_stepSize, 0, 0);
}

void Zombie::StopAnimations() {
  KillTweens();
  if (_spine) _spine->ClearAllAnimations();
}

// Kills without a hit and without blood, but through the same Death, so the kill count, rewards
// and events are the same.
void Zombie::Kill() {
  if (_dying) return;
  _currentHealth = 0;
  Death(false);
}

// Actions are spread over delayed calls, coroutines and tweens, so stopping the zombie means
// cancelling all three.
void Zombie::CancelMoves() {
  CancelInvoke();
  StopAllCoroutines();
  KillTweens();
}

void Zombie::KillTweens() {
  _moveTween.Kill();
  _tween1.Kill();
  _tween2.Kill();
}

void Zombie::Death(bool withBlood) {
  // Death is final: whatever the zombie was doing stops here, and only its death handling runs on.
  _dying = true;
  // Must come before the Invoke of AfterDeath below, which it would otherwise cancel, leaving the
  // object in the scene and its turn unreported.
  CancelMoves();
  PlaySound(AudioNames::ZombieDeath);
  if (withBlood && _blood) {
    _blood->SetActive(true);
    // Moved out to the zombie's parent, because AfterDeath destroys this object and its children
    // with it.
    _blood->transform()->SetParent(transform()->parent(), true);
  }
  auto* save = Save::SaveGame::Instance();
  if (save) {
    auto& kills = save->StatsData().ZombieKillCount;
    const size_t index = static_cast<size_t>(static_cast<int>(_type) - 1);
    if (index < kills.size()) ++kills[index];
  }
  if (_healthBar) _healthBar->gameObject()->SetActive(false);
  // The listeners still see the zombie as it was when it fell; _dying, set above, keeps a hit or a
  // Kill that reaches it from inside them (a kill that wins the level) from counting it twice.
  Die.Invoke(this);
  _state = ZombieState::Dead;
  if (MoneyEarnAnimation* coins = References::MoneyEarnAnimation()) coins->PlayZombieMoneyAnimation(Position());
  if (save) save->PlayerData().ChangeBullets(_goldValue, true);
  BoardServices::IncreaseScore(_starValue);
  if (_stopAnimorObject) _stopAnimorObject->SetActive(false);
  PlayAnimation(_animationNames.DeadAnim, false);
  // The object stays until the death animation has played, plus 0.1 s.
  Invoke("AfterDeath", AnimationDuration(_animationNames.DeadAnim) + 0.1f);
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, FirebaseController::CurrencyUsed::bullet,
                                 _goldValue);
  if (auto* analytics = AnalyticsController::Instance()) {
    const char* kind = Factory::NameOf(_type);
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, "Bullet",
                                  static_cast<float>(_goldValue), "ZombieKill", kind ? kind : "");
  }
}

void Zombie::AfterDeath() {
  // Death cancelled whatever move was running, so the report it owed is made here, before the
  // object goes.
  Report();
  Engine::Object::Destroy(gameObject());
}

// Shows what would be left after the hit without storing it, so it can be called repeatedly.
// Fractions are cut off: 37.5 less 10 shows as 27.
void Zombie::DamagePreview(float damage) {
  if (_healthBar) _healthBar->ShowPreview(static_cast<int>(_healthPreview - damage), static_cast<int>(_totalHealth));
}

// The delayed calls and tween callbacks hold a bare pointer to this zombie, so they must not
// outlive its active time.
void Zombie::OnDisable() { CancelMoves(); }

void Zombie::PlayAnimation(const std::string& name, bool loop) {
  if (_spine) _spine->SetAnimation(name, 0, 0, loop);
}

// Adds the animation behind the current one, where PlayAnimation replaces it; that is why a
// one-off animation is played first and idle queued after it.
void Zombie::QueueAnimation(const std::string& name, bool loop) {
  if (_spine) _spine->AddAnimation(name, 0, loop, 0.2f);
}

// Without a skeleton the length is 0, so the recovery and death steps still follow after 0.1 s and
// the turn can end.
float Zombie::AnimationDuration(const std::string& name) const {
  return _spine ? _spine->GetAnimationDuration(name) : 0;
}

}  // namespace MF

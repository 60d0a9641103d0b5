#pragma once
// One enemy in a lane of the arena: it walks in, then takes one move per move pass (a step
// towards the hero, an attack at the line, or a move spent in a status effect), takes the hero's
// hits, and pays bullets and score when it dies.
//
// A move pass waits for exactly the moves that will end. The arena counts and marks as awaited
// every zombie whose move will report (WillReportMove), then calls EnemyMove; the end of that
// move raises AllMovesFinished through Report, which clears the mark first and raises nothing for
// a zombie that is not awaited (a thrown Z7 landing, the walk-in at the level's start). So every
// raise matches one counted move, although the event carries no arguments. A dead zombie that was
// awaited reports once, from its death handling.
#include <memory>
#include <string>

#include "Scripts/Configuration/AnimationsConfiguration.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace MF {

class HealthBar;
class SpineController;

class Zombie : public Engine::Component {
 public:
  enum class ZombieState : int {
    Spawned = 0,
    Idle = 1,
    AttackMode = 2,
    Walking = 3,
    Attacking = 4,
    Stunned = 5,
    Frozen = 6,
    OnFire = 7,
    Shocked = 8,
    Dead = 9,
  };

  // The state's name as the diagnostic reports print it.
  static std::string StateName(ZombieState state);

  // Raised once when a zombie dies.
  static inline Engine::Event<Zombie*> Die;
  // Raised when one of a zombie's moves ends.
  static inline Engine::Event<> AllMovesFinished;

  Zombie();

  // Sets the zombie up (from the factory).
  void Initialize(float power, float maxLife, float life, float speed, float stepSize, int goldValue, int starValue,
                  int lane, Engine::Vector3 startPos, Factory::ZombieType type, Engine::Vector3 spawnPos);
  // Takes one move (from the arena).
  void EnemyMove();
  // Whether a kind's walk-in shows the HUD's boss warning on this level: the bosses announce
  // themselves only on the levels where they are new.
  static bool IsBossIntro(Factory::ZombieType type, int levelId);
  // A hit from the hero.
  void Damage(float damage, Kinds::Simple blockType, Boost::BoostType boostType);
  // Dies at once, with its rewards (the end of a won level).
  void Kill();
  // Shows the damage a chain being drawn would deal.
  void DamagePreview(float damage);
  // Pushes the zombie back by a hit of that damage; a boost push also freezes it on arrival.
  void Push(float damage, bool isBoost);
  // Stuns the zombie for its next move.
  void StopMovement();
  // Steps of a move kept for content and tools; the moves themselves set their states directly.
  void SetStateIdle() { ChangeState(ZombieState::Idle); }
  void ChangeState(ZombieState state) { _state = state; }
  // The local position one step ahead, towards the hero.
  Engine::Vector3 GetTargetLocalPos() const;
  // Stops its walk, throw and push tweens and clears its skeletal animations.
  void StopAnimations();

  Factory::ZombieType Type() const { return _type; }
  ZombieState State() const { return _state; }
  float Power() const { return _power; }
  // Hit points left; the killing hit may take them below 0 (dead from 0 down).
  float Health() const { return _currentHealth; }
  // The hit points it spawned with at most, the full length of its bar.
  float TotalHealth() const { return _totalHealth; }
  Engine::Vector3 Position() const;
  // Distances to the hero are measured along x.
  float PositionX() const { return Position().x; }
  int Lane() const { return _lane; }
  // Neither spawned nor dead.
  bool IsReady() const { return _state != ZombieState::Spawned && _state != ZombieState::Dead; }
  bool IsDead() const { return _state == ZombieState::Dead; }

  // True when EnemyMove would start a move that ends in a report (so the arena counts it); false
  // while the level has ended, when zombies stand still.
  bool WillReportMove() const;
  // True from the start of a counted move until its report.
  bool IsAwaited() const { return _awaited; }
  // Marks the move that EnemyMove is about to start as counted by the arena.
  void MarkAwaited() { _awaited = true; }
  // Forgets a count left over from an earlier battle phase: that move's report is ignored.
  void ClearAwaited() { _awaited = false; }
  // Length of one step along x in the lane's local coordinates.
  float StepSize() const { return _stepSize; }
  // Seconds one walk or push takes.
  float Speed() const { return _speed; }
  // The local position it walks in to.
  Engine::Vector3 StartPos() const { return _startPos; }
  int FrozenTimer() const { return _frozenTimer; }
  int BoostTimer() const { return _boostTimer; }

  // Scene content, set by the template.
  void SetSpine(SpineController* value);
  void SetHealthBar(HealthBar* value);
  void SetBlood(Engine::GameObject* value) { _blood = value; }
  void SetStopAnimorObject(Engine::GameObject* value) { _stopAnimorObject = value; }
  void SetTrailRenderer(Engine::TrailRenderer* value) { _trailRenderer = value; }
  void SetAnimationConfiguration(std::shared_ptr<const Configuration::AnimationsConfiguration> value) {
    _animationConf = std::move(value);
  }
  HealthBar* GetHealthBar() const;

  void OnDisable() override;

 private:
  // One walk to target; willAttack starts the attack on arrival.
  Engine::Coroutine WalkCor(Engine::Vector3 target, bool willAttack, float waitTime, float delay);
  Engine::Coroutine Attack(float waitTime);
  void Walk();
  void ThrowChain();
  void ThrowZombie();
  void SpawnZombies();
  // Plays the animation that ends a status, then AfterStun.
  void Recover(const std::string& animation);
  void AfterStun();
  void AfterAttack();
  void AfterDeath();
  // More than four steps are left to the attack line.
  bool CheckThrowZombie() const;
  // The death shared by a lethal hit and Kill; withBlood leaves the blood stain.
  void Death(bool withBlood);
  // Raises AllMovesFinished for an awaited zombie and clears its mark; nothing otherwise.
  void Report();
  // Stops every pending delayed call, routine and tween of a move (not the death's).
  void CancelMoves();
  void KillTweens();
  // x of the attack line and of this lane's start, in local coordinates.
  static float AttackLineX();
  float LaneStartX() const;
  // True while the level's state is LevelEnded: zombies stand still and harm nobody.
  static bool LevelHasEnded();

  void PlayAnimation(const std::string& name, bool loop);
  void QueueAnimation(const std::string& name, bool loop);
  float AnimationDuration(const std::string& name) const;

  Engine::Ref<Engine::GameObject> _blood;
  Engine::Ref<SpineController> _spine;
  Engine::Ref<HealthBar> _healthBar;
  std::shared_ptr<const Configuration::AnimationsConfiguration> _animationConf;
  Configuration::ZombieAnimations _animationNames;
  Engine::Ref<Engine::GameObject> _stopAnimorObject;
  Engine::Ref<Engine::TrailRenderer> _trailRenderer;
  ZombieState _state = ZombieState::Idle;
  Factory::ZombieType _type = Factory::ZombieType::None;
  float _power = 0;
  float _totalHealth = 0;
  float _currentHealth = 0;
  float _healthPreview = 0;
  float _speed = 0;
  float _stepSize = 0;
  int _lane = 0;
  int _goldValue = 0;
  int _starValue = 0;
  Engine::Vector3 _startPos;
  Engine::TweenHandle _moveTween;
  Engine::TweenHandle _tween1;
  Engine::TweenHandle _tween2;
  int _frozenTimer = 0;
  int _boostTimer = 0;
  bool _firstThrow = false;
  bool _awaited = false;
  // Set as the death begins, before the state becomes Dead: from then on no hit, kill or move counts.
  bool _dying = false;
};

}  // namespace MF

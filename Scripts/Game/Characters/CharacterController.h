#pragma once
// The hero at the left end of the five lanes: its health, the attacks a popped chain (or a fired
// boost) turns into, one animation per attack, and the hit each attack lands.
//
// Each attack plays one hero animation; the animation's first event plays the attack's effect and
// raises PlayerAttack, which the arena routes to zombies. An attack whose animation ends without
// an event lands its hit at the end. After the last attack the hero raises AllAttacksFinished.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configuration/AnimationsConfiguration.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/Animator.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

namespace MF {

class HealthBar;
class SpineController;

class CharacterController : public Engine::Component {
 public:
  enum class PlayerState : int { Spawned = 0, Idle = 1, Attacking = 2, TakingDamage = 3, Dead = 4 };

  // One attack of the list: its colour, the hero animation to play (empty for none), the number
  // of blocks of that colour, and the boost that fired it (None for a chain).
  struct AnimDamageInfo {
    Kinds::Simple BlockType = Kinds::Simple::None;
    std::string AnimationName;
    int BlockCount = 0;
    Boost::BoostType BoostType = Boost::BoostType::None;
  };

  // The laser's two source animators come first, then one beam per lane.
  static constexpr int kLaserSourceCount = 2;
  static constexpr int kLaserBeamCount = 5;
  // The skeleton's speed while standing and while attacking.
  static constexpr float kIdleTimeScale = 1.5f;
  static constexpr float kAttackTimeScale = 2.5f;
  // Seconds before an attack that found no zombie is tried again.
  static constexpr float kWaitForWaveSeconds = 1.5f;

  // Raised once per attack when its hit lands: colour, count, boost.
  static inline Engine::Event<Kinds::Simple, int, Boost::BoostType> PlayerAttack;
  // Raised when the hero's health falls to 0 or below.
  static inline Engine::Event<> Die;
  // Raised when the attack list is done (or the hero starts waiting for a wave).
  static inline Engine::Event<> AllAttacksFinished;

  // True while the hero waits for zombies to come before attacking.
  bool Waiting = false;

  // The skin a hero wears at a level: the first hero has five, the others ten.
  static std::string SkinName(int heroIndex, int heroLevel);

  // Sets the hero up: index (0 is the first hero), level, maximum and current health.
  void InitializeCharacter(int heroIndex, int heroLevel, float maxHealth, float health);
  // Starts the hero's part of a battle phase.
  void PlayerMove(const Dictionary::ChainDict& chainDict, Boost::BoostType boostType);
  // A zombie's hit.
  void Damage(float damage);
  // Heals, capped at the maximum.
  void AddHealth(int amount);
  // Previews a heal while a chain is drawn; 0 withdraws the preview.
  void HealthPreview(int amount);
  // Full health and idle again (a level replay).
  void Resurrect();
  // Plays attack number currentAttack of the list.
  void Attack(int animationCount, int currentAttack);
  // Plays an attack's effect and lands its hit.
  void PlayFireAnim(int currentAttack);
  // Sends the green beams to the front zombie of each lane; the hit lands when the last arrives.
  void PlayLaserAnim(int currentAttack);
  // Waits for a wave to come, then tries the same attack again.
  Engine::Coroutine WaitForNewPhaseCo(int animCount, int currAttack);
  // Sets the state (nothing in the game calls it).
  void ChangeState(PlayerState state) { _state = state; }
  // Clears every skeletal animation (nothing in the game calls it).
  void StopAnimations();

  PlayerState State() const { return _state; }
  // Hit points left; the killing hit may take them below 0 (dead from 0 down).
  float Health() const { return _currentHealth; }
  // The most hit points a heal can bring it back to, the full length of its bar.
  float TotalHealth() const { return _totalHealth; }
  int HeroIndex() const { return _heroIndex; }
  // The hero's world x; zombie distances are measured from it.
  float PositionX() const;
  // The attack list of the current battle phase.
  const std::vector<AnimDamageInfo>& GetAttackPower() const { return _animDamageInfo; }

  // Scene content, set by the template.
  void SetSpine(SpineController* value);
  void SetHealthBar(HealthBar* value);
  void SetAnimationConfiguration(std::shared_ptr<const Configuration::AnimationsConfiguration> value) {
    _animationConf = std::move(value);
  }
  void SetEffectAnimators(Engine::Animator* boostBullet, Engine::Animator* push, Engine::Animator* bullet,
                          Engine::Animator* bomb, Engine::Animator* shield);
  // The two laser sources, then the beams (one per lane).
  void SetLaserAnimators(const std::vector<Engine::Animator*>& value);
  void SetHealthText(Engine::Text* value) { _healtText = value; }
  HealthBar* GetHealthBar() const;
  Engine::Text* HealthText() const { return _healtText.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Builds the attack list of a chain's colour counts or of a boost; heals for red at once.
  void GetAnimDamageInfo(const Dictionary::ChainDict& chainDict, Boost::BoostType boostType);
  void AddAttack(Kinds::Simple blockType, const std::string& animationName, int count, Boost::BoostType boostType);
  void AttackUnguarded(int animationCount, int currentAttack);
  void AttackCompleted(int animationCount, int currentAttack, bool combo);
  // Ends the list: idle, AllAttacksFinished, and the wait flag cleared.
  void FinishAttacks(bool playComboFinish);
  void RaiseHit(const AnimDamageInfo& info);
  void StopWaitRoutine();
  // Runs an animation callback of an attack; a failure is reported like one of Attack.
  void Guarded(int animationCount, int currentAttack, const std::function<void()>& step);
  std::string AttackFailureLog(int animationCount, int currentAttack) const;
  // Shows the bar at a health (the hero's own scale: fill = health / total).
  void ShowBar(float health);
  void PlayAnimator(const Engine::Ref<Engine::Animator>& animator, const std::string& state);
  // A release that pops keeps its heal preview on the bar until the heal lands.
  void DrawCompletedHandler(bool pops);
  // Drops a kept heal preview that no heal followed.
  void DropPendingHeal();

  Engine::Ref<SpineController> _spine;
  Engine::Ref<HealthBar> _healthBar;
  std::shared_ptr<const Configuration::AnimationsConfiguration> _animationConf;
  Engine::Ref<Engine::Animator> _boostBulletAnimController;
  Engine::Ref<Engine::Animator> _pushAnimController;
  Engine::Ref<Engine::Animator> _bulletAnimController;
  Engine::Ref<Engine::Animator> _bombAnimController;
  Engine::Ref<Engine::Animator> _shieldAnimController;
  std::vector<Engine::Ref<Engine::Animator>> _laserAnimControllers;
  Engine::Ref<Engine::Text> _healtText;

  PlayerState _state = PlayerState::Spawned;
  std::vector<AnimDamageInfo> _animDamageInfo;
  Configuration::PlayerAnimations _animationNames;
  Engine::Vector3 _laserBeginPos;
  Engine::Vector3 _laserBeginPosLocal;
  float _totalHealth = 0;
  float _currentHealth = 0;
  float _originalPushAnimPosX = 0;
  std::vector<bool> _damageGiven;
  std::vector<Engine::TweenHandle> _tweens;
  int _heroIndex = 0;
  Engine::CoroutineHandle _waitRoutine;
  // The heal shown on the bar while drawing (0: none), and whether a popping chain keeps it there.
  int _healPreview = 0;
  bool _healPending = false;
  int _withdrawnPreview = 0;
  long long _withdrawnFrame = -1;
};

}  // namespace MF

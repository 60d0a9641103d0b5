// The hero's side of a battle phase: the attack list of a chain or a boost, one animation per
// attack, the effects and the hits.
#include <cmath>
#include <exception>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Utilities/SpineController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {
// Passed to the arena's SetWaveProgressInvokeTime at the start of PlayFireAnim. A laser attack
// then replaces it with the longer kLaserWaveDelay: its hit is raised only when the beams arrive
// after kBeamSeconds, and 0.6 outlasts that flight of 0.4.
constexpr float kFiredWaveDelay = 0.1f;
constexpr float kLaserWaveDelay = 0.6f;
constexpr float kBeamSeconds = 0.4f;
// The effects are authored at a scale of 100; a boost's effect is half as big again, and the
// boost's push starts a little further out.
constexpr float kEffectScale = 100;
constexpr float kBoostEffectScale = 150;
constexpr float kBoostPushOffsetX = 80;

// NameOf can return null, and a std::string must not be built from null, so a colour without a
// name is logged as its number.
std::string ColourText(Kinds::Simple colour) {
  const char* name = Kinds::NameOf(colour);
  return name ? name : std::to_string(static_cast<int>(colour));
}

void SetScale(const Engine::Ref<Engine::Animator>& animator, float scale) {
  if (animator) animator->transform()->localScale = {scale, scale, scale};
}
}  // namespace

void CharacterController::PlayAnimator(const Engine::Ref<Engine::Animator>& animator, const std::string& state) {
  if (animator) animator->Play(state);
}

// Starts the hero's phase: builds the attack list, then plays it from index 0. The end is
// announced through AllAttacksFinished, not by the return of this call, because the attacks run on
// in animation callbacks.
void CharacterController::PlayerMove(const Dictionary::ChainDict& chainDict, Boost::BoostType boostType) {
  if (_shieldAnimController) _shieldAnimController->SetBool("isIdle", true);
  auto level = BoardServices::CurrentLevel();
  // With no blocks or no waves no list is built, and the event is raised at once so that the phase
  // still ends. A boost over an empty chain also ends here, before its sound or animation.
  if (chainDict.Count() == 0 || !level || level->Waves.empty()) {
    DropPendingHeal();
    AllAttacksFinished.Invoke();
    return;
  }
  // Red blocks heal while the list is being built, so the pending heal is dropped only after this
  // call.
  GetAnimDamageInfo(chainDict, boostType);
  DropPendingHeal();
  Attack(static_cast<int>(_animDamageInfo.size()), 0);
}

// The two vectors run in parallel: _damageGiven[i] tells whether the hit of _animDamageInfo[i] has
// been given. Entries must be added through here, or the indices of the later .at() calls drift
// apart.
void CharacterController::AddAttack(Kinds::Simple blockType, const std::string& animationName, int count,
                                    Boost::BoostType boostType) {
  _animDamageInfo.push_back({blockType, animationName, count, boostType});
  _damageGiven.push_back(false);
}

// Rebuilds the list from scratch. A boost gives exactly one entry. A plain chain gives red first,
// then the other colours in the order of the dictionary, and purple last; AttackCompleted relies
// on purple being last when it picks the closing animation.
void CharacterController::GetAnimDamageInfo(const Dictionary::ChainDict& chainDict, Boost::BoostType boostType) {
  _animDamageInfo.clear();
  _damageGiven.clear();
  const Configuration::PlayerAnimations& names = _animationNames;
  if (boostType != Boost::BoostType::None) {
    PlaySound(AudioNames::Boost);
    Kinds::Simple colour = Kinds::Simple::None;
    std::string animation;
    // Each boost borrows the colour whose blocks in the chain set its strength. An unknown boost
    // keeps the colour None and an empty animation name, so AttackUnguarded later takes its path
    // for attacks without an animation.
    switch (boostType) {
      case Boost::BoostType::Bullet: colour = Kinds::Simple::Yellow, animation = names.BulletBoost; break;
      case Boost::BoostType::Bomb: colour = Kinds::Simple::Purple, animation = names.BombBoost; break;
      case Boost::BoostType::Freeze: colour = Kinds::Simple::Blue, animation = names.FreezeBoost; break;
      case Boost::BoostType::GreenBullet: colour = Kinds::Simple::Green, animation = names.GreenBoost; break;
      default:
        Engine::Debug::LogWarning(
            Engine::Format("Animation of undefined boost type is requested: {0}", static_cast<int>(boostType)));
        break;
    }
    // A boost fired over a chain without its colour hits with no blocks, instead of failing.
    int count = 0;
    if (colour != Kinds::Simple::None) chainDict.TryGetValue(colour, count);
    AddAttack(colour, animation, count, boostType);
    return;
  }

  int red = 0;
  // The heal is cut toward zero, so a result of 12.9 gives 12 health. The shield leaves its idle
  // state here, which works because PlayerMove set isIdle to true before the list was built.
  if (chainDict.TryGetValue(Kinds::Simple::Red, red)) {
    DamageCalculator* calculator = References::DamageCalculator();
    if (!calculator) throw std::logic_error("The damage calculator is missing from the scene");
    AddHealth(static_cast<int>(std::trunc(calculator->CalculateBlockDamage(Kinds::Simple::Red, red))));
    if (_shieldAnimController) _shieldAnimController->SetBool("isIdle", false);
    AddAttack(Kinds::Simple::Red, names.HeartAnim, red, Boost::BoostType::None);
  }

  // The first hero chains its green, yellow and blue attacks into one combo.
  const bool comboHero = _heroIndex == 0;
  // Counts the entries this loop has added, not the colours it has seen, so a skipped colour does
  // not use up the opening animation of the combo.
  int added = 0;
  for (const auto& [colour, count] : chainDict) {
    if (colour == Kinds::Simple::Red || colour == Kinds::Simple::Purple) continue;
    const std::string* own = nullptr;
    switch (colour) {
      case Kinds::Simple::Green: own = &names.HandAnim; break;
      case Kinds::Simple::Yellow: own = &names.BulletAnim; break;
      case Kinds::Simple::Blue: own = &names.EyeAnim; break;
      default: break;
    }
    if (!own) {
      Engine::Debug::LogError("Animation of undefined block type is requested: " + ColourText(colour));
      continue;
    }
    // For hero 0, green and blue together give ComboStartAnim and then ComboAnim, while green
    // alone keeps HandAnim. Count() includes red and purple, so green with purple also opens with
    // ComboStartAnim. Other heroes use the colour's own animation throughout.
    const std::string& animation = added == 0 && comboHero && chainDict.Count() >= 2 ? names.ComboStartAnim
                                   : added == 0 || !comboHero                        ? *own
                                                                                     : names.ComboAnim;
    AddAttack(colour, animation, count, Boost::BoostType::None);
    ++added;
  }

  // Added after the loop so that the purple attack closes the list wherever the dictionary holds
  // it.
  int purple = 0;
  if (chainDict.TryGetValue(Kinds::Simple::Purple, purple))
    AddAttack(Kinds::Simple::Purple, names.BrainAnim, purple, Boost::BoostType::None);
}

// ---- attacks ----

std::string CharacterController::AttackFailureLog(int animationCount, int currentAttack) const {
  auto features = Configs::FeatureConfiguration();
  std::string log = Engine::Format(
      "CharacterController | Attack\nanimationCount: {0} \ncurrentAttack: {1} \nWaiting: {2} \nAnimationWait: {3} \n"
      "WaitForNewPhaseCo running: {4} \n_animDamageInfo count: {5} \n",
      animationCount, currentAttack, Waiting, features && features->AnimationWait, _waitRoutine.IsRunning(),
      _animDamageInfo.size());
  // The failure being logged may itself come from a bad index, so the index is checked before the
  // name is read; otherwise building the log could throw as well.
  if (currentAttack >= 0 && static_cast<size_t>(currentAttack) < _animDamageInfo.size())
    log += "AnimationName: " + _animDamageInfo[static_cast<size_t>(currentAttack)].AnimationName + " \n";
  return log;
}

void CharacterController::Guarded(int animationCount, int currentAttack, const std::function<void()>& step) {
  // A failure stops the list here; the stall watchdog takes the level on.
  RunGuarded([&] { return AttackFailureLog(animationCount, currentAttack); }, step, GuardLog::LogError);
}

// Entry point for one attack of the list. PlayerMove, the previous attack and the wait routine all
// come through here, so each start has its own failure log with the right index.
void CharacterController::Attack(int animationCount, int currentAttack) {
  Guarded(animationCount, currentAttack, [&] { AttackUnguarded(animationCount, currentAttack); });
}

// Clearing the handle as well as stopping the routine lets this be called again without harm, and
// makes the log report that no wait is running.
void CharacterController::StopWaitRoutine() {
  if (_waitRoutine) StopCoroutine(_waitRoutine);
  _waitRoutine = {};
}

// Plays one entry and returns; the skeleton's callbacks carry the list on. An entry without an
// animation has no callbacks to wait for, so it hits and moves to the next entry directly.
void CharacterController::AttackUnguarded(int animationCount, int currentAttack) {
  if (_spine) _spine->SetTimeScale(kAttackTimeScale);
  _state = PlayerState::Attacking;

  auto features = Configs::FeatureConfiguration();
  ArenaController* arena = References::ArenaController();
  // Waiting stays true until the list ends, so a list waits at most once. If the arena is empty at
  // attack 1 of 3, that attack is held back and then played even if still nobody has come, and
  // attack 2 does not wait again. AllAttacksFinished is then raised twice: here and at the end of
  // the list.
  if (features && features->AnimationWait && !(arena && arena->GetClosestZombie()) && !Waiting) {
    // Nobody to hit: the arena brings the next wave meanwhile, and the same attack comes again.
    Waiting = true;
    AllAttacksFinished.Invoke();
    _waitRoutine = StartCoroutine(WaitForNewPhaseCo(animationCount, currentAttack));
    return;
  }
  // Stopped before the attack goes on, so that a wait started further down the list survives.
  StopWaitRoutine();

  // A copy, because the listeners of PlayerAttack run below and a reference would dangle if the
  // list were rebuilt meanwhile. An index outside the list throws here, and Guarded logs it.
  const AnimDamageInfo info = _animDamageInfo.at(static_cast<size_t>(currentAttack));
  if (info.AnimationName.empty()) {
    // Marked before the event is raised, as in PlayFireAnim, so that the entry already counts as
    // given while the listeners run.
    _damageGiven.at(static_cast<size_t>(currentAttack)) = true;
    PlayerAttack.Invoke(info.BlockType, info.BlockCount, Boost::BoostType::None);
    if (currentAttack < animationCount - 1) {
      Attack(animationCount, currentAttack + 1);
      return;
    }
    // The hero is idle before the listeners hear of the end, while Waiting is cleared only after
    // they have run.
    _state = PlayerState::Idle;
    AllAttacksFinished.Invoke();
    if (_spine) _spine->SetAnimation(_animationNames.IdleAnim, 0, 0, true);
    Waiting = false;
    return;
  }

  // The general attack sound opens the list once. The purple sound belongs to the start of its own
  // animation, which is why PlayFireAnim plays none for purple blocks.
  if (currentAttack == 0) PlaySound(AudioNames::PlayerAttack);
  if (info.BlockType == Kinds::Simple::Purple) PlaySound(AudioNames::PurpleAttack);
  const bool combo = _animDamageInfo.size() > 1 && _heroIndex == 0;
  // The list moves on only through the skeleton's callbacks, so without a skeleton it would stop
  // silently; throwing puts the reason in the log.
  if (!_spine) throw std::logic_error("The hero has no skeleton to attack with");
  // The first callback runs when the animation completes, the second when its fire event comes.
  // Both run after Attack has returned and its guard is gone, so each brings its own guard and
  // captures the indices by value.
  _spine->SetAnimation(
      info.AnimationName, 0, 0, false,
      [this, animationCount, currentAttack, combo] {
        Guarded(animationCount, currentAttack, [&] { AttackCompleted(animationCount, currentAttack, combo); });
      },
      [this, animationCount, currentAttack] {
        Guarded(animationCount, currentAttack, [&] { PlayFireAnim(currentAttack); });
      });
}

void CharacterController::AttackCompleted(int animationCount, int currentAttack, bool combo) {
  // An animation may end without having fired. The hit is then given now, before the next attack
  // starts, and the flag keeps an attack that did fire from hitting again.
  if (!_damageGiven.at(static_cast<size_t>(currentAttack))) PlayFireAnim(currentAttack);
  if (currentAttack < animationCount - 1) {
    Attack(animationCount, currentAttack + 1);
    return;
  }
  _state = PlayerState::Idle;
  AllAttacksFinished.Invoke();
  if (_spine) {
    // A combo ends with its finishing animation and then blends into idle, unless the last entry
    // is BrainAnim. With hero 0, green and blue play the finish; green and purple go straight to
    // idle.
    if (combo && !_animDamageInfo.empty() && _animDamageInfo.back().AnimationName != _animationNames.BrainAnim) {
      _spine->SetAnimation(_animationNames.ComboFinishAnim, 0, 0, false);
      _spine->SetTimeScale(kIdleTimeScale);
      _spine->AddAnimation(_animationNames.IdleAnim, 0, true, 0.2f);
    } else {
      _spine->SetTimeScale(kIdleTimeScale);
      _spine->SetAnimation(_animationNames.IdleAnim, 0, 0, true);
    }
  }
  Waiting = false;
}

// Takes up the same attack index after the wait. Waiting is still true by then, so AttackUnguarded
// goes on with the attack instead of waiting again.
Engine::Coroutine CharacterController::WaitForNewPhaseCo(int animCount, int currAttack) {
  co_await Engine::WaitForSeconds(kWaitForWaveSeconds);
  // This routine ends here; the attack must not stop it from inside.
  _waitRoutine = {};
  Attack(animCount, currAttack);
}

// The hero deals no damage here; the listeners of PlayerAttack receive the colour, the block count
// and the boost and act on them.
void CharacterController::RaiseHit(const AnimDamageInfo& info) {
  PlayerAttack.Invoke(info.BlockType, info.BlockCount, info.BoostType);
}

// Runs at the moment of firing: marks the hit as given, then plays the effect and raises the hit.
// A boost is chosen by its type and returns early; only an entry with BoostType None reaches the
// switch on colours.
void CharacterController::PlayFireAnim(int currentAttack) {
  if (ArenaController* arena = References::ArenaController()) arena->SetWaveProgressInvokeTime(kFiredWaveDelay);
  _damageGiven.at(static_cast<size_t>(currentAttack)) = true;
  const AnimDamageInfo info = _animDamageInfo.at(static_cast<size_t>(currentAttack));
  switch (info.BoostType) {
    case Boost::BoostType::Bullet:
      PlaySound(AudioNames::YellowAttack);
      PlayAnimator(_boostBulletAnimController, "Play");
      RaiseHit(info);
      return;
    case Boost::BoostType::Bomb:
      PlaySound(AudioNames::PurpleAttack);
      // The bomb animator serves both the boost and plain purple attacks, so each use sets its own
      // scale instead of trusting what the last one left.
      SetScale(_bombAnimController, kBoostEffectScale);
      PlayAnimator(_bombAnimController, "Play");
      RaiseHit(info);
      return;
    case Boost::BoostType::Freeze:
      PlaySound(AudioNames::BlueAttack);
      SetScale(_pushAnimController, kBoostEffectScale);
      // The offset is added to the stored original position, not to the current one, so repeated
      // boosts do not creep outwards. The blue attack below puts the original position back.
      if (_pushAnimController)
        _pushAnimController->transform()->localPosition.x = _originalPushAnimPosX + kBoostPushOffsetX;
      PlayAnimator(_pushAnimController, "Play");
      RaiseHit(info);
      return;
    case Boost::BoostType::GreenBullet:
      PlaySound(AudioNames::GreenAttack);
      // No RaiseHit here: PlayLaserAnim raises it when the last beam lands. Adding one would hit
      // twice.
      PlayLaserAnim(currentAttack);
      return;
    case Boost::BoostType::None: break;
    default: return;  // a boost without an effect of its own
  }
  switch (info.BlockType) {
    case Kinds::Simple::Green:
      PlaySound(AudioNames::GreenAttack);
      PlayLaserAnim(currentAttack);
      break;
    case Kinds::Simple::Blue:
      PlaySound(AudioNames::BlueAttack);
      SetScale(_pushAnimController, kEffectScale);
      if (_pushAnimController) _pushAnimController->transform()->localPosition.x = _originalPushAnimPosX;
      PlayAnimator(_pushAnimController, "Play");
      RaiseHit(info);
      break;
    case Kinds::Simple::Yellow:
      PlaySound(AudioNames::YellowAttack);
      PlayAnimator(_bulletAnimController, "Play");
      RaiseHit(info);
      break;
    case Kinds::Simple::Purple:
      SetScale(_bombAnimController, kEffectScale);
      RaiseHit(info);
      PlayAnimator(_bombAnimController, "Play");
      break;
    default: break;  // red heals when the list is built; its animation hits nobody
  }
}

// The first kLaserSourceCount animators are the sources of the laser and the rest are flying
// beams. The sources play first, then one beam flies to each target as far as the beams go.
void CharacterController::PlayLaserAnim(int currentAttack) {
  ArenaController* arena = References::ArenaController();
  if (arena) arena->SetWaveProgressInvokeTime(kLaserWaveDelay);
  for (size_t i = 0; i < _laserAnimControllers.size() && i < static_cast<size_t>(kLaserSourceCount); ++i)
    PlayAnimator(_laserAnimControllers[i], "Play");
  const std::vector<Engine::Vector3> targets =
      arena ? arena->GetZombiePositionsOnLanes() : std::vector<Engine::Vector3>{};
  // The sizes are unsigned, so the comparison comes first; a plain subtraction would wrap to a
  // huge number when there are no more animators than sources.
  const size_t beams = _laserAnimControllers.size() > static_cast<size_t>(kLaserSourceCount)
                           ? _laserAnimControllers.size() - kLaserSourceCount
                           : 0;
  // With 5 targets and 3 beams, 3 beams fly, to the first 3 positions of the list.
  const size_t shots = std::min(targets.size(), beams);
  if (shots == 0) return;
  // Handles of finished tweens are dropped before new ones are added, so _tweens does not grow
  // with each laser attack.
  std::erase_if(_tweens, [](const Engine::TweenHandle& t) { return !t.IsActive(); });
  // Copied into the callback, which runs after the flight, when this call's locals are gone.
  const AnimDamageInfo info = _animDamageInfo.at(static_cast<size_t>(currentAttack));
  for (size_t i = 0; i < shots; ++i) {
    const Engine::Ref<Engine::Animator>& beam = _laserAnimControllers[i + kLaserSourceCount];
    if (!beam) continue;
    PlayAnimator(beam, "Play");
    Engine::Transform* t = beam->transform();
    t->localEulerAngles = Engine::Vector3::zero();
    // The beam still stands where its last flight ended, so it goes back to its starting point
    // before it moves.
    t->localPosition = _laserBeginPosLocal;
    Engine::TweenHandle tween = Engine::Tweens::Move(t, targets[i], kBeamSeconds).SetEase(Engine::Ease::InOutCirc);
    // The beams take equally long, so the last one speaks for them all: one hit for the whole
    // volley, then sources and beams return to idle.
    if (i == shots - 1)
      tween.OnComplete([this, info] {
        RaiseHit(info);
        for (const auto& animator : _laserAnimControllers) PlayAnimator(animator, "Idle");
      });
    _tweens.push_back(tween);
  }
}

}  // namespace MF

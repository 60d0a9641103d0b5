// The arena's damage routing and read-outs: each hero hit goes to zombies by its colour, the chain
// being drawn previews its damage on the zombies' bars and its heal on the hero's, and the combo
// label names the chain's band.
#include <map>
#include <vector>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "Scripts/SerializableDictionary/ChainDict.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

// Gives 0 when there is no calculator, so hits still reach their zombies and previews still run,
// with no block damage in them.
float BlockDamage(Kinds::Simple colour, int count) {
  DamageCalculator* calc = References::DamageCalculator();
  return calc ? calc->CalculateBlockDamage(colour, count) : 0;
}

// Turns raw pointers into weak references before the first hit lands, so a zombie destroyed
// partway through the loop reads as null instead of leaving a dangling pointer.
std::vector<Engine::Ref<Zombie>> Held(const std::vector<Zombie*>& zombies) {
  return std::vector<Engine::Ref<Zombie>>(zombies.begin(), zombies.end());
}

// The damage is what each zombie takes, not a total to share, so callers divide it first.
void HitEach(const std::vector<Zombie*>& zombies, float damage, Kinds::Simple colour, Boost::BoostType boost) {
  // A lethal hit removes its zombie from the lane at once; the list here stays as it was.
  for (const auto& ref : Held(zombies))
    if (Zombie* z = ref.get()) z->Damage(damage, colour, boost);
}

}  // namespace

// Computes the full damage once, then lets the colour decide who takes it: green the front zombie
// of each lane, yellow the nearest one, blue and purple everyone alive. The targets are looked up
// at the moment of the hit, so they can differ from those previewed while the chain was drawn.
void ArenaController::PlayerAttack(Kinds::Simple blockType, int count, Boost::BoostType boostType) {
  RunGuarded("AC PlayerAttack", [&] {
    float damage = BlockDamage(blockType, count);
    // A boost adds to the block damage rather than replacing it. With block damage 30, hero attack
    // 12 and boost power 100, the total is 30 + 120 + 100 = 250.
    if (boostType != Boost::BoostType::None) {
      DamageCalculator* calc = References::DamageCalculator();
      if (calc) damage += calc->GetHeroAttackPower() * 10 + calc->GetBoostAttackPower(boostType);
    }
    switch (blockType) {
      case Kinds::Simple::Red:
        // Red heals the hero; its hit only stuns.
        HitEach(GetAllZombies(), 0, blockType, boostType);
        break;
      case Kinds::Simple::Green: {
        const auto fronts = GetFirstZombiesInEachLane();
        // The total is shared, not repeated: 90 damage with zombies in three lanes gives 30 to
        // each front zombie. The empty check keeps the division away from a zero count.
        if (!fronts.empty()) HitEach(fronts, damage / static_cast<float>(fronts.size()), blockType, boostType);
        PlaySound(AudioNames::ZombieDamage);
        break;
      }
      case Kinds::Simple::Yellow:
        // The nearest zombie takes the whole amount, undivided. The sound plays even when nobody
        // is left to hit.
        if (Zombie* closest = GetClosestZombie()) closest->Damage(damage, blockType, boostType);
        PlaySound(AudioNames::ZombieDamage);
        break;
      case Kinds::Simple::Blue:
      case Kinds::Simple::Purple: {
        const auto all = GetAllZombies();
        if (!all.empty()) HitEach(all, damage / static_cast<float>(all.size()), blockType, boostType);
        PlaySound(AudioNames::ZombieDamage);
        break;
      }
      default: break;
    }
  });
}

// Adds up the shares of all colours per zombie first and sends each zombie one sum at the end,
// because a zombie can be hit by several colours of the same chain. The split per colour mirrors
// PlayerAttack, so a change to one has to be made in the other.
void ArenaController::ChainChanged(const Dictionary::BlockDict& blockDict, int realChainLength) {
  RunGuarded("AC ChainChanged", [&] {
    const Dictionary::ChainDict counts = CountColours(blockDict);
    std::map<Zombie*, float> totals;
    const auto all = GetAllZombies();
    // Starting everyone at 0 means that a zombie no colour reaches is still sent a preview of 0,
    // in place of an amount from an earlier state of the chain.
    for (Zombie* z : all) totals[z] = 0;
    // Only red sets a heal below, so without this reset a chain that no longer holds red would
    // keep showing the old one.
    if (_characterController) _characterController->HealthPreview(0);

    std::vector<Zombie*> fronts;
    bool frontsFound = false;
    Zombie* closest = nullptr;
    // The flag is kept apart from the pointer because nullptr is a valid answer when no zombie is
    // alive.
    bool closestFound = false;
    for (const auto& [colour, count] : counts) {
      const float damage = BlockDamage(colour, count);
      switch (colour) {
        case Kinds::Simple::Red:
          // The cast drops the fraction: a heal of 37.8 previews as 37.
          if (_characterController) _characterController->HealthPreview(static_cast<int>(damage));
          break;
        case Kinds::Simple::Green:
          if (!frontsFound) {
            fronts = GetFirstZombiesInEachLane();
            frontsFound = true;
          }
          // With no front zombies the loop body never runs, so nothing is divided by zero. Green
          // 60 over two fronts adds 30 to each; if yellow adds 40 to the nearest, that one totals
          // 70.
          for (Zombie* z : fronts) totals[z] += damage / static_cast<float>(fronts.size());
          break;
        case Kinds::Simple::Yellow:
          if (!closestFound) {
            closest = GetClosestZombie();
            closestFound = true;
          }
          if (closest) totals[closest] += damage;
          break;
        case Kinds::Simple::Blue:
        case Kinds::Simple::Purple:
          for (Zombie* z : all) totals[z] += damage / static_cast<float>(all.size());
          break;
        default: break;
      }
    }
    for (Zombie* z : all) z->DamagePreview(totals[z]);
    CheckComboText(realChainLength);
  });
}

void ArenaController::DrawCompleted(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) {
  (void)sender;
  (void)args;
  try {
    // Every release takes the "+N" text away; after a chain that pops, the hero's bar still shows
    // the heal until it lands.
    if (_characterController) _characterController->HealthPreview(0);
    ResetComboText();
  } catch (const std::exception& e) {
    Report("AC DrawCompleted", e);
  }
}

void ArenaController::CheckComboText(int totalBlockCount) {
  Engine::Text* label = _comboText.get();
  if (!label) return;
  Engine::Transform* t = label->transform();
  // The shake started below moves the label and never ends by itself. It is stopped first and the
  // label put back, otherwise shakes would pile up and the next one would start from a shifted
  // position.
  Engine::Tweens::KillTweensOf(t);
  t->localPosition = _comboTextOriginalPos;
  // Without a configuration the thresholds are those of a default CriticalDamage.
  const Configuration::CriticalDamage bands =
      _configuration ? _configuration->CriticalDamageInfo : Configuration::CriticalDamage();
  struct Look {
    const char* key;
    Engine::Color colour;
    float duration;
    float strength;
    int vibrato;
    float speed;
  };
  const Look* look = nullptr;
  static const Look mega{"megaCombo", Engine::Color(1, 54 / 255.0f, 125 / 255.0f, 1), 0.12f, 40, 7, 1.2f};
  static const Look super{"superCombo", Engine::Color(1, 54 / 255.0f, 0, 1), 0.12f, 40, 7, 1.1f};
  static const Look combo{"combo", Engine::Color(238 / 255.0f, 216 / 255.0f, 72 / 255.0f, 1), 0.2f, 50, 4, 1.0f};
  // Tested from the highest threshold down, since a chain that reaches the third also reaches the
  // lower ones. With thresholds 5, 10 and 15, a chain of 12 fails the first test and takes the
  // second look.
  if (totalBlockCount >= bands.CriticalDamageTreshold3) look = &mega;
  else if (totalBlockCount >= bands.CriticalDamageTreshold2) look = &super;
  else if (totalBlockCount >= bands.CriticalDamageTreshold1) look = &combo;
  // Below the lowest threshold the label is emptied and the animator hidden; the shake has already
  // been stopped above.
  if (!look) {
    label->text.clear();
    if (_comboAnimator) _comboAnimator->gameObject()->SetActive(false);
    return;
  }
  label->text = Localization::Upper(look->key);
  label->color = look->colour;
  // A loop count of -1 repeats the shake until the label's tweens are killed.
  Engine::Tweens::ShakePosition(t, look->duration, look->strength, look->vibrato, 90, false).SetLoops(-1);
  if (Engine::Animator* animator = _comboAnimator.get()) {
    animator->gameObject()->SetActive(true);
    animator->speed = look->speed;
  }
}

}  // namespace MF

#pragma once
#include "Scripts/Utilities/Math/InfNumber.h"
#include "engine/event/Event.h"

namespace MF::Save {

// The wallet and the account flags.
class PlayerData {
 public:
  // The bullet balance (heroes are upgraded with bullets).
  InfNumber Bullets = InfNumber(500.0);
  // The antidote balance (heroes are bought, levels continued and energy refilled with antidotes).
  InfNumber Antidotes = InfNumber(5.0);
  // Rockets held for the start of a level.
  int RocketAmount = 3;
  // Two-way rockets held.
  int BigRocketAmount = 3;
  // Magnets held.
  int MagnetAmount = 3;
  // The map page of the current level (picks the board background).
  int MapNumber = 0;
  // Stars collected towards the star chest.
  int TotalStars = 0;
  // Zombie chests opened so far.
  int OpenedZombieChestCount = 0;
  // The privacy choice: personalised ads allowed.
  bool ShowPersonalizedAds = true;
  // The privacy policy was accepted.
  bool PrivacyPolicyAccepted = false;
  // The privacy question was answered; while clear the main menu asks again.
  bool PrivacyPolicyDecided = false;

  // Raised after the bullet balance changed.
  static inline Engine::Event<> BulletAmountChanged;
  // Raised after the antidote balance changed.
  static inline Engine::Event<> AntidoteAmountChanged;

  // Adds to the bullets (negative spends), then clamps, plays, announces and reports.
  void ChangeBullets(const InfNumber& change);
  void ChangeBullets(float change);
  // Adds to the bullets; with sendEvent false silently (no clamp, sound, event or key) until a later call announces it.
  void ChangeBullets(int change, bool sendEvent);
  // The common tail: clamps at 0, plays the bullet sound, raises BulletAmountChanged, sets the key "Bullets".
  void ChangeBullets();

  // Adds to the antidotes (negative spends), then clamps, plays, announces and reports.
  void ChangeAntidotes(const InfNumber& change);
  void ChangeAntidotes(int change);
  void ChangeAntidotes(float change);
  // The common tail: clamps at 0, plays the antidote sound, raises AntidoteAmountChanged, sets the key "Antidotes".
  void ChangeAntidotes();
};

}  // namespace MF::Save

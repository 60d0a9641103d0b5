/*
 * Changes the two balances, bullets and antidotes. Each overload with an amount adds it as an
 * InfNumber and goes on to the parameterless form, which hands the balance to Settle; only the int
 * form with sendEvent can stop after the addition.
 */
#include "Scripts/SaveGame/PlayerData.h"

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF::Save {

namespace {

// Clamps a balance at 0 and tells the sound service, the screens and the crash reporter.
void Settle(InfNumber& balance, AudioNames sound, const Engine::Event<>& changed, const char* key) {
  // Clamping comes first, so listeners and the crash key see the final balance: 5 antidotes minus
  // 8 gives -3, which is stored as 0.
  if (balance < 0) balance = InfNumber(0.0);
  PlaySound(sound);
  changed.Invoke();
  CrashKey(key, balance.ToString());
}

}  // namespace

void PlayerData::ChangeBullets(const InfNumber& change) {
  Bullets = Bullets + change;
  ChangeBullets();
}

void PlayerData::ChangeBullets(float change) { ChangeBullets(InfNumber(static_cast<double>(change))); }

void PlayerData::ChangeBullets(int change, bool sendEvent) {
  Bullets = Bullets + InfNumber(static_cast<double>(change));
  if (sendEvent) ChangeBullets();
}

void PlayerData::ChangeBullets() { Settle(Bullets, AudioNames::CollectBullet, BulletAmountChanged, "Bullets"); }

void PlayerData::ChangeAntidotes(const InfNumber& change) {
  Antidotes = Antidotes + change;
  ChangeAntidotes();
}

void PlayerData::ChangeAntidotes(int change) { ChangeAntidotes(InfNumber(static_cast<double>(change))); }

void PlayerData::ChangeAntidotes(float change) { ChangeAntidotes(InfNumber(static_cast<double>(change))); }

void PlayerData::ChangeAntidotes() {
  Settle(Antidotes, AudioNames::CollectAntidote, AntidoteAmountChanged, "Antidotes");
}

}  // namespace MF::Save

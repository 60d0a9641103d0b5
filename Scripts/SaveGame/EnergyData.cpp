#include "Scripts/SaveGame/EnergyData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/SaveGame/SaveClock.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF::Save {

namespace {

void ReplanNotifications() {
  if (auto* saveGame = SaveGame::Instance()) saveGame->NotifData().SendEnergyNotif();
}

}  // namespace

void EnergyData::AddEnergy(int amount) {
  const int before = Energy;
  const std::int64_t sum = static_cast<std::int64_t>(Energy) + amount;
  int reported = amount;
  if (sum > MaxEnergy - 1) {
    Energy = MaxEnergy;
    EnergyFillTime = 0;
    reported = MaxEnergy - before;
  } else {
    Energy = static_cast<int>(sum);
    if (EnergyFillTime == 0) EnergyFillTime = static_cast<float>(_createTime);
  }

  PlaySound(AudioNames::AddEnergy);
  EnergyAmountChanged.Invoke();
  ReplanNotifications();
  if (auto* firebase = FirebaseController::Instance()) {
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, FirebaseController::CurrencyUsed::battery,
                                 reported);
  }
  if (auto* analytics = AnalyticsController::Instance()) {
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, "Battery",
                                  static_cast<float>(reported), "Energy", "Energy");
  }
}

void EnergyData::RemoveEnergy() {
  if (FreeEnergyRemainingTime > 1) return;
  if (Energy <= 0) {
    Energy = 0;
    SendZeroEnergy();
    return;
  }

  Energy -= 1;
  if (EnergyFillTime == 0) EnergyFillTime = static_cast<float>(_createTime);
  EnergyAmountChanged.Invoke();
  ReplanNotifications();
  if (Energy == 0) SendZeroEnergy();
  if (auto* firebase = FirebaseController::Instance()) {
    firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::energy, FirebaseController::CurrencyUsed::battery,
                                  1);
  }
  if (auto* analytics = AnalyticsController::Instance()) {
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Battery", 1, "Energy", "Energy");
  }
}

void EnergyData::SendZeroEnergy() {
  if (auto* firebase = FirebaseController::Instance()) firebase->SendCustomEvent("zero_energy");
  if (auto* analytics = AnalyticsController::Instance()) analytics->SendDesignEvent("ZeroEnergy");
}

void EnergyData::GiveHourlyEnergy(int hour) {
  FreeEnergyRemainingTime += static_cast<double>(hour) * 3600.0;
  FreeEnergyGiven.Invoke();
}

void EnergyData::OnAppClose() {
  // Every save passes here: what only damage can produce is never written back, even for a
  // record that reached the save without being opened (a carry-over that stopped early).
  RepairTimes();
  RepairMeter();
  CloseTime = SecondsSinceEpoch();
}

void EnergyData::OnAppOpen() {
  // A close time that is no moment at all (a damaged file) credits no time away.
  const double elapsed = std::isfinite(CloseTime) ? SecondsSinceEpoch() - CloseTime : 0;
  RepairTimes();
  CreditTimeAway(elapsed);
  // A damaged meter takes the credit as it stands, and only then returns into 0 to 5.
  RepairMeter();
}

void EnergyData::CreditTimeAway(double elapsed) {
  // A clock set backwards (or a close time from a damaged file) must not earn anything.
  if (!(elapsed > 0)) elapsed = 0;
  const double period = RefillPeriod();

  if (Energy <= MaxEnergy - 1) {
    const double fillTime = EnergyFillTime;
    double credited = 0;
    if (elapsed >= fillTime) credited = 1 + std::floor((elapsed - fillTime) / period);
    // The sum is taken in double, so that neither a long absence nor a damaged (negative) meter
    // can overflow it; it is the sum that the cap applies to.
    const double sum = static_cast<double>(Energy) + credited;
    if (sum > MaxEnergy - 1) {
      Energy = MaxEnergy;
      EnergyFillTime = 0;
    } else {
      Energy = static_cast<int>(sum);
      const double remainder = std::fmod(fillTime - elapsed, period);
      double left = std::trunc(remainder);
      if (left < 0) left += period;
      // A remainder that truncates to 0 would read as a stopped refill below the cap. The next
      // unit is then either due within the second, or a refill moment has just passed and a
      // whole period follows.
      if (left == 0) left = remainder > 0 ? 1 : period;
      EnergyFillTime = static_cast<float>(left);
    }
  }

  if (FreeEnergyRemainingTime > 0) {
    const double left = FreeEnergyRemainingTime - elapsed;
    FreeEnergyRemainingTime = left > 0 ? left : 0;
  }
}

double EnergyData::RefillPeriod() const {
  // A damaged file may carry a non-positive period; the refill then runs at the usual pace.
  return _createTime > 0 ? _createTime : DefaultCreateTime;
}

void EnergyData::RepairMeter() {
  // The meter's arithmetic (and the notification plan built on it) must not meet a value such as
  // INT_MIN.
  if (Energy < 0) Energy = 0;
  if (Energy > MaxEnergy) {
    Energy = MaxEnergy;
    EnergyFillTime = 0;
  }
}

void EnergyData::RepairTimes() {
  // Times that are NaN, infinite or negative come only from a damaged file.
  if (!std::isfinite(EnergyFillTime) || EnergyFillTime < 0) {
    // A lost countdown starts a whole period again.
    EnergyFillTime = static_cast<float>(RefillPeriod());
  }
  // A countdown longer than a whole period (stamped by a clock that ran ahead, or damage) would
  // hold the next unit back for longer than a refill takes.
  if (EnergyFillTime > RefillPeriod()) EnergyFillTime = static_cast<float>(RefillPeriod());
  if (!std::isfinite(FreeEnergyRemainingTime) || FreeEnergyRemainingTime < 0) FreeEnergyRemainingTime = 0;
}

}  // namespace MF::Save

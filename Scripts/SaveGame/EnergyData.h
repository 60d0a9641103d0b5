#pragma once
#include "engine/event/Event.h"

namespace MF::Save {

struct RecordFields;

// The energy meter: five units at most, one refilled every _createTime seconds, and a stock of
// free-energy time during which nothing is spent.
class EnergyData {
 public:
  // The most units the meter holds.
  static constexpr int MaxEnergy = 5;
  // Seconds per unit of a new record.
  static constexpr int DefaultCreateTime = 1800;

  // Units held, 0 to 5.
  int Energy = MaxEnergy;
  // Seconds left until the next unit; 0 = no refill running.
  float EnergyFillTime = 0;
  // The last save's wall-clock time, in seconds since 1970-01-01 00:00 UTC.
  double CloseTime = 0;
  // The one-time free-energy gift of the main menu has been granted.
  bool UnlimitedGiftGiven = false;
  // Seconds of free energy left; while above 1 no unit is spent.
  double FreeEnergyRemainingTime = 0;

  // Raised after the units changed.
  static inline Engine::Event<> EnergyAmountChanged;
  // Raised after free-energy time was given.
  static inline Engine::Event<> FreeEnergyGiven;

  // True when a level may be started: a unit is held or free energy is running.
  bool HasEnoughEnergy() const { return Energy > 0 || FreeEnergyRemainingTime > 1; }
  // Adds units up to the cap and reports what fitted.
  void AddEnergy(int amount);
  // Spends one unit, unless free energy is running.
  void RemoveEnergy();
  // Adds hours of free-energy time.
  void GiveHourlyEnergy(int hour);
  // Repairs values that only a damaged file can hold, then stamps the close time; every save calls it.
  void OnAppClose();
  // Credits the time since the last save (refilled units and spent free-energy time), then
  // repairs values that only a damaged file can hold.
  void OnAppOpen();

  // Seconds per unit.
  int CreateTime() const { return _createTime; }

 private:
  friend struct RecordFields;
  void SendZeroEnergy();
  void CreditTimeAway(double elapsed);
  // Seconds per unit as the refill runs it.
  double RefillPeriod() const;
  // Resets the times that only a damaged file can hold.
  void RepairTimes();
  // Brings a meter that only a damaged file can hold back into 0 to 5.
  void RepairMeter();

  int _createTime = DefaultCreateTime;
};

}  // namespace MF::Save

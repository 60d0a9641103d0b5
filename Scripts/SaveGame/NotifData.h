#pragma once
// The ids of the local notifications scheduled by earlier runs, kept so that a later run can
// cancel them. Scheduling itself is not there yet: SendEnergyNotif does nothing for now.
#include <vector>

namespace MF::Save {

// The kinds of scheduled notifications.
enum class NotifType { All = 0, Energy = 1, General = 2 };

class NotifData {
 public:
  // Service ids of the scheduled general reminders.
  std::vector<int> GeneralNotifIds;
  // Service ids of the scheduled energy notifications.
  std::vector<int> EnergyNotifIds;

  // Re-plans the energy notifications after an energy change (does nothing yet).
  void SendEnergyNotif();
};

}  // namespace MF::Save

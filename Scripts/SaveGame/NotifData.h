#pragma once
// The local notifications of the game: the energy pair (next unit, full meter), re-planned on
// every energy change, and seven general reminders over the four weeks after a menu visit. The
// ids of what is scheduled are saved, so that a later run can cancel them.
#include <string>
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

  // Re-plans the energy notifications after an energy change (nothing while off or full).
  void SendEnergyNotif();
  // Re-plans the seven general reminders (nothing while notifications are off).
  void SendGeneralNotif();
  // Cancels the notifications of one kind, or every notification of the app, and forgets their ids.
  void CancelNotif(NotifType type);
  // Reports, once per run, that the app was opened from a notification.
  void CheckNotificationIntent();
  // A random title key for Energy and General, else "".
  std::string GetNotifTitle(NotifType type);
  // The text key: for Energy by isEnergyFull, for General a random one, else "".
  std::string GetNotifText(NotifType type, bool isEnergyFull);
};

}  // namespace MF::Save

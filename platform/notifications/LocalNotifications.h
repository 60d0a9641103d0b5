#pragma once
// The desktop stand-in of local notifications: every call is a line of
// "<persistent data>/platform/notifications.log". Nothing is ever shown on desktop, so the app
// is never opened from a notification and ids only need to be unique within a run.
#include <mutex>

#include "platform/core/LogFile.h"
#include "platform/notifications/ILocalNotifications.h"

namespace Platform {

class LocalNotifications : public ILocalNotifications {
 public:
  LocalNotifications();

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::optional<NotificationIntent> OpeningIntent() override;

 private:
  LogFile _log;
  std::mutex _mutex;
  int _nextId = 1;
};

}  // namespace Platform

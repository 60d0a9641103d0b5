/*
 * Turns each notification call into a log line and keeps no record of channels or scheduled items,
 * so cancelling only writes a line. The id counter is the only state changed here directly.
 */
#include "platform/notifications/LocalNotifications.h"

#include "platform/notifications/NotificationCalls.h"

namespace Platform {

LocalNotifications::LocalNotifications() : _log("notifications.log") {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  _log.Write(NotificationCalls::RegisterChannel(channel));
}

int LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  int id;
  {
    // The lock covers just the counter; the line is written afterwards with the id already fixed.
    std::lock_guard lock(_mutex);
    id = _nextId++;
  }
  _log.Write(NotificationCalls::Schedule(id, notification, channelId));
  return id;
}

void LocalNotifications::Cancel(int id) { _log.Write(NotificationCalls::Cancel(id)); }

void LocalNotifications::CancelAll() { _log.Write(NotificationCalls::CancelAll()); }

std::optional<NotificationIntent> LocalNotifications::OpeningIntent() {
  _log.Write(NotificationCalls::OpeningIntent());
  return std::nullopt;
}

}  // namespace Platform

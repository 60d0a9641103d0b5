#pragma once
// The platform's local notifications: channels, notifications scheduled for a time (each with
// the id the service gives it), cancelling, and the notification that opened the app.
// All calls are made on the main thread and answer at once.
#include <optional>
#include <string>

#include "platform/notifications/NotificationTypes.h"

namespace Platform {

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  // Registers (or updates) a channel.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules a notification on a channel; returns the id that cancels it.
  virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
  // Cancels one notification, scheduled or shown; an unknown id does nothing.
  virtual void Cancel(int id) = 0;
  // Cancels every notification of the app, scheduled and shown.
  virtual void CancelAll() = 0;
  // The notification that opened the app, or nothing when it was not opened from one.
  virtual std::optional<NotificationIntent> OpeningIntent() = 0;
};

}  // namespace Platform

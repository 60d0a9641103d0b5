#pragma once
// A recording local-notification service for tests: every call goes into the call history;
// the channels, the notifications still scheduled and the opening intent can be read and set.
#include <map>
#include <mutex>

#include "platform/core/FakeService.h"
#include "platform/notifications/ILocalNotifications.h"

namespace Platform {

class FakeLocalNotifications : public FakeService, public ILocalNotifications {
 public:
  // A notification that is still scheduled.
  struct Scheduled {
    Notification notification;
    std::string channelId;
    bool operator==(const Scheduled&) const = default;
  };

  using FakeService::FakeService;

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::optional<NotificationIntent> OpeningIntent() override;

  // The id the next Schedule returns (1 at first; ids count up from it).
  void SetNextId(int id);
  // The intent OpeningIntent reports (nothing at first).
  void SetOpeningIntent(std::optional<NotificationIntent> intent);
  // The registered channels by id.
  std::map<std::string, NotificationChannel> Channels() const;
  // The notifications scheduled and not cancelled, by id.
  std::map<int, Scheduled> ScheduledNotifications() const;

 private:
  mutable std::mutex _mutex;
  int _nextId = 1;
  std::optional<NotificationIntent> _intent;
  std::map<std::string, NotificationChannel> _channels;
  std::map<int, Scheduled> _scheduled;
};

}  // namespace Platform

/*
 * Keeps local notifications in memory, so a test can drive the interface, then read back what is
 * still scheduled. Interface calls go into the history through Record, and their effects land in
 * fields guarded by _mutex. Record is called with that mutex released, and the readers return
 * copies.
 */
#include "platform/notifications/FakeLocalNotifications.h"

#include "platform/notifications/NotificationCalls.h"

namespace Platform {

void FakeLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Record(NotificationCalls::RegisterChannel(channel));
  std::lock_guard lock(_mutex);
  _channels[channel.id] = channel;
}

int FakeLocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  int id;
  {
    // Scheduling comes before recording here because the recorded text contains the id. After
    // SetNextId(7), two calls return 7 and 8.
    std::lock_guard lock(_mutex);
    id = _nextId++;
    _scheduled[id] = {notification, channelId};
  }
  Record(NotificationCalls::Schedule(id, notification, channelId));
  return id;
}

void FakeLocalNotifications::Cancel(int id) {
  Record(NotificationCalls::Cancel(id));
  std::lock_guard lock(_mutex);
  _scheduled.erase(id);
}

void FakeLocalNotifications::CancelAll() {
  Record(NotificationCalls::CancelAll());
  std::lock_guard lock(_mutex);
  // The id counter is not reset, so later notifications continue the numbering.
  _scheduled.clear();
}

std::optional<NotificationIntent> FakeLocalNotifications::OpeningIntent() {
  Record(NotificationCalls::OpeningIntent());
  std::lock_guard lock(_mutex);
  return _intent;
}

void FakeLocalNotifications::SetNextId(int id) {
  std::lock_guard lock(_mutex);
  _nextId = id;
}

void FakeLocalNotifications::SetOpeningIntent(std::optional<NotificationIntent> intent) {
  std::lock_guard lock(_mutex);
  _intent = std::move(intent);
}

std::map<std::string, NotificationChannel> FakeLocalNotifications::Channels() const {
  std::lock_guard lock(_mutex);
  return _channels;
}

std::map<int, FakeLocalNotifications::Scheduled> FakeLocalNotifications::ScheduledNotifications() const {
  std::lock_guard lock(_mutex);
  return _scheduled;
}

}  // namespace Platform

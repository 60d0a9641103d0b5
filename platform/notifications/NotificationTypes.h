#pragma once
// Values exchanged with the local-notification service.
#include <string>

#include "engine/time/WallClock.h"

namespace Platform {

// How strongly a channel's notifications interrupt the user.
enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// The importance's name, e.g. "High".
const char* ToString(Importance importance);

// A channel that notifications are sent on; registering an existing id updates it.
struct NotificationChannel {
  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
  bool operator==(const NotificationChannel&) const = default;
};

// A notification to show at a given time.
struct Notification {
  std::string title;
  std::string text;
  Engine::UtcTime fireTime{};
  std::string smallIcon;   // name of the app's small icon resource
  std::string largeIcon;   // name of the app's large icon resource
  std::string intentData;  // handed back to the app when it is opened from the notification
  bool operator==(const Notification&) const = default;
};

// The notification that opened the app.
struct NotificationIntent {
  int id = 0;
  std::string channelId;
  Notification notification;
  bool operator==(const NotificationIntent&) const = default;
};

}  // namespace Platform

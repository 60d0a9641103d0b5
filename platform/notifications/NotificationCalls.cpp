/*
 * Builds the name and argument text of each notification call, so that every implementation using
 * these functions describes a call identically. Free text passes through Quote, while ids, the
 * importance and the time are written bare.
 */
#include "platform/notifications/NotificationCalls.h"

#include "platform/core/CallText.h"

namespace Platform::NotificationCalls {

using CallText::Quote;

Call RegisterChannel(const NotificationChannel& c) {
  return {"RegisterChannel", "id=" + Quote(c.id) + " name=" + Quote(c.name) + " importance=" + ToString(c.importance) +
                                 " description=" + Quote(c.description)};
}

// The id is a parameter because the service assigns it: callers must draw it before they can build
// this text.
Call Schedule(int id, const Notification& n, const std::string& channelId) {
  return {"Schedule", "id=" + std::to_string(id) + " channel=" + Quote(channelId) +
                          " fireTime=" + CallText::Time(n.fireTime) + " title=" + Quote(n.title) +
                          " text=" + Quote(n.text) + " smallIcon=" + Quote(n.smallIcon) +
                          " largeIcon=" + Quote(n.largeIcon) + " intentData=" + Quote(n.intentData)};
}

Call Cancel(int id) { return {"Cancel", "id=" + std::to_string(id)}; }
Call CancelAll() { return {"CancelAll", ""}; }
Call OpeningIntent() { return {"OpeningIntent", ""}; }

}  // namespace Platform::NotificationCalls

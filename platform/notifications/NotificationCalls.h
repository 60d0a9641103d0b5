#pragma once
// The text form of local-notification calls, shared by the log-file implementation and the fake.
#include <string>

#include "platform/core/Call.h"
#include "platform/notifications/NotificationTypes.h"

namespace Platform::NotificationCalls {

// RegisterChannel id="2" name="Energy Channel" importance=High description="..."
Call RegisterChannel(const NotificationChannel& channel);
// Schedule id=3 channel="2" fireTime=2027-01-15T08:00:00Z title="..." text="..." smallIcon="icon_0" ...
Call Schedule(int id, const Notification& notification, const std::string& channelId);
// Cancel id=3
Call Cancel(int id);
Call CancelAll();
Call OpeningIntent();

}  // namespace Platform::NotificationCalls

#pragma once
// The text form of mobile-analytics calls, shared by the log-file implementation and the fake.
// The API key is never written: only whether it is set.
#include <map>
#include <string>

#include "platform/core/Call.h"
#include "platform/mobileanalytics/MobileAnalyticsSettings.h"

namespace Platform::MobileAnalyticsCalls {

// Activate keys: set exceptionsReporting=true sessionTimeoutSec=10 ...
Call Activate(const MobileAnalyticsSettings& settings);
// ReportEvent "message"
Call ReportEvent(const std::string& message);
// ReportEventWithJson "message" json="{...}"
Call ReportEventWithJson(const std::string& message, const std::string& json);
// ReportEventWithAttributes "message" {name="value" ...}
Call ReportEventWithAttributes(const std::string& message, const std::map<std::string, std::string>& attributes);

}  // namespace Platform::MobileAnalyticsCalls

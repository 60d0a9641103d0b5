#pragma once
// The text form of analytics calls, shared by the log-file implementation and the fake.
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsTypes.h"
#include "platform/core/Call.h"

namespace Platform::AnalyticsCalls {

Call CheckDependencies();
// LogEvent "name" param="text" count=3 value=1.5
Call LogEvent(const std::string& name, const std::vector<EventParameter>& parameters);
Call GetInstanceId();

}  // namespace Platform::AnalyticsCalls

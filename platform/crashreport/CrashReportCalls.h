#pragma once
// The text form of crash-reporter calls, shared by the log-file implementation and the fake.
#include <string>

#include "platform/core/Call.h"
#include "platform/crashreport/CrashReportTypes.h"

namespace Platform::CrashReportCalls {

// LogBreadcrumb "line"
Call LogBreadcrumb(const std::string& line);
// SetCustomKey "key" "text" | 3 | 1.5 | true
Call SetCustomKey(const std::string& key, const CustomKeyValue& value);
// RecordException "type" "message" "stack"
Call RecordException(const NonFatalReport& report);

}  // namespace Platform::CrashReportCalls

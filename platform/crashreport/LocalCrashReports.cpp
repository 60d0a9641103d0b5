/*
 * Passes the text that CrashReportCalls makes of each call to one LogFile. No keys or breadcrumbs
 * are held in memory, so setting a key again writes a further entry instead of replacing the
 * earlier one.
 */
#include "platform/crashreport/LocalCrashReports.h"

#include "platform/crashreport/CrashReportCalls.h"

namespace Platform {

LocalCrashReports::LocalCrashReports() : _log("crashreports.log") {}

void LocalCrashReports::LogBreadcrumb(const std::string& line) { _log.Write(CrashReportCalls::LogBreadcrumb(line)); }

void LocalCrashReports::SetCustomKey(const std::string& key, const CustomKeyValue& value) {
  _log.Write(CrashReportCalls::SetCustomKey(key, value));
}

void LocalCrashReports::RecordException(const NonFatalReport& report) {
  _log.Write(CrashReportCalls::RecordException(report));
}

}  // namespace Platform

#pragma once
// The crash reporter of the analytics vendor: the log lines sent with the next report
// (breadcrumbs), custom keys describing the app's state, and non-fatal reports.
#include <string>

#include "platform/crashreport/CrashReportTypes.h"

namespace Platform {

class ICrashReports {
 public:
  virtual ~ICrashReports() = default;

  // Adds a line to the log sent with crash reports.
  virtual void LogBreadcrumb(const std::string& line) = 0;
  // Sets a custom key, replacing its previous value.
  virtual void SetCustomKey(const std::string& key, const CustomKeyValue& value) = 0;
  // Records a failure that did not end the app.
  virtual void RecordException(const NonFatalReport& report) = 0;
};

}  // namespace Platform

#pragma once
// The desktop stand-in of the crash reporter: every call is a line of
// "<persistent data>/platform/crashreports.log".
#include "platform/core/LogFile.h"
#include "platform/crashreport/ICrashReports.h"

namespace Platform {

class LocalCrashReports : public ICrashReports {
 public:
  LocalCrashReports();

  void LogBreadcrumb(const std::string& line) override;
  void SetCustomKey(const std::string& key, const CustomKeyValue& value) override;
  void RecordException(const NonFatalReport& report) override;

 private:
  LogFile _log;
};

}  // namespace Platform

/*
 * Each call is first recorded as text through CrashReportCalls, then its value is stored under
 * _mutex. The getters take the same lock and return copies, so a result does not change with later
 * calls.
 */
#include "platform/crashreport/FakeCrashReports.h"

#include "platform/crashreport/CrashReportCalls.h"

namespace Platform {

void FakeCrashReports::LogBreadcrumb(const std::string& line) {
  Record(CrashReportCalls::LogBreadcrumb(line));
  std::lock_guard lock(_mutex);
  _breadcrumbs.push_back(line);
}

void FakeCrashReports::SetCustomKey(const std::string& key, const CustomKeyValue& value) {
  Record(CrashReportCalls::SetCustomKey(key, value));
  std::lock_guard lock(_mutex);
  // Overwrites: setting a key to 1 and then to 2 leaves one entry with 2, although both calls were
  // recorded.
  _keys[key] = value;
}

void FakeCrashReports::RecordException(const NonFatalReport& report) {
  Record(CrashReportCalls::RecordException(report));
  std::lock_guard lock(_mutex);
  // Appending keeps the order of the calls and lets equal reports stand side by side.
  _reports.push_back(report);
}

std::vector<std::string> FakeCrashReports::Breadcrumbs() const {
  std::lock_guard lock(_mutex);
  return _breadcrumbs;
}

std::map<std::string, CustomKeyValue> FakeCrashReports::CustomKeys() const {
  std::lock_guard lock(_mutex);
  return _keys;
}

std::vector<NonFatalReport> FakeCrashReports::Reports() const {
  std::lock_guard lock(_mutex);
  return _reports;
}

}  // namespace Platform

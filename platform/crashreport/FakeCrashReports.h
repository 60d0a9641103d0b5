#pragma once
// A recording crash reporter for tests: every call goes into the call history, and the
// breadcrumbs, the current custom keys and the reports can be read back.
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/FakeService.h"
#include "platform/crashreport/ICrashReports.h"

namespace Platform {

class FakeCrashReports : public FakeService, public ICrashReports {
 public:
  using FakeService::FakeService;

  void LogBreadcrumb(const std::string& line) override;
  void SetCustomKey(const std::string& key, const CustomKeyValue& value) override;
  void RecordException(const NonFatalReport& report) override;

  // Every breadcrumb, oldest first.
  std::vector<std::string> Breadcrumbs() const;
  // The latest value of every custom key.
  std::map<std::string, CustomKeyValue> CustomKeys() const;
  // Every non-fatal report, oldest first.
  std::vector<NonFatalReport> Reports() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _breadcrumbs;
  std::map<std::string, CustomKeyValue> _keys;
  std::vector<NonFatalReport> _reports;
};

}  // namespace Platform

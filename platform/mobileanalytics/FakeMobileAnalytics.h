#pragma once
// A recording mobile-analytics service for tests: every call goes into the call history (the
// API key only as "keys: set"/"keys: missing"); activation is held until the test answers
// "Activate" (see PendingAnswers); the last settings can be read back.
#include <mutex>
#include <optional>

#include "platform/core/FakeService.h"
#include "platform/mobileanalytics/IMobileAnalytics.h"

namespace Platform {

class FakeMobileAnalytics : public FakeService, public IMobileAnalytics {
 public:
  using FakeService::FakeService;

  void Activate(const MobileAnalyticsSettings& settings, std::function<void()> onActivated) override;
  void ReportEvent(const std::string& message) override;
  void ReportEventWithJson(const std::string& message, const std::string& json) override;
  void ReportEventWithAttributes(const std::string& message,
                                 const std::map<std::string, std::string>& attributes) override;

  // The settings of the last Activate, if any.
  std::optional<MobileAnalyticsSettings> LastSettings() const;

 private:
  mutable std::mutex _mutex;
  std::optional<MobileAnalyticsSettings> _settings;
};

}  // namespace Platform

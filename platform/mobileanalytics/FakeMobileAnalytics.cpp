/*
 * Records each call as text and keeps the settings of the last Activate under _mutex. The
 * activation callback is not run here but filed under "Activate" in the pending answers.
 */
#include "platform/mobileanalytics/FakeMobileAnalytics.h"

#include "platform/mobileanalytics/MobileAnalyticsCalls.h"

namespace Platform {

void FakeMobileAnalytics::Activate(const MobileAnalyticsSettings& settings, std::function<void()> onActivated) {
  Record(MobileAnalyticsCalls::Activate(settings));
  {
    // The inner scope frees the mutex before the answer is added, so a callback can call
    // LastSettings without blocking on it.
    std::lock_guard lock(_mutex);
    _settings = settings;
  }
  // The wrapper is added even for an empty onActivated, so each Activate leaves an answer to give.
  Answers().Add("Activate", [onActivated = std::move(onActivated)] {
    if (onActivated) onActivated();
  });
}

void FakeMobileAnalytics::ReportEvent(const std::string& message) {
  Record(MobileAnalyticsCalls::ReportEvent(message));
}

void FakeMobileAnalytics::ReportEventWithJson(const std::string& message, const std::string& json) {
  Record(MobileAnalyticsCalls::ReportEventWithJson(message, json));
}

void FakeMobileAnalytics::ReportEventWithAttributes(const std::string& message,
                                                    const std::map<std::string, std::string>& attributes) {
  Record(MobileAnalyticsCalls::ReportEventWithAttributes(message, attributes));
}

std::optional<MobileAnalyticsSettings> FakeMobileAnalytics::LastSettings() const {
  // The copy holds the real apiKey, which the recorded text leaves out.
  std::lock_guard lock(_mutex);
  return _settings;
}

}  // namespace Platform

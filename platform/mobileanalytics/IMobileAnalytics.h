#pragma once
// The mobile-analytics service: activated once with its settings, then events plain, with a
// JSON text of parameters, or with a map of parameters.
#include <functional>
#include <map>
#include <string>

#include "platform/mobileanalytics/MobileAnalyticsSettings.h"

namespace Platform {

class IMobileAnalytics {
 public:
  virtual ~IMobileAnalytics() = default;

  // Activates the service; onActivated (may be empty) runs once it is, on a worker thread:
  // hand it to the main thread before touching game state.
  virtual void Activate(const MobileAnalyticsSettings& settings, std::function<void()> onActivated) = 0;
  // Reports an event without parameters.
  virtual void ReportEvent(const std::string& message) = 0;
  // Reports an event with its parameters as a JSON text.
  virtual void ReportEventWithJson(const std::string& message, const std::string& json) = 0;
  // Reports an event with its parameters as a map.
  virtual void ReportEventWithAttributes(const std::string& message,
                                         const std::map<std::string, std::string>& attributes) = 0;
};

}  // namespace Platform

#pragma once
// The analytics service of the analytics, crash-report and remote-configuration vendor: the
// dependency check that tells when the vendor can be used, events, and the instance id.
// Asynchronous answers arrive on a worker thread, never on the caller's: hand them to the main
// thread (Engine::MainThreadDispatcher::Post) before touching game state.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsTypes.h"

namespace Platform {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // Starts the check of the vendor's dependencies; onResult runs once, on a worker thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onResult) = 0;
  // Logs an event, bare (no parameters) or with parameters, in the given order.
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;
  // Asks for the app's analytics instance id; onResult runs once, on a worker thread, with the
  // id or nothing when it could not be had.
  virtual void GetInstanceId(std::function<void(std::optional<std::string>)> onResult) = 0;
};

}  // namespace Platform

#pragma once
// The desktop stand-in of the mobile-analytics service: every call is a line of
// "<persistent data>/platform/mobileanalytics.log" (the API key never is); activation is
// answered at once on a worker thread.
#include "platform/core/LogFile.h"
#include "platform/core/WorkerThreads.h"
#include "platform/mobileanalytics/IMobileAnalytics.h"

namespace Platform {

class LocalMobileAnalytics : public IMobileAnalytics {
 public:
  LocalMobileAnalytics();

  void Activate(const MobileAnalyticsSettings& settings, std::function<void()> onActivated) override;
  void ReportEvent(const std::string& message) override;
  void ReportEventWithJson(const std::string& message, const std::string& json) override;
  void ReportEventWithAttributes(const std::string& message,
                                 const std::map<std::string, std::string>& attributes) override;

 private:
  LogFile _log;
  WorkerThreads _workers;
};

}  // namespace Platform

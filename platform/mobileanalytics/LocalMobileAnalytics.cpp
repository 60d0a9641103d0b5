/*
 * Writes each call as text to one LogFile; Activate also runs its callback on a thread of
 * _workers.
 */
#include "platform/mobileanalytics/LocalMobileAnalytics.h"

#include "platform/mobileanalytics/MobileAnalyticsCalls.h"

namespace Platform {

LocalMobileAnalytics::LocalMobileAnalytics() : _log("mobileanalytics.log") {}

void LocalMobileAnalytics::Activate(const MobileAnalyticsSettings& settings, std::function<void()> onActivated) {
  // Written before the thread starts, so the activation's entry precedes whatever the callback
  // reports.
  _log.Write(MobileAnalyticsCalls::Activate(settings));
  // _workers is declared after _log and so destroyed first: its destructor joins the callbacks
  // while the log still exists. An empty onActivated starts a thread that does nothing.
  _workers.Run([onActivated = std::move(onActivated)] {
    if (onActivated) onActivated();
  });
}

void LocalMobileAnalytics::ReportEvent(const std::string& message) {
  _log.Write(MobileAnalyticsCalls::ReportEvent(message));
}

void LocalMobileAnalytics::ReportEventWithJson(const std::string& message, const std::string& json) {
  _log.Write(MobileAnalyticsCalls::ReportEventWithJson(message, json));
}

void LocalMobileAnalytics::ReportEventWithAttributes(const std::string& message,
                                                     const std::map<std::string, std::string>& attributes) {
  _log.Write(MobileAnalyticsCalls::ReportEventWithAttributes(message, attributes));
}

}  // namespace Platform

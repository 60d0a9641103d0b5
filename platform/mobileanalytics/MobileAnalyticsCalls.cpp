/*
 * Builds the Call for each mobile-analytics method: its name, then its arguments as one text.
 */
#include "platform/mobileanalytics/MobileAnalyticsCalls.h"

#include "platform/core/CallText.h"

namespace Platform::MobileAnalyticsCalls {

Call Activate(const MobileAnalyticsSettings& s) {
  using CallText::Bool;
  // Only the emptiness of apiKey is looked at, never its content. The other settings are written
  // even at their defaults, so a default struct gives "keys: missing" followed by all six, with
  // sessionTimeoutSec=10 among them.
  return {"Activate", std::string(s.apiKey.empty() ? "keys: missing" : "keys: set") + " exceptionsReporting=" +
                          Bool(s.exceptionsReporting) + " sessionTimeoutSec=" + std::to_string(s.sessionTimeoutSec) +
                          " statisticsSending=" + Bool(s.statisticsSending) +
                          " locationTracking=" + Bool(s.locationTracking) + " logs=" + Bool(s.logs) +
                          " firstActivationAsUpdate=" + Bool(s.firstActivationAsUpdate)};
}

Call ReportEvent(const std::string& message) { return {"ReportEvent", CallText::Quote(message)}; }

Call ReportEventWithJson(const std::string& message, const std::string& json) {
  // The JSON is quoted as a plain string and not parsed, so malformed text is accepted too.
  return {"ReportEventWithJson", CallText::Quote(message) + " json=" + CallText::Quote(json)};
}

Call ReportEventWithAttributes(const std::string& message, const std::map<std::string, std::string>& attributes) {
  std::string list;
  // The map sorts by name, so b="2" added before a="1" still gives {a="1" b="2"}. An empty map
  // gives {}.
  for (const auto& [name, value] : attributes) list += (list.empty() ? "" : " ") + name + "=" + CallText::Quote(value);
  return {"ReportEventWithAttributes", CallText::Quote(message) + " {" + list + "}"};
}

}  // namespace Platform::MobileAnalyticsCalls

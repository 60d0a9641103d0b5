/*
 * Builds the Call for each game-analytics method: its name, then its arguments as one text.
 * Optional arguments appear only when given, and enum values appear by their ToString names.
 */
#include "platform/gameanalytics/GameAnalyticsCalls.h"

#include "platform/core/CallText.h"

namespace Platform::GameAnalyticsCalls {

Call SetBuild(const std::string& build) { return {"SetBuild", CallText::Quote(build)}; }

// IsSet needs both keys, so a single empty one gives "keys: missing".
Call Initialize(const GameAnalyticsKeys& keys) { return {"Initialize", keys.IsSet() ? "keys: set" : "keys: missing"}; }

Call StartSession() { return {"StartSession", ""}; }

Call NewDesignEvent(const std::string& eventId, std::optional<float> value, const std::optional<DesignFields>& fields) {
  std::string args = CallText::Quote(eventId);
  // Tests for presence, not for zero: a given value of 0 is still written.
  if (value) args += " value=" + CallText::Number(*value);
  if (fields) {
    std::string list;
    // DesignFields is a std::map, so the fields come out sorted by name whatever the order of
    // insertion: name="text" and count=3 give fields={count=3 name="text"}. A given but empty map
    // gives fields={}, while an absent one adds nothing.
    for (const auto& [name, v] : *fields) list += (list.empty() ? "" : " ") + name + "=" + CallText::Value(v);
    args += " fields={" + list + "}";
  }
  return {"NewDesignEvent", args};
}

Call NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                      const std::string& itemId) {
  // The std::string is needed because ToString returns a const char*, and two such pointers cannot
  // be added.
  return {"NewResourceEvent", std::string("flow=") + ToString(flow) + " currency=" + CallText::Quote(currency) +
                                  " amount=" + CallText::Number(amount) + " itemType=" + CallText::Quote(itemType) +
                                  " itemId=" + CallText::Quote(itemId)};
}

Call NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score) {
  std::string list;
  // The comma goes before every part but the first: World_1 and Level_3 give
  // parts=["World_1","Level_3"], and no parts give parts=[].
  for (const auto& part : parts) list += (list.empty() ? "" : ",") + CallText::Quote(part);
  std::string args = std::string("status=") + ToString(status) + " parts=[" + list + "]";
  if (score) args += " score=" + CallText::Number(static_cast<long long>(*score));
  return {"NewProgressionEvent", args};
}

Call NewErrorEvent(ErrorSeverity severity, const std::string& message) {
  return {"NewErrorEvent", std::string("severity=") + ToString(severity) + " message=" + CallText::Quote(message)};
}

Call SetCustomDimension01(const std::string& value) { return {"SetCustomDimension01", CallText::Quote(value)}; }

}  // namespace Platform::GameAnalyticsCalls

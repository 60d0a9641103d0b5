/*
 * Each call is turned into text by GameAnalyticsCalls and handed to Record. Only Initialize stores
 * something more, the keys, which LastKeys reads back under the same mutex.
 */
#include "platform/gameanalytics/FakeGameAnalytics.h"

#include "platform/gameanalytics/GameAnalyticsCalls.h"

namespace Platform {

void FakeGameAnalytics::SetBuild(const std::string& build) { Record(GameAnalyticsCalls::SetBuild(build)); }

void FakeGameAnalytics::Initialize(const GameAnalyticsKeys& keys) {
  Record(GameAnalyticsCalls::Initialize(keys));
  // The recorded text says only whether both keys are set, so the values are kept here for
  // LastKeys. A second Initialize replaces them, even with empty ones.
  std::lock_guard lock(_mutex);
  _keys = keys;
}

void FakeGameAnalytics::StartSession() { Record(GameAnalyticsCalls::StartSession()); }

void FakeGameAnalytics::NewDesignEvent(const std::string& eventId, std::optional<float> value,
                                       const std::optional<DesignFields>& fields) {
  // An absent value or absent fields are passed on as they are; the formatter leaves them out of
  // the text.
  Record(GameAnalyticsCalls::NewDesignEvent(eventId, value, fields));
}

void FakeGameAnalytics::NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
  Record(GameAnalyticsCalls::NewResourceEvent(flow, currency, amount, itemType, itemId));
}

void FakeGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                            std::optional<int> score) {
  // Takes any number of parts without the warning that LocalGameAnalytics logs for none or more
  // than three.
  Record(GameAnalyticsCalls::NewProgressionEvent(status, parts, score));
}

void FakeGameAnalytics::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
  Record(GameAnalyticsCalls::NewErrorEvent(severity, message));
}

void FakeGameAnalytics::SetCustomDimension01(const std::string& value) {
  Record(GameAnalyticsCalls::SetCustomDimension01(value));
}

std::optional<GameAnalyticsKeys> FakeGameAnalytics::LastKeys() const {
  // Returns a copy, which is nullopt until the first Initialize.
  std::lock_guard lock(_mutex);
  return _keys;
}

}  // namespace Platform

#pragma once
// The text form of game-analytics calls, shared by the log-file implementation and the fake.
// The keys of Initialize are never written: only whether they are set.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Call.h"
#include "platform/gameanalytics/GameAnalyticsTypes.h"

namespace Platform::GameAnalyticsCalls {

// SetBuild "0.1.0"
Call SetBuild(const std::string& build);
// Initialize keys: set | keys: missing
Call Initialize(const GameAnalyticsKeys& keys);
Call StartSession();
// NewDesignEvent "id" [value=1.5] [fields={name="text" count=3}]
Call NewDesignEvent(const std::string& eventId, std::optional<float> value, const std::optional<DesignFields>& fields);
// NewResourceEvent flow=Source currency="Bullet" amount=1000.0 itemType="RateUs" itemId="RateUs"
Call NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                      const std::string& itemId);
// NewProgressionEvent status=Start parts=["World_1","Level_3"] [score=12]
Call NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score);
// NewErrorEvent severity=Error message="text"
Call NewErrorEvent(ErrorSeverity severity, const std::string& message);
// SetCustomDimension01 "value"
Call SetCustomDimension01(const std::string& value);

}  // namespace Platform::GameAnalyticsCalls

#pragma once
// The game-analytics service: design events (colon-separated event ids), resource events
// (currency gained or spent), progression and error events, and a custom dimension.
// All calls are made on the main thread; none of them answers.
#include <optional>
#include <string>
#include <vector>

#include "platform/gameanalytics/GameAnalyticsTypes.h"

namespace Platform {

class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;

  // Sets the build text sent with every event (the app's version).
  virtual void SetBuild(const std::string& build) = 0;
  // Starts the service with the game's keys.
  virtual void Initialize(const GameAnalyticsKeys& keys) = 0;
  // Starts a play session.
  virtual void StartSession() = 0;
  // A design event: the id alone, with a value, with custom fields, or with both.
  virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value,
                              const std::optional<DesignFields>& fields) = 0;
  // A resource event: amount of currency gained (Source) or spent (Sink) on an item.
  virtual void NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
  // A progression event of one to three parts (e.g. {"World_1", "Level_3"}), with or without a score.
  virtual void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                   std::optional<int> score) = 0;
  // An error event.
  virtual void NewErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
  // Sets the first custom dimension sent with later events.
  virtual void SetCustomDimension01(const std::string& value) = 0;
};

}  // namespace Platform

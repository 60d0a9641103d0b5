#pragma once
// The desktop stand-in of the game-analytics service: every call is a line of
// "<persistent data>/platform/gameanalytics.log" (the keys never are).
#include "platform/core/LogFile.h"
#include "platform/gameanalytics/IGameAnalytics.h"

namespace Platform {

class LocalGameAnalytics : public IGameAnalytics {
 public:
  LocalGameAnalytics();

  void SetBuild(const std::string& build) override;
  void Initialize(const GameAnalyticsKeys& keys) override;
  void StartSession() override;
  void NewDesignEvent(const std::string& eventId, std::optional<float> value,
                      const std::optional<DesignFields>& fields) override;
  void NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId) override;
  void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                           std::optional<int> score) override;
  void NewErrorEvent(ErrorSeverity severity, const std::string& message) override;
  void SetCustomDimension01(const std::string& value) override;

 private:
  LogFile _log;
};

}  // namespace Platform

#pragma once
// A recording game-analytics service for tests: every call goes into the call history (the keys
// only as "keys: set"/"keys: missing"); the keys last given can be read back.
#include <mutex>

#include "platform/core/FakeService.h"
#include "platform/gameanalytics/IGameAnalytics.h"

namespace Platform {

class FakeGameAnalytics : public FakeService, public IGameAnalytics {
 public:
  using FakeService::FakeService;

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

  // The keys of the last Initialize, if any.
  std::optional<GameAnalyticsKeys> LastKeys() const;

 private:
  mutable std::mutex _mutex;
  std::optional<GameAnalyticsKeys> _keys;
};

}  // namespace Platform

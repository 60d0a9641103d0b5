#pragma once
// The desktop stand-in of the analytics service: every call is a line of
// "<persistent data>/platform/analytics.log"; the dependency check answers Available and the
// instance id is made once per install and kept in "<persistent data>/platform/instance_id".
#include <mutex>
#include <optional>

#include "platform/analytics/IAnalytics.h"
#include "platform/core/LogFile.h"
#include "platform/core/WorkerThreads.h"

namespace Platform {

class LocalAnalytics : public IAnalytics {
 public:
  LocalAnalytics();

  void CheckDependencies(std::function<void(DependencyStatus)> onResult) override;
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) override;
  void GetInstanceId(std::function<void(std::optional<std::string>)> onResult) override;

 private:
  std::optional<std::string> ReadOrMakeInstanceId(const std::string& path);

  LogFile _log;
  std::mutex _idMutex;
  std::optional<std::string> _instanceId;
  WorkerThreads _workers;  // last: joined before the members the answers use go away
};

}  // namespace Platform

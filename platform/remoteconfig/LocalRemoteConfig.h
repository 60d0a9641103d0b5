#pragma once
// The desktop stand-in of the remote-configuration service: every call is a line of
// "<persistent data>/platform/remoteconfig.log". A fetch takes the remote values from the
// designer's file (RemoteValuesFile); without the file it succeeds with no remote values and
// the app reads its own defaults, and a file that is not valid makes the fetch fail.
#include <mutex>

#include "platform/core/LogFile.h"
#include "platform/core/WorkerThreads.h"
#include "platform/remoteconfig/IRemoteConfig.h"
#include "platform/remoteconfig/RemoteConfigStore.h"

namespace Platform {

class LocalRemoteConfig : public IRemoteConfig {
 public:
  LocalRemoteConfig();

  void SetDefaults(const std::vector<RemoteDefault>& defaults, std::function<void()> onDone) override;
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> onDone) override;
  void ActivateFetched(std::function<void(bool)> onDone) override;
  FetchInfo Info() override;
  RemoteValue GetValue(const std::string& key) override;
  std::vector<std::pair<std::string, RemoteValue>> AllValues() override;

 private:
  LogFile _log;
  std::mutex _mutex;
  RemoteConfigStore _store;
  WorkerThreads _workers;  // last: joined before the store goes away
};

}  // namespace Platform

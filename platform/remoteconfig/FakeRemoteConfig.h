#pragma once
// A recording remote-configuration service for tests. The test sets the remote values and the
// status the next fetch ends with; the defaults, fetch and activation answers are held until
// the test answers them (see PendingAnswers), and only then change the values.
#include <map>
#include <mutex>

#include "platform/core/FakeService.h"
#include "platform/remoteconfig/IRemoteConfig.h"
#include "platform/remoteconfig/RemoteConfigStore.h"

namespace Platform {

class FakeRemoteConfig : public FakeService, public IRemoteConfig {
 public:
  using FakeService::FakeService;

  void SetDefaults(const std::vector<RemoteDefault>& defaults, std::function<void()> onDone) override;
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> onDone) override;
  void ActivateFetched(std::function<void(bool)> onDone) override;
  FetchInfo Info() override;
  RemoteValue GetValue(const std::string& key) override;
  std::vector<std::pair<std::string, RemoteValue>> AllValues() override;

  // The values the service holds remotely (taken by the next answered fetch that succeeds).
  void SetRemoteValues(std::map<std::string, std::string> values);
  // The status answered fetches end with (Success at first).
  void SetFetchStatus(FetchStatus status);
  // The time answered fetches end at.
  void SetFetchTime(Engine::UtcTime time);

 private:
  std::mutex _mutex;
  RemoteConfigStore _store;
  std::map<std::string, std::string> _remote;
  FetchStatus _fetchStatus = FetchStatus::Success;
  Engine::UtcTime _fetchTime = Engine::UtcTime(std::chrono::seconds(1'800'000'000));
};

}  // namespace Platform

/*
 * Plays the remote-configuration service with a RemoteConfigStore whose asynchronous steps run
 * when their queued answer does. Setters prepare the outcome, Fetch and ActivateFetched queue
 * lambdas in Answers(), and reads go straight to the store. One mutex guards the store and the
 * prepared values.
 */
#include "platform/remoteconfig/FakeRemoteConfig.h"

#include "platform/remoteconfig/RemoteConfigCalls.h"

namespace Platform {

void FakeRemoteConfig::SetDefaults(const std::vector<RemoteDefault>& defaults, std::function<void()> onDone) {
  Record(RemoteConfigCalls::SetDefaults(defaults));
  // The defaults hold at once, so a read right after registering sees them; only the answer is late.
  {
    std::lock_guard lock(_mutex);
    _store.SetDefaults(defaults);
  }
  Answers().Add("SetDefaults", [onDone = std::move(onDone)] {
    if (onDone) onDone();
  });
}

void FakeRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> onDone) {
  Record(RemoteConfigCalls::Fetch(cacheExpiration));
  Answers().Add("Fetch", [this, onDone = std::move(onDone)] {
    FetchStatus status;
    {
      // Status, values and time are read when the answer runs, not when Fetch was called, so a
      // test may still change them in between.
      std::lock_guard lock(_mutex);
      status = _fetchStatus;
      _store.CompleteFetch(status, _remote, _fetchTime);
    }
    // Called after the lock is released: the mutex is not recursive, so a callback that reads a
    // value would otherwise lock it twice.
    if (onDone) onDone(status);
  });
}

void FakeRemoteConfig::ActivateFetched(std::function<void(bool)> onDone) {
  Record(RemoteConfigCalls::ActivateFetched());
  // The lambda holds this, so the fake must outlive its queued answers.
  Answers().Add("ActivateFetched", [this, onDone = std::move(onDone)] {
    bool activated;
    {
      std::lock_guard lock(_mutex);
      activated = _store.Activate();
    }
    if (onDone) onDone(activated);
  });
}

FetchInfo FakeRemoteConfig::Info() {
  Record(RemoteConfigCalls::Info());
  std::lock_guard lock(_mutex);
  return _store.Info();
}

RemoteValue FakeRemoteConfig::GetValue(const std::string& key) {
  Record(RemoteConfigCalls::GetValue(key));
  std::lock_guard lock(_mutex);
  return _store.Value(key);
}

std::vector<std::pair<std::string, RemoteValue>> FakeRemoteConfig::AllValues() {
  Record(RemoteConfigCalls::AllValues());
  std::lock_guard lock(_mutex);
  return _store.All();
}

void FakeRemoteConfig::SetRemoteValues(std::map<std::string, std::string> values) {
  std::lock_guard lock(_mutex);
  _remote = std::move(values);
}

void FakeRemoteConfig::SetFetchStatus(FetchStatus status) {
  std::lock_guard lock(_mutex);
  _fetchStatus = status;
}

void FakeRemoteConfig::SetFetchTime(Engine::UtcTime time) {
  std::lock_guard lock(_mutex);
  _fetchTime = time;
}

}  // namespace Platform

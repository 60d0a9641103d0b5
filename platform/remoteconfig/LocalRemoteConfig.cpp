#include "platform/remoteconfig/LocalRemoteConfig.h"

#include "platform/remoteconfig/RemoteConfigCalls.h"
#include "platform/remoteconfig/RemoteValuesFile.h"

namespace Platform {

LocalRemoteConfig::LocalRemoteConfig() : _log("remoteconfig.log") {}

void LocalRemoteConfig::SetDefaults(const std::vector<RemoteDefault>& defaults, std::function<void()> onDone) {
  _log.Write(RemoteConfigCalls::SetDefaults(defaults));
  // The defaults hold at once, so a read right after registering sees them; only the answer is late.
  {
    std::lock_guard lock(_mutex);
    _store.SetDefaults(defaults);
  }
  _workers.Run([onDone = std::move(onDone)] {
    if (onDone) onDone();
  });
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> onDone) {
  _log.Write(RemoteConfigCalls::Fetch(cacheExpiration));
  // The file is read here, on the caller's thread, so that its warnings join the game's log in
  // order; only the answer goes to a worker.
  auto values = RemoteValuesFile::Load(RemoteValuesFile::Path());
  const FetchStatus status = values ? FetchStatus::Success : FetchStatus::Failure;
  _workers.Run(
      [this, status, values = values.value_or(std::map<std::string, std::string>{}), onDone = std::move(onDone)] {
        {
          std::lock_guard lock(_mutex);
          _store.CompleteFetch(status, values, Engine::SystemWallClock().UtcNow());
        }
        if (onDone) onDone(status);
      });
}

void LocalRemoteConfig::ActivateFetched(std::function<void(bool)> onDone) {
  _log.Write(RemoteConfigCalls::ActivateFetched());
  _workers.Run([this, onDone = std::move(onDone)] {
    bool activated;
    {
      std::lock_guard lock(_mutex);
      activated = _store.Activate();
    }
    if (onDone) onDone(activated);
  });
}

FetchInfo LocalRemoteConfig::Info() {
  _log.Write(RemoteConfigCalls::Info());
  std::lock_guard lock(_mutex);
  return _store.Info();
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) {
  _log.Write(RemoteConfigCalls::GetValue(key));
  std::lock_guard lock(_mutex);
  return _store.Value(key);
}

std::vector<std::pair<std::string, RemoteValue>> LocalRemoteConfig::AllValues() {
  _log.Write(RemoteConfigCalls::AllValues());
  std::lock_guard lock(_mutex);
  return _store.All();
}

}  // namespace Platform

#pragma once
// The remote-configuration service of the analytics vendor: the app registers defaults, fetches
// the remote values, activates them and reads the active values. Asynchronous answers arrive on
// a worker thread, never on the caller's: hand them to the main thread before using them.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/remoteconfig/RemoteConfigTypes.h"
#include "platform/remoteconfig/RemoteValue.h"

namespace Platform {

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  // Registers the defaults, replacing earlier ones; they hold at once. onDone (may be empty)
  // runs on a worker thread.
  virtual void SetDefaults(const std::vector<RemoteDefault>& defaults, std::function<void()> onDone) = 0;
  // Fetches the remote values, taking cached ones only when younger than cacheExpiration;
  // onDone runs on a worker thread with the fetch's status. The values wait for activation.
  virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> onDone) = 0;
  // Makes the fetched values active; onDone runs on a worker thread, true when values were activated.
  virtual void ActivateFetched(std::function<void(bool)> onDone) = 0;
  // The state of the last fetch.
  virtual FetchInfo Info() = 0;
  // The active value of a key.
  virtual RemoteValue GetValue(const std::string& key) = 0;
  // Every active key with its value, in key order.
  virtual std::vector<std::pair<std::string, RemoteValue>> AllValues() = 0;
};

}  // namespace Platform

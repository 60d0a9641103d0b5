#pragma once
// The values of a remote-configuration service: registered defaults, fetched values waiting
// for activation, and the active values the app reads (the activated remote value of a key,
// else its default). Shared by the local implementation and the fake; not thread-safe.
#include <map>
#include <string>
#include <vector>

#include "platform/remoteconfig/RemoteConfigTypes.h"
#include "platform/remoteconfig/RemoteValue.h"

namespace Platform {

class RemoteConfigStore {
 public:
  // Replaces the registered defaults.
  void SetDefaults(const std::vector<RemoteDefault>& defaults);
  // Ends a fetch: on success the values wait for activation and the time is kept; on another
  // status only the status changes and the values stay as they were.
  void CompleteFetch(FetchStatus status, const std::map<std::string, std::string>& values, Engine::UtcTime time);
  // Makes the fetched values active; false when no fetched values were waiting.
  bool Activate();
  // The state of the last fetch.
  FetchInfo Info() const { return _info; }
  // The active value of a key (Static when it has neither a remote value nor a default).
  RemoteValue Value(const std::string& key) const;
  // Every key with an active value or a default, in key order.
  std::vector<std::pair<std::string, RemoteValue>> All() const;

 private:
  std::map<std::string, std::string> _defaults;
  std::map<std::string, std::string> _fetched;
  std::map<std::string, std::string> _active;
  bool _fetchedWaiting = false;
  FetchInfo _info;
};

}  // namespace Platform

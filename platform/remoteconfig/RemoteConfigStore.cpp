/*
 * Holds three layers of values: defaults, fetched and active. CompleteFetch fills the fetched
 * layer, Activate copies it over the active one, and reads prefer active values to defaults.
 * Fetched values therefore stay invisible until activated.
 */
#include "platform/remoteconfig/RemoteConfigStore.h"

namespace Platform {

const char* ToString(FetchStatus status) {
  switch (status) {
    case FetchStatus::Pending: return "Pending";
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
  }
  return "Pending";
}

void RemoteConfigStore::SetDefaults(const std::vector<RemoteDefault>& defaults) {
  _defaults.clear();
  for (const auto& d : defaults) _defaults[d.key] = d.Text();
}

void RemoteConfigStore::CompleteFetch(FetchStatus status, const std::map<std::string, std::string>& values,
                                      Engine::UtcTime time) {
  _info.lastStatus = status;
  // A failed fetch keeps the earlier time and any values still waiting, so those can still be
  // activated.
  if (status != FetchStatus::Success) return;
  _info.lastFetchTime = time;
  _fetched = values;
  _fetchedWaiting = true;
}

bool RemoteConfigStore::Activate() {
  if (!_fetchedWaiting) return false;
  // Replaces the whole map: a key missing from the new values falls back to its default. A second
  // call without a new fetch returns false.
  _active = _fetched;
  _fetchedWaiting = false;
  return true;
}

RemoteValue RemoteConfigStore::Value(const std::string& key) const {
  if (auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::Remote};
  if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::Default};
  return {};
}

std::vector<std::pair<std::string, RemoteValue>> RemoteConfigStore::All() const {
  std::map<std::string, RemoteValue> all;
  for (const auto& [key, text] : _defaults) all[key] = RemoteValue(text, ValueSource::Default);
  // Runs after the defaults so that remote values overwrite them for shared keys.
  for (const auto& [key, text] : _active) all[key] = RemoteValue(text, ValueSource::Remote);
  return {all.begin(), all.end()};
}

}  // namespace Platform

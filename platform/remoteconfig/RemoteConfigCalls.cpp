/*
 * Builds the name and argument text of remote-configuration calls; those without arguments get an
 * empty text.
 */
#include "platform/remoteconfig/RemoteConfigCalls.h"

#include "platform/core/CallText.h"

namespace Platform::RemoteConfigCalls {

Call SetDefaults(const std::vector<RemoteDefault>& defaults) {
  std::string args;
  for (const auto& d : defaults) {
    // The separator goes before every pair but the first, so the text has no trailing space and an
    // empty list gives "".
    if (!args.empty()) args += " ";
    args += d.key + "=" + CallText::Value(d.value);
  }
  return {"SetDefaults", args};
}

Call Fetch(std::chrono::seconds cacheExpiration) {
  // One hour is written as cacheExpiration=3600s.
  return {"Fetch", "cacheExpiration=" + std::to_string(cacheExpiration.count()) + "s"};
}

Call ActivateFetched() { return {"ActivateFetched", ""}; }
Call Info() { return {"Info", ""}; }
Call GetValue(const std::string& key) { return {"GetValue", CallText::Quote(key)}; }
Call AllValues() { return {"AllValues", ""}; }

}  // namespace Platform::RemoteConfigCalls

#pragma once
// The text form of remote-configuration calls, shared by the log-file implementation and the fake.
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Call.h"
#include "platform/remoteconfig/RemoteValue.h"

namespace Platform::RemoteConfigCalls {

// SetDefaults hint=true map=false name="text"
Call SetDefaults(const std::vector<RemoteDefault>& defaults);
// Fetch cacheExpiration=0s
Call Fetch(std::chrono::seconds cacheExpiration);
Call ActivateFetched();
Call Info();
// GetValue "key"
Call GetValue(const std::string& key);
Call AllValues();

}  // namespace Platform::RemoteConfigCalls

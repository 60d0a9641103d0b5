#pragma once
// The state of the last fetch of remote values.
#include <optional>

#include "engine/time/WallClock.h"

namespace Platform {

// How the last fetch ended.
enum class FetchStatus {
  Pending,  // no fetch has ended yet
  Success,
  Failure,
};

// The status's name, e.g. "Failure".
const char* ToString(FetchStatus status);

// What is known of the last fetch.
struct FetchInfo {
  FetchStatus lastStatus = FetchStatus::Pending;
  std::optional<Engine::UtcTime> lastFetchTime;  // the end of the last successful fetch
  bool operator==(const FetchInfo&) const = default;
};

}  // namespace Platform

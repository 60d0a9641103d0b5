/*
 * Expresses the engine's UTC wall clock as a double count of seconds since its epoch.
 */
#include "Scripts/SaveGame/SaveClock.h"

#include <chrono>

#include "engine/time/WallClock.h"

namespace MF::Save {

double SecondsSinceEpoch() {
  const auto sinceEpoch = Engine::WallClock::UtcNow().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace MF::Save

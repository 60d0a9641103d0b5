/*
 * Reads and sets the clock values of whichever world is current at the call, keeping none itself.
 * Values are held as doubles and mostly narrowed to float on the way out.
 */
#include "engine/time/Time.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
TimeState& T() { return World::Current().GetTime(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
// Inside a fixed step this gives the step's time, not the frame's.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::realtimeSinceStartup() { return T().unscaledTime; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// A negative scale becomes 0, so game time cannot be set to run backwards.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float step) {
  // Zero or less is ignored and the old step stays.
  if (step > 0) T().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
long long Time::frameCount() { return T().frameCount; }

}  // namespace Engine

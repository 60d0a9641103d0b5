#pragma once
// The run-long services (save game, session, analytics, crash reports, sound), made by a scene
// only when no earlier scene made them, so that a scene can also be opened directly.

namespace MF::Scenes {

void EnsureRunServices();

}  // namespace MF::Scenes

#pragma once
// The services that live for the whole run: the save game, session data, the crash-report,
// analytics and vendor wrappers, the configuration registry and the sound service with its
// players and clip registries. The start scene makes them; a scene opened directly (the game
// scene from the command line) makes them itself when no earlier scene did.

namespace MF::Scenes {

// Makes every run-long service that does not exist yet; each is kept across scene loads.
void EnsureRunServices();

}  // namespace MF::Scenes

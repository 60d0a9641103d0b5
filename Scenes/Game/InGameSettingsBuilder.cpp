#include "Scenes/Game/GameSceneParts.h"

namespace MF::Scenes {

// Not built yet.
void BuildInGameSettings(References&, HudManager&) {}

}  // namespace MF::Scenes

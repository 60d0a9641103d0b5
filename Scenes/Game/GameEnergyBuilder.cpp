#include "Scenes/Game/GameSceneParts.h"

namespace MF::Scenes {

// Not built yet.
void BuildGameEnergy(References&, HudManager&) {}

}  // namespace MF::Scenes

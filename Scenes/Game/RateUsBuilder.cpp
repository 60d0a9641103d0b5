#include "Scenes/Game/GameSceneParts.h"

namespace MF::Scenes {

// Not built yet.
void BuildRateUs(References&) {}

}  // namespace MF::Scenes

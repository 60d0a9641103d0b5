#pragma once

namespace MF::Scenes {

// Builds the start scene (build index 0).
void BuildStartScene();

}  // namespace MF::Scenes

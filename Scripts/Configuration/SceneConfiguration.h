#pragma once
#include <string>

namespace MF::Configuration {

// Scene names as the scene loader passes them to the engine.
struct SceneConfiguration {
  // Not read by the game; kept for completeness of the asset.
  std::string SplashSceneName;
  std::string MenuSceneName;
  std::string GameSceneName;
  std::string TransitionSceneName;
};

}  // namespace MF::Configuration

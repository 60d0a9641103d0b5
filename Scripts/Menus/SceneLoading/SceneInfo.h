#pragma once
// The hand-over between a scene request and the next loader. Set once per process; scene changes
// do not reset it.
#include <string>

namespace MF {

struct SceneInfo {
  // Name (or path) of the scene the next loader loads.
  static inline std::string CrossSceneInformation = "1_Menu";
  // True until the first loader of the run has started.
  static inline bool FirstOne = true;
  // Set by a menu request: the next loader loads its target even while the tutorial is not done.
  static inline bool ForceSceneLoad = false;
};

}  // namespace MF

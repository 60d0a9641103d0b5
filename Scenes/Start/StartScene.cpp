#include "Scenes/Start/StartScene.h"

#include "Scenes/Start/RunServices.h"
#include "Scenes/Transition/TransitionScene.h"

namespace MF::Scenes {

void BuildStartScene() {
  EnsureRunServices();
  // The first load shows only the bar and the loading text: no background, no tip.
  BuildLoadingScreen();
}

}  // namespace MF::Scenes

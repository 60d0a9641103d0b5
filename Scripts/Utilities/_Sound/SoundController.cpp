#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF {

void SoundController::Awake() {
  if (!s_instance) s_instance = this;
}

void SoundController::Play(AudioNames audioName) {
  (void)audioName;  // no clips or players yet
}

}  // namespace MF

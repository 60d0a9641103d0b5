/*
 * Keeps the first live component across scene loads and destroys the game object of a later one.
 */
#include "Scripts/General/SessionDataController.h"

#include "engine/core/GameObject.h"

namespace MF {

void SessionDataController::Awake() {
  if (s_instance && s_instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  s_instance = this;
  Object::DontDestroyOnLoad(gameObject());
}

}  // namespace MF

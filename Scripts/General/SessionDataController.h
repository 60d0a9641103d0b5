#pragma once
// Flags that hold for one run of the app only (never saved).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class SessionDataController : public Engine::Component {
 public:
  // The live component, or nullptr.
  static SessionDataController* Instance() { return s_instance.get(); }

  // The opening from a notification was looked at in this run (it is reported once per run).
  bool NotifEventChecked = false;

  void Awake() override;

 private:
  static inline Engine::Ref<SessionDataController> s_instance;
};

}  // namespace MF

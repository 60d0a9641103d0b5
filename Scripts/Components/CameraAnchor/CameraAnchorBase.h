#pragma once
// The base of every camera anchor: while at least one anchor is enabled, one of them runs the
// camera tracking routine. When the anchor that runs it is disabled and others stay enabled,
// another one takes the routine over, so tracking never stops while an anchor needs it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Coroutine.h"

namespace Velmora::Lensa::Base {

class CameraAnchorBase : public Engine::Component {
 public:
  // Number of enabled anchors.
  static size_t EnabledAnchorCount() { return s_instances.size(); }
  // True while the tracking routine runs.
  static bool IsTracking() { return s_trackJob.IsRunning(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  CameraAnchorBase() = default;

 private:
  struct Entry {
    int64_t id;
    Engine::Ref<CameraAnchorBase> anchor;
  };
  // Starts the tracking routine on the first enabled anchor that can run it.
  static void StartTrackingOnSomeAnchor();

  static inline std::vector<Entry> s_instances;
  static inline Engine::CoroutineHandle s_trackJob;
  static inline int64_t s_trackOwnerId = 0;
};

}  // namespace Velmora::Lensa::Base

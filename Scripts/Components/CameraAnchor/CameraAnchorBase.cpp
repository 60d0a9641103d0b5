/*
 * Keeps the list of enabled anchors and one shared tracking routine, which runs as a coroutine of
 * one of them; OnDisable hands it on when its owner leaves.
 */
#include "Scripts/Components/CameraAnchor/CameraAnchorBase.h"

#include <algorithm>

#include "Scripts/Components/CameraAnchor/CameraTracker.h"

namespace Velmora::Lensa::Base {

void CameraAnchorBase::OnEnable() {
  s_instances.push_back({GetInstanceID(), Engine::Ref<CameraAnchorBase>(this)});
  if (!s_trackJob.IsRunning()) {
    s_trackOwnerId = GetInstanceID();
    s_trackJob = StartCoroutine(CameraTracker::Track());
  }
}

void CameraAnchorBase::OnDisable() {
  const int64_t id = GetInstanceID();
  // Removed before a new owner is sought, so this anchor cannot be picked again.
  std::erase_if(s_instances, [id](const Entry& e) { return e.id == id; });
  if (s_trackOwnerId != id) return;
  // The routine belongs to this anchor and ends with it.
  StopCoroutine(s_trackJob);
  s_trackJob = {};
  s_trackOwnerId = 0;
  if (!s_instances.empty()) StartTrackingOnSomeAnchor();
}

void CameraAnchorBase::StartTrackingOnSomeAnchor() {
  for (const Entry& entry : s_instances) {
    CameraAnchorBase* anchor = entry.anchor.get();
    // Listed anchors that are gone or inactive are passed over; if none is left, the next OnEnable
    // starts the routine.
    if (!anchor || !anchor->isActiveAndEnabled()) continue;
    s_trackOwnerId = entry.id;
    s_trackJob = anchor->StartCoroutine(CameraTracker::Track());
    return;
  }
}

}  // namespace Velmora::Lensa::Base

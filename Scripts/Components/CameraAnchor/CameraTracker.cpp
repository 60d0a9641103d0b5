#include "Scripts/Components/CameraAnchor/CameraTracker.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Velmora::Lensa::Base {

void CameraTracker::SingleCameraTracker::Track() {
  Engine::Camera* camera = _camera.get();
  if (!camera) return;
  const float aspect = camera->aspect();
  if (Engine::Mathf::Approximately(aspect, _lastAspectRatio)) return;
  _lastAspectRatio = aspect;
  OnCameraStateChange(CameraTrackEventFlags::AspectRatio);
}

void CameraTracker::SingleCameraTracker::OnCameraStateChange(CameraTrackEventFlags changed) {
  if (!HasSubscribers()) return;
  CameraStateChanged.Invoke(*this, EventArgs{_camera.get(), changed});
}

void CameraTracker::Subscribe(Engine::Camera* camera, const void* owner, Handler handler) {
  if (!camera) return;
  const int64_t id = camera->GetInstanceID();
  auto found = std::find_if(s_trackers.begin(), s_trackers.end(), [id](const Entry& e) { return e.cameraId == id; });
  if (found == s_trackers.end()) {
    s_trackers.push_back({id, std::make_shared<SingleCameraTracker>(camera)});
    found = std::prev(s_trackers.end());
  }
  found->tracker->CameraStateChanged.Add(owner, std::move(handler));
}

void CameraTracker::Unsubscribe(Engine::Camera* camera, const void* owner) {
  if (camera) Unsubscribe(camera->GetInstanceID(), owner);
}

void CameraTracker::Unsubscribe(int64_t cameraId, const void* owner) {
  auto found =
      std::find_if(s_trackers.begin(), s_trackers.end(), [cameraId](const Entry& e) { return e.cameraId == cameraId; });
  if (found == s_trackers.end()) return;
  found->tracker->CameraStateChanged.Remove(owner);
  if (!found->tracker->HasSubscribers()) s_trackers.erase(found);
}

void CameraTracker::TrackAll() {
  // Handlers may subscribe and unsubscribe while they are told, so the pass runs over a copy;
  // a tracker dropped meanwhile is still alive through the copy and reports to no one.
  const std::vector<Entry> pass = s_trackers;
  for (const Entry& entry : pass) {
    if (!entry.tracker->Camera()) {
      // The camera is gone: nothing is left to watch.
      std::erase_if(s_trackers, [&](const Entry& e) { return e.cameraId == entry.cameraId; });
      continue;
    }
    entry.tracker->Track();
  }
}

Engine::Coroutine CameraTracker::Track() {
  for (;;) {
    TrackAll();
    co_await Engine::WaitForNextFrame();
  }
}

}  // namespace Velmora::Lensa::Base

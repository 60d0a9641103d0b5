#pragma once
// Watches the cameras that anchors follow and tells their subscribers when a camera's aspect
// ratio changes (a rotated device, a resized window). A camera is tracked while at least one
// handler is subscribed to it; the tracking routine itself is run by the enabled anchors
// (CameraAnchorBase), one pass per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"
#include "engine/routine/Coroutine.h"

namespace Velmora::Lensa::Base {

class CameraTracker {
 public:
  // Which properties of a camera changed.
  enum class CameraTrackEventFlags { None = 0, AspectRatio = 1 };

  // What a change report carries.
  struct EventArgs {
    // The camera that changed.
    Engine::Camera* Camera = nullptr;
    // What changed.
    CameraTrackEventFlags ChangedProperties = CameraTrackEventFlags::None;
  };

  // The watch kept over one camera.
  class SingleCameraTracker {
   public:
    explicit SingleCameraTracker(Engine::Camera* camera) : _camera(camera) {}

    // Raised with this tracker and the change when the camera changed.
    Engine::Event<SingleCameraTracker&, const EventArgs&> CameraStateChanged;
    // True while some handler listens.
    bool HasSubscribers() const { return CameraStateChanged.Count() > 0; }
    // The camera watched, or nullptr once it is destroyed.
    Engine::Camera* Camera() const { return _camera.get(); }
    // Compares the camera with the last pass and reports a change. The first pass always
    // reports one, since no aspect ratio was seen before.
    void Track();

   private:
    void OnCameraStateChange(CameraTrackEventFlags changed);

    Engine::Ref<Engine::Camera> _camera;
    float _lastAspectRatio = 0;
  };

  // A change handler: the tracker that reports and the change.
  using Handler = std::function<void(SingleCameraTracker&, const EventArgs&)>;

  // Adds a handler, identified by its owner, to a camera's reports (tracking the camera first
  // when it is new).
  static void Subscribe(Engine::Camera* camera, const void* owner, Handler handler);
  // Removes an owner's handlers from a camera; a camera left without handlers is no longer tracked.
  static void Unsubscribe(Engine::Camera* camera, const void* owner);
  // The same by the camera's instance id (for a camera that may already be destroyed).
  static void Unsubscribe(int64_t cameraId, const void* owner);
  // The tracking routine: one pass over every tracked camera per frame, endlessly.
  static Engine::Coroutine Track();
  // One pass over every tracked camera.
  static void TrackAll();
  // Number of cameras tracked now.
  static size_t TrackedCameraCount() { return s_trackers.size(); }

 private:
  struct Entry {
    int64_t cameraId;
    std::shared_ptr<SingleCameraTracker> tracker;
  };
  static inline std::vector<Entry> s_trackers;
};

// True when flags contain flag.
constexpr bool HasFlag(CameraTracker::CameraTrackEventFlags flags, CameraTracker::CameraTrackEventFlags flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace Velmora::Lensa::Base

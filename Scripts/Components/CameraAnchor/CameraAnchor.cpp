/*
 * Follows one camera while the component is enabled: Follow subscribes to the camera's reports and
 * places the object, Unfollow ends the subscription, and both enabling and a change of camera go
 * through them. The base class runs the routine that produces the reports.
 */
#include "Scripts/Components/CameraAnchor/CameraAnchor.h"

#include "engine/core/Transform.h"

namespace Velmora::Lensa {

void CameraAnchor::OnEnable() {
  Base::CameraAnchorBase::OnEnable();
  _enabledNow = true;
  Follow();
}

void CameraAnchor::OnDisable() {
  Base::CameraAnchorBase::OnDisable();
  _enabledNow = false;
  Unfollow();
}

void CameraAnchor::SetCamera(Engine::Camera* camera) {
  Unfollow();
  _camera = camera;
  if (_enabledNow) Follow();
}

void CameraAnchor::Follow() {
  // Drops a former subscription first, so this anchor is subscribed to one camera at most.
  Unfollow();
  Engine::Camera* camera = _camera.get();
  if (!camera) return;
  // The id outlives the camera, so Unfollow can unsubscribe even after the camera is destroyed.
  _followedCameraId = camera->GetInstanceID();
  Base::CameraTracker::Subscribe(
      camera, this,
      [this](Base::CameraTracker::SingleCameraTracker& sender, const Base::CameraTracker::EventArgs& args) {
        OnCameraChangedHandler(sender, args);
      });
  // Placed at once: a camera already tracked reports again only when its aspect ratio changes.
  UpdatePosition();
}

void CameraAnchor::Unfollow() {
  if (_followedCameraId == 0) return;
  Base::CameraTracker::Unsubscribe(_followedCameraId, this);
  _followedCameraId = 0;
}

void CameraAnchor::OnCameraChangedHandler(Base::CameraTracker::SingleCameraTracker& sender,
                                          const Base::CameraTracker::EventArgs& args) {
  (void)sender;
  if (!Base::HasFlag(args.ChangedProperties, Base::CameraTracker::CameraTrackEventFlags::AspectRatio)) return;
  UpdatePosition();
}

void CameraAnchor::UpdatePosition() {
  Engine::Camera* camera = _camera.get();
  if (!camera) return;
  // An anchor of (1, 0) with an offset of (-0.1, 0.1) gives the viewport point (0.9, 0.1), near
  // the bottom right corner.
  const Engine::Vector2 viewport = _anchor + _offset;
  const Engine::Vector3 point = camera->ViewportToWorldPoint(Engine::Vector3(viewport.x, viewport.y, 0));
  // The camera looks along +z (it does not rotate), so "in front" is +z.
  transform()->SetPosition(point + Engine::Vector3::forward() * _distance);
}

}  // namespace Velmora::Lensa

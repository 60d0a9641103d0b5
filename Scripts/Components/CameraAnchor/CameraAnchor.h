#pragma once
// Keeps its object at a point of a camera's view: a viewport anchor ((0, 0) bottom left,
// (1, 1) top right) plus an offset in viewport units, at a distance in front of the camera.
// It places itself when it starts following the camera and again whenever the camera's aspect
// ratio changes.
#include <cstdint>

#include "Scripts/Components/CameraAnchor/CameraAnchorBase.h"
#include "Scripts/Components/CameraAnchor/CameraTracker.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace Velmora::Lensa {

class CameraAnchor : public Base::CameraAnchorBase {
 public:
  // The camera followed; changing it while enabled moves the anchor to the new camera at once.
  void SetCamera(Engine::Camera* camera);
  Engine::Camera* GetCamera() const { return _camera.get(); }
  // The viewport point anchored to.
  void SetAnchor(Engine::Vector2 anchor) { _anchor = anchor; }
  Engine::Vector2 GetAnchor() const { return _anchor; }
  // The offset from the anchor, in viewport units.
  void SetOffset(Engine::Vector2 offset) { _offset = offset; }
  Engine::Vector2 GetOffset() const { return _offset; }
  // The distance of the object in front of the camera.
  void SetDistance(float distance) { _distance = distance; }
  float GetDistance() const { return _distance; }

  // Moves the object to its point of the camera's view now.
  void UpdatePosition();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
  void Unfollow();
  void OnCameraChangedHandler(Base::CameraTracker::SingleCameraTracker& sender,
                              const Base::CameraTracker::EventArgs& args);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Vector2 _anchor;
  Engine::Vector2 _offset;
  float _distance = 0;
  int64_t _followedCameraId = 0;
  bool _enabledNow = false;  // between OnEnable and OnDisable
};

}  // namespace Velmora::Lensa

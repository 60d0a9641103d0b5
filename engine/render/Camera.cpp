/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * view size in step with its aspect ratio. Conversions between world and screen go through
 * viewport space, so the view's extent is applied in one pair of methods. Changes to the aspect,
 * pixel size or fit size all end in ApplyFit.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace Engine {

Camera* Camera::main() {
  World* w = World::TryCurrent();
  return w ? MainOf(*w) : nullptr;
}

// A disabled camera does not end the search: the object's other cameras and later tagged objects
// are still tried.
Camera* Camera::MainOf(World& world) {
  for (auto& go : world.Objects()) {
    if (go->IsDestroyed() || !go->CompareTag("MainCamera") || !go->activeInHierarchy()) continue;
    for (auto* cam : go->GetComponents<Camera>())
      if (cam->enabled()) return cam;
  }
  return nullptr;
}

float Camera::aspect() const {
  if (_aspect > 0) return _aspect;
  return _pixelHeight > 0 ? static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight) : 1.0f;
}

void Camera::Awake() {
  const Vector2 screen = UISystem::Current().ScreenSize();
  // A screen smaller than one pixel either way is ignored, leaving the pixel size as it was.
  if (screen.x >= 1 && screen.y >= 1) SetPixelSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void Camera::SetAspect(float value) {
  _aspect = value;
  ApplyFit();
}

void Camera::SetPixelSize(int width, int height) {
  // At least one pixel per side, since ScreenToViewportPoint divides by both.
  _pixelWidth = std::max(1, width);
  _pixelHeight = std::max(1, height);
  ApplyFit();
}

void Camera::FitView(Vector2 minimumSize) {
  _fitSize = minimumSize;
  ApplyFit();
}

void Camera::ApplyFit() {
  if (_fitSize.x <= 0 || _fitSize.y <= 0) return;
  // The larger need wins. Fitting 10x10 at 1080x1920 (aspect 0.5625) gives max(5, 8.89) = 8.89; at
  // 1920x1080 the height decides and gives 5. While a fit is set, this overwrites an
  // orthographicSize assigned by hand.
  orthographicSize = std::max(_fitSize.y / 2, _fitSize.x / (2 * aspect()));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 c = transform()->position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With size 5, aspect 2 and the camera at x 0, world x 5 gives 5 / 20 + 0.5 = 0.75. A view
  // without extent maps everything to the middle instead of dividing by zero.
  float vx = halfW != 0 ? (world.x - c.x) / (2 * halfW) + 0.5f : 0.5f;
  float vy = halfH != 0 ? (world.y - c.y) / (2 * halfH) + 0.5f : 0.5f;
  return {vx, vy, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 c = transform()->position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {c.x + (viewport.x - 0.5f) * 2 * halfW, c.y + (viewport.y - 0.5f) * 2 * halfH, c.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(_pixelWidth), screen.y / static_cast<float>(_pixelHeight), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(_pixelWidth), viewport.y * static_cast<float>(_pixelHeight), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  // The point's own z is dropped in favour of the near plane distance.
  return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), Vector3::forward()};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), Vector3::forward()};
}

}  // namespace Engine

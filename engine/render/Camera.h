#pragma once
// An orthographic camera looking along +z from its object's position (camera rotation is not
// supported). It shows orthographicSize world units above and below its centre and
// orthographicSize * aspect to either side.
//
// Coordinate spaces: viewport (0, 0) is the lower-left corner and (1, 1) the upper-right; screen
// points are pixels with (0, 0) at the lower-left corner and y growing upwards (a backend whose
// window counts y downwards flips it when it feeds input). The z of a screen or viewport point is
// the distance in front of the camera.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Ray.h"

namespace Engine {

class World;

class Camera : public Component {
 public:
  // The first active, enabled camera whose object is tagged "MainCamera", or nullptr.
  static Camera* main();
  // The same search in a given world.
  static Camera* MainOf(World& world);

  // Half the height of the view in world units.
  float orthographicSize = 5.0f;
  // Colour the view is cleared to before drawing.
  Color backgroundColor = {0.19f, 0.30f, 0.47f, 1.0f};
  // Distance of the near plane in front of the camera (where screen rays start).
  float nearClipPlane = 0.3f;
  // Distance of the far plane.
  float farClipPlane = 1000.0f;

  // Width / height of the view; the pixel ratio unless set.
  float aspect() const;
  // Fixes the aspect ratio regardless of the pixel size.
  void SetAspect(float value);
  // Goes back to the pixel ratio.
  void ResetAspect() { SetAspect(0); }
  // Keeps at least this many world units (width, height) in view at every aspect ratio: the
  // orthographic size follows the aspect from now on, growing past half the height when the
  // view is too narrow for the width. A zero size stops following.
  void FitView(Vector2 minimumSize);
  // Size of the target in pixels (the window; a phone portrait by default).
  int pixelWidth() const { return _pixelWidth; }
  int pixelHeight() const { return _pixelHeight; }
  void SetPixelSize(int width, int height);

  // Starts at the screen's current size, so that what is laid out in its first frame already
  // sees the window's shape.
  void Awake() override;

  // World point to screen pixels (z = distance in front of the camera).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // Screen pixels (z = distance in front of the camera) to a world point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // World point to viewport fractions.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // Viewport fractions to a world point.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The ray through a screen point: starts on the near plane and runs along +z.
  Ray ScreenPointToRay(const Vector3& screen) const;
  // The ray through a viewport point.
  Ray ViewportPointToRay(const Vector3& viewport) const;

 private:
  void ApplyFit();

  float _aspect = 0;          // 0 = follow the pixel ratio
  Vector2 _fitSize = {0, 0};  // zero = orthographicSize is left as set
  int _pixelWidth = 1080;
  int _pixelHeight = 1920;
};

}  // namespace Engine

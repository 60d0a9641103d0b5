#pragma once
// The root of a UI tree. A root canvas lays its rect transform over the whole screen, in canvas
// units: the screen's pixel size divided by scaleFactor. Elements below it are drawn back to front
// in sibling order, and canvases are stacked by sorting order.
//
// Screen-space overlay canvases draw over the world; their world space is the screen in pixels
// (origin at the lower-left corner, y up, as the camera's screen space). A screen-space camera
// canvas stands planeDistance in front of its camera and fills that camera's view; without a
// camera it behaves as an overlay. A root canvas's object must sit at the root of the hierarchy.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera;
class RectTransform;

// Where a canvas is shown.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 public:
  // Overlay or camera space.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera of a camera-space canvas.
  Ref<Camera> worldCamera;
  // Distance of a camera-space canvas in front of its camera, in world units.
  float planeDistance = 100;
  // Stacking order among canvases: higher draws later (on top) and is hit first.
  int sortingOrder = 0;
  // A nested canvas with this flag is stacked by its own sorting order instead of its parent's.
  bool overrideSorting = false;
  // Sorting layer of a camera-space canvas (overlay canvases draw over every layer).
  std::string sortingLayerName = "Default";
  // Screen pixels per canvas unit.
  float scaleFactor = 1;

  // The canvas's rect transform (nullptr when its object has a plain transform).
  RectTransform* rectTransform() const;
  // True when no enabled canvas sits above this one.
  bool isRootCanvas() const;
  // The outermost enabled canvas of this tree (this one when it is a root).
  Canvas* rootCanvas() const;
  // The camera actually used: worldCamera in camera space, nullptr for an overlay.
  Camera* renderCamera() const;
  // The screen size in pixels this canvas covers.
  Vector2 screenSize() const;
  // Maps a world point of this canvas's elements to screen pixels.
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  // Maps a screen point to a world point on this canvas's plane.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  // Stretches a root canvas over the screen (the UI refresh calls it).
  void UpdatePlacement();

  void OnEnable() override;
};

}  // namespace Engine

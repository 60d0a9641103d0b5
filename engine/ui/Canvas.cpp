/*
 * Fits a root canvas's rect transform to the screen and converts points between screen pixels and
 * world space. Both conversions use the root's camera and plane distance, so a nested canvas's own
 * settings don't count there. renderCamera decides the case: when it gives nullptr, world and
 * screen coordinates coincide.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // The walk goes on to the top instead of stopping at the first match, so the last enabled canvas
  // found is the outermost.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (auto* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) root = c;
  return root;
}

Camera* Canvas::renderCamera() const {
  if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* cam = worldCamera.get();
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Vector2 Canvas::screenSize() const {
  if (Camera* cam = renderCamera())
    return {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
  if (World* w = World::TryCurrent()) return w->Service<UISystem>().ScreenSize();
  return {1080, 1920};
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
  const Canvas* root = rootCanvas();
  if (Camera* cam = root->renderCamera()) {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
  const Canvas* root = rootCanvas();
  if (Camera* cam = root->renderCamera()) return cam->ScreenToWorldPoint({screen.x, screen.y, root->planeDistance});
  return {screen.x, screen.y, 0};
}

void Canvas::UpdatePlacement() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  const float scale = scaleFactor > 0 ? scaleFactor : 1;
  const Vector2 screen = screenSize();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  // With both anchors on one point, sizeDelta is the full size: 1080x1920 pixels at scale 2 give
  // 540x960 units.
  rt->sizeDelta = screen / scale;
  if (Camera* cam = renderCamera()) {
    // World units per screen pixel of an orthographic camera, times the canvas scale.
    const float unitsPerPixel = cam->pixelHeight() > 0 ? 2 * cam->orthographicSize / cam->pixelHeight() : 1;
    const Vector3 c = cam->transform()->position();
    rt->SetLocalPosition({c.x, c.y, c.z + planeDistance});
    // Multiplying by scale undoes the division in sizeDelta, so the rect fills the view at any
    // scale. With orthographicSize 5 and 1000 pixels of height, a pixel is 0.01 units, and scale 2
    // gives 0.02.
    rt->localScale = Vector3::one() * (unitsPerPixel * scale);
  } else {
    rt->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
    rt->localScale = Vector3::one() * scale;
  }
  rt->localEulerAngles = Vector3::zero();
}

void Canvas::OnEnable() {
  if (World* w = World::TryCurrent()) w->Service<UISystem>().Register(this);
}

}  // namespace Engine

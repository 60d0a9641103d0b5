/*
 * Builds sprites and works out their quad in world units around the pivot, replacing a density of
 * zero or less by 100.
 */
#include "engine/render/Sprite.h"

namespace Engine {

std::shared_ptr<const Sprite> Sprite::Create(std::string texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                             std::string name) {
  auto s = std::make_shared<Sprite>();
  // Must run before texture is moved from below.
  s->name = name.empty() ? texture : std::move(name);
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return s;
}

Vector2 Sprite::worldSize() const {
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return {rect.width / ppu, rect.height / ppu};
}

std::array<Vector2, 4> Sprite::LocalCorners() const {
  Vector2 s = worldSize();
  // A width of 2 with pivot 0.25 spans -0.5 to 1.5.
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
  float x1 = x0 + s.x, y1 = y0 + s.y;
  return {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
}

}  // namespace Engine

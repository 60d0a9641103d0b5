#pragma once
// An axis-aligned rectangle: a texture region in pixels or an area in world units.
#include "engine/math/Vector.h"

namespace Engine {

struct Rect {
  // Lower-left corner and size.
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr bool operator==(const Rect&) const = default;
  // The edges.
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Lower-left corner.
  constexpr Vector2 position() const { return {x, y}; }
  // Width and height.
  constexpr Vector2 size() const { return {width, height}; }
  // The middle point.
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // True when p lies inside or on the edge.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace Engine

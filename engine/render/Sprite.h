#pragma once
// A picture: a region of a texture under content/Sprites, with a pivot and a pixel density.
// Sprites are shared, immutable assets; renderers hold them through std::shared_ptr<const Sprite>.
#include <array>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace Engine {

class Sprite {
 public:
  // Makes a sprite of a region of a texture; pivot is a fraction of the region (0.5, 0.5 = centre).
  static std::shared_ptr<const Sprite> Create(std::string texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = 100.0f, std::string name = {});

  // The sprite's name (the texture's name when none was given).
  std::string name;
  // Texture path relative to content/Sprites ("Icons/star.png").
  std::string texture;
  // Region of the texture in pixels, origin at the texture's lower-left corner.
  Rect rect;
  // Pivot as a fraction of the region.
  Vector2 pivot = {0.5f, 0.5f};
  // How many texture pixels make one world unit.
  float pixelsPerUnit = 100.0f;
  // Widths in pixels of the edges a sliced picture keeps unstretched (its corners and frame).
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  Border border;

  // True when the sprite has edges to keep (it can be drawn sliced).
  bool hasBorder() const { return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0; }

  // Size in world units (region size / pixels per unit).
  Vector2 worldSize() const;
  // Pivot in pixels from the region's lower-left corner.
  Vector2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
  // The quad in the sprite's own units around its pivot: lower-left, lower-right, upper-right, upper-left.
  std::array<Vector2, 4> LocalCorners() const;
};

}  // namespace Engine

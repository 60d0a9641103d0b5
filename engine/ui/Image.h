#pragma once
// A UI picture: a sprite (or a plain colour quad without one) stretched over its rect transform.
// A Filled image shows only part of the sprite: fillAmount (clamped to 0..1 when used) of its
// width or height from the origin edge, or of a sweep around a centre (radial fills). A Sliced
// image keeps the sprite's border (corners and frame) at its own size and stretches only the
// middle, so one small frame picture makes panels of any shape without blurring its edges.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

class Image : public Graphic {
 public:
  // Whole picture or a part of it.
  enum class Type { Simple, Filled, Sliced };
  // How a Filled image is cut.
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Origins by fill method (the value of fillOrigin).
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  // The picture; none draws a plain quad in the colour.
  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // How much of the picture is shown, 0..1.
  float fillAmount = 1;
  // The edge, corner or direction the fill starts from (one of the Origin enums above).
  int fillOrigin = 0;
  // Radial fills sweep clockwise (else counter-clockwise).
  bool fillClockwise = true;
  // Sliced: how many sprite pixels make one unit of the rect's border (larger = thinner frame).
  float pixelsPerUnitMultiplier = 1;

  // fillAmount clamped to 0..1 (a NaN counts as 0).
  float clampedFillAmount() const;

  // A corner of the visible shape: a point of the local rectangle and its texture coordinate
  // (0..1 across the sprite's region).
  struct Vertex {
    Vector2 position;
    Vector2 uv;
  };
  // The visible part as a triangle list (three vertices each) in the rect transform's local
  // space; empty when nothing shows.
  std::vector<Vertex> BuildTriangles() const;
};

}  // namespace Engine

// Placement of a standing character: parts are drawn in the figure's own 256 x 256 layout and mapped
// through the pose (upper body leaning about the hip, the whole figure scaled about the feet).
#pragma once

#include <cmath>

#include "app/tools/art/Geometry.h"

namespace Art {

struct Pose {
  // Where the feet stand and the pivot of the scale.
  Vec2 foot{128, 240};
  // Pivot of the lean.
  Vec2 hip{128, 170};
  // Size of the figure (1 = the full layout).
  float scale = 1.0f;
  // Lean of the upper body, radians clockwise on screen.
  float lean = 0.0f;

  // A point of the lower body in the canvas.
  Vec2 Low(Vec2 p) const { return foot + (p - foot) * scale; }
  // A point of the upper body in the canvas.
  Vec2 Up(Vec2 p) const {
    Vec2 q = p - hip;
    float cs = std::cos(lean), sn = std::sin(lean);
    return Low(hip + Vec2{q.x * cs - q.y * sn, q.x * sn + q.y * cs});
  }
  // A shape of the lower body in the canvas.
  Shape Low(const Shape& s) const { return scale == 1.0f ? s : Scale(s, foot, scale); }
  // A shape of the upper body in the canvas.
  Shape Up(const Shape& s) const { return Low(lean == 0.0f ? s : Rotate(s, hip, lean)); }
  // A length in the canvas.
  float Len(float r) const { return r * scale; }
};

}  // namespace Art

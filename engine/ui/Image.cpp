/*
 * Builds an image's visible triangles in its rect's local space. BuildTriangles sends a bordered
 * sliced sprite to SlicedTriangles, makes one quad for whole pictures and straight fills, and
 * makes a fan from Sector for radial ones. Quads and fans are worked out on the unit square, whose
 * points serve directly as texture coordinates and are stretched to the rect only when a vertex is
 * made, so radial angles stretch with it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Where a ray from c (inside or on the unit square) along the angle leaves the square.
Vector2 ExitPoint(Vector2 c, float degrees) {
  float dx = std::cos(degrees * Mathf::Deg2Rad);
  float dy = std::sin(degrees * Mathf::Deg2Rad);
  // In floats the cosine of 90 degrees is a tiny negative number. From the corner (0, 0) it would
  // make the left edge give t = 0, and the ray would end where it starts instead of at (0, 1).
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  float t = 1e9f;
  if (dx > 0) t = std::min(t, (1 - c.x) / dx);
  if (dx < 0) t = std::min(t, -c.x / dx);
  if (dy > 0) t = std::min(t, (1 - c.y) / dy);
  if (dy < 0) t = std::min(t, -c.y / dy);
  if (t > 1e8f) t = 0;
  return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

float AngleOf(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg; }

// The part of the unit square swept from the centre c, starting at angle start and turning by
// sweep degrees (negative = clockwise), as a fan around c.
std::vector<Vector2> Sector(Vector2 c, float start, float sweep) {
  std::vector<Vector2> fan{c, ExitPoint(c, start)};
  const float dir = sweep < 0 ? -1.0f : 1.0f;
  const float total = std::fabs(sweep);
  struct Corner {
    float along;
    Vector2 p;
  };
  std::vector<Corner> corners;
  for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    if ((p - c).sqrMagnitude() < 1e-10f) continue;
    // The angle from the start in the turning direction, wrapped to 0..360, so that sorting gives
    // the order in which the sweep meets the corners. Clockwise from 270 around the middle, corner
    // (0, 0) lies at -135: (-135 - 270) * -1 = 405, which wraps to 45.
    float along = std::fmod((AngleOf(c, p) - start) * dir, 360.0f);
    if (along < 0) along += 360;
    // Corners at either end of the sweep are left out, since the exit points already stand there.
    if (along > 1e-3f && along < total - 1e-3f) corners.push_back({along, p});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  for (const auto& k : corners) fan.push_back(k.p);
  fan.push_back(ExitPoint(c, start + sweep));
  return fan;
}

// The nine pieces of a sliced picture over r: its border widths in the rect's units, shrunk
// evenly where the rect is narrower than both edges together.
std::vector<Image::Vertex> SlicedTriangles(const Rect& r, const Sprite& sprite, float multiplier) {
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
  // One border pixel is one unit at 100 pixels per unit and multiplier 1; doubling either halves
  // the frame.
  const float toUnits = 100.0f / ppu / (multiplier > 0 ? multiplier : 1.0f);
  const float w = sprite.rect.width > 0 ? sprite.rect.width : 1, h = sprite.rect.height > 0 ? sprite.rect.height : 1;
  float left = sprite.border.left * toUnits, right = sprite.border.right * toUnits;
  float bottom = sprite.border.bottom * toUnits, top = sprite.border.top * toUnits;
  // Borders of 30 and 10 in a rect 20 wide shrink by 0.5 to 15 and 5, so they meet without
  // crossing. The texture coordinates below keep the full borders, so the whole frame is squeezed
  // in and not cut.
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k, top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {0, sprite.border.left / w, 1 - sprite.border.right / w, 1};
  const float vs[4] = {0, sprite.border.bottom / h, 1 - sprite.border.top / h, 1};
  std::vector<Image::Vertex> out;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Pieces without area are dropped, such as the middle column when the borders meet.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      const Image::Vertex a{{xs[i], ys[j]}, {us[i], vs[j]}}, b{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}},
          c{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}}, d{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}};
      out.insert(out.end(), {a, b, c, a, c, d});
    }
  return out;
}

}  // namespace

float Image::clampedFillAmount() const {
  // Comparisons with NaN are false, so clamp would hand it on unchanged.
  if (std::isnan(fillAmount)) return 0;
  return std::clamp(fillAmount, 0.0f, 1.0f);
}

std::vector<Image::Vertex> Image::BuildTriangles() const {
  const RectTransform* rt = RectTransform::Of(transform());
  const Rect r = rt ? rt->rect() : Rect{};
  auto vertex = [&](Vector2 uv) { return Vertex{{r.x + uv.x * r.width, r.y + uv.y * r.height}, uv}; };
  auto quad = [&](Vector2 lo, Vector2 hi) {
    const Vertex a = vertex(lo), b = vertex({hi.x, lo.y}), c = vertex(hi), d = vertex({lo.x, hi.y});
    return std::vector<Vertex>{a, b, c, a, c, d};
  };

  if (type == Type::Sliced && sprite && sprite->hasBorder())
    return SlicedTriangles(r, *sprite, pixelsPerUnitMultiplier);

  const float amount = type == Type::Filled ? clampedFillAmount() : 1.0f;
  if (amount <= 0) return {};
  // Full radial fills leave here too, so the sweep given to Sector stays below its full range.
  if (amount >= 1) return quad({0, 0}, {1, 1});

  switch (fillMethod) {
    case FillMethod::Horizontal:
      return fillOrigin == static_cast<int>(OriginHorizontal::Right) ? quad({1 - amount, 0}, {1, 1})
                                                                     : quad({0, 0}, {amount, 1});
    case FillMethod::Vertical:
      return fillOrigin == static_cast<int>(OriginVertical::Top) ? quad({0, 1 - amount}, {1, 1})
                                                                 : quad({0, 0}, {1, amount});
    default: break;
  }

  // Radial fills: a centre, the direction the sweep starts from and its size.
  const int origin = std::clamp(fillOrigin, 0, 3);
  // Angles grow counter-clockwise, so a clockwise sweep is negative.
  const float turn = fillClockwise ? -1.0f : 1.0f;
  Vector2 centre{0.5f, 0.5f};
  float start = 0, range = 360;
  if (fillMethod == FillMethod::Radial360) {
    static constexpr float kStart[4] = {270, 0, 90, 180};  // Bottom, Right, Top, Left
    start = kStart[origin];
  } else if (fillMethod == FillMethod::Radial180) {
    static constexpr Vector2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float kInward[4] = {90, 0, 270, 180};
    centre = kCentre[origin];
    range = 180;
    // Steps back half the range from the inward direction. Bottom and clockwise gives 90 + 90 =
    // 180, so the fill runs from the left over the top to the right.
    start = kInward[origin] - turn * 90;
  } else {
    static constexpr Vector2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float kDiagonal[4] = {45, 315, 225, 135};
    centre = kCentre[origin];
    range = 90;
    // The same with half of 90: bottom left and clockwise starts at 45 + 45 = 90, along the left
    // edge, and turns down to the bottom edge.
    start = kDiagonal[origin] - turn * 45;
  }
  const std::vector<Vector2> fan = Sector(centre, start, turn * range * amount);
  std::vector<Vertex> out;
  // Each neighbouring pair of outline points forms a triangle with the centre, fan[0], so a fan of
  // 5 points gives 3 triangles.
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    out.push_back(vertex(fan[0]));
    out.push_back(vertex(fan[i]));
    out.push_back(vertex(fan[i + 1]));
  }
  return out;
}

}  // namespace Engine

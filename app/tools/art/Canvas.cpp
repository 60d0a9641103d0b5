/*
 * Turns shapes into pixels. A fill samples the shape's signed distance at pixel centres, converts
 * it to edge coverage, asks the paint for a colour and blends that over the stored one. Pixels
 * stay floating-point with straight alpha until ToRgba8 rounds them, so layered fills lose little
 * precision.
 */
#include "app/tools/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Art {

Color Hex(uint32_t rgb, float a) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1 the components are scaled, so 0.8 keeps 80% of each; above 1 the excess is the share of
// white, so 1.15 mixes in 15%. Alpha is unchanged.
Color Shade(Color c, float k) {
  if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
  return Mix(c, Color{1, 1, 1, c.a}, std::min(k - 1.0f, 1.0f));
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Points outside y0..y1 take the nearer end colour. The two must differ, as their difference is
// the divisor.
Paint VerticalGradient(float y0, Color top, float y1, Color bottom) {
  return [=](Vec2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint RadialGradient(Vec2 c, float r, Color centre, Color edge) {
  return [=](Vec2 p) {
    float d = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y));
    return Mix(centre, edge, std::clamp(d / r, 0.0f, 1.0f));
  };
}

Canvas::Canvas(int width, int height, float scale, Vec2 origin)
    : _width(width), _height(height), _scale(scale), _origin(origin),
      _pixels(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

void Canvas::Blend(int index, Color c, float coverage) {
  float a = c.a * coverage;
  if (a <= 0) return;
  Color& d = _pixels[static_cast<size_t>(index)];
  // Source-over blending for straight alpha: colours are weighted by alpha, then divided by the
  // resulting alpha. Painting half-covered red on an empty pixel thus gives pure red at alpha 0.5,
  // without a dark fringe.
  float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
  d.a = outA;
}

void Canvas::Fill(const Shape& shape, Color color) {
  Fill(shape, [color](Vec2) { return color; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  // The bounds are widened by 2 pixels to include the soft edge, then clipped to the canvas, so
  // shapes may hang over it.
  int x0 = std::max(0, static_cast<int>(std::floor((shape.bounds.x0 - _origin.x) * _scale)) - 2);
  int y0 = std::max(0, static_cast<int>(std::floor((shape.bounds.y0 - _origin.y) * _scale)) - 2);
  int x1 = std::min(_width, static_cast<int>(std::ceil((shape.bounds.x1 - _origin.x) * _scale)) + 2);
  int y1 = std::min(_height, static_cast<int>(std::ceil((shape.bounds.y1 - _origin.y) * _scale)) + 2);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec2 p{(static_cast<float>(x) + 0.5f) / _scale + _origin.x, (static_cast<float>(y) + 0.5f) / _scale + _origin.y};
      float d = shape.sdf(p) * _scale;
      // A centre on the edge gets coverage 0.5; half a pixel inside gives 1, half a pixel outside
      // 0.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) Blend(y * _width + x, paint(p), coverage);
    }
  }
}

void Canvas::FillOutlined(const Shape& shape, Color color, Color outline, float width) {
  // The grown shape is filled completely, so a translucent fill lets the outline colour show
  // through.
  Fill(Grow(shape, width), outline);
  Fill(shape, color);
}

void Canvas::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
  Fill(Grow(shape, width), outline);
  Fill(shape, paint);
}

void Canvas::FillAll(const Paint& paint) {
  // A hugely negative distance means deep inside, giving full coverage everywhere.
  Fill(Shape{[](Vec2) { return -1e6f; }, {_origin.x, _origin.y, _origin.x + DesignWidth(), _origin.y + DesignHeight()}},
       paint);
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out;
  out.reserve(_pixels.size() * 4);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (const Color& c : _pixels) {
    // Fully transparent pixels get one fixed colour so that they compress well.
    if (byte(c.a) == 0) {
      out.insert(out.end(), {0, 0, 0, 0});
      continue;
    }
    out.insert(out.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
  }
  return out;
}

}  // namespace Art

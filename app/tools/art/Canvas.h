// An RGBA picture drawn by filling shapes with anti-aliased edges.
// Shapes are given in design units; the canvas maps them to pixels by its scale, so one drawing
// routine can produce a full-size sprite and a small icon of it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/tools/art/Geometry.h"

namespace Art {

// A straight (not premultiplied) colour with components in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB and an alpha.
Color Hex(uint32_t rgb, float a = 1);
// The colour between a (t = 0) and b (t = 1).
Color Mix(Color a, Color b, float t);
// The colour made darker (k < 1) or lighter towards white (k > 1).
Color Shade(Color c, float k);
// The same colour with another alpha.
Color WithAlpha(Color c, float a);

// The colour to paint at a design-space point.
using Paint = std::function<Color(Vec2)>;

// A vertical gradient from top colour (at y0) to bottom colour (at y1).
Paint VerticalGradient(float y0, Color top, float y1, Color bottom);
// A radial gradient from the centre colour to the edge colour at radius r.
Paint RadialGradient(Vec2 c, float r, Color centre, Color edge);

class Canvas {
 public:
  // A transparent canvas of width x height pixels; design units are pixels divided by scale, and the
  // top-left pixel corner sits at the design point origin.
  Canvas(int width, int height, float scale = 1.0f, Vec2 origin = {0, 0});

  // Pixel width.
  int Width() const { return _width; }
  // Pixel height.
  int Height() const { return _height; }
  // Design units covered horizontally.
  float DesignWidth() const { return static_cast<float>(_width) / _scale; }
  // Design units covered vertically.
  float DesignHeight() const { return static_cast<float>(_height) / _scale; }

  // Paints the shape with one colour, blended over what is there.
  void Fill(const Shape& shape, Color color);
  // Paints the shape with a colour per point, blended over what is there.
  void Fill(const Shape& shape, const Paint& paint);
  // Paints the shape and, under it, a border of the given width in the outline colour.
  void FillOutlined(const Shape& shape, Color color, Color outline, float width);
  // Paints the shape with a per-point colour over a border of the given width.
  void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width);
  // Paints every pixel (the whole canvas) with a colour per point.
  void FillAll(const Paint& paint);

  // The pixels as 8-bit RGBA rows, top row first.
  std::vector<uint8_t> ToRgba8() const;

 private:
  void Blend(int index, Color c, float coverage);

  int _width;
  int _height;
  float _scale;
  Vec2 _origin;
  std::vector<Color> _pixels;
};

}  // namespace Art

// Shapes as signed distance fields: negative inside, positive outside, measured in design units.
// A shape carries a conservative bounding box so that filling it only visits the pixels it can touch.
#pragma once

#include <functional>
#include <vector>

namespace Art {

// A point or direction in design units (y grows downwards, as in the image).
struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

// An axis-aligned box: min corner and max corner.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A signed distance field with the box outside which it is certainly positive.
struct Shape {
  std::function<float(Vec2)> sdf;
  Box bounds;
};

// A disc of radius r around c.
Shape Circle(Vec2 c, float r);
// An ellipse with half-axes rx, ry around c.
Shape Ellipse(Vec2 c, float rx, float ry);
// A rectangle centred on c with the given half size and corner radius.
Shape RoundRect(Vec2 c, Vec2 half, float radius);
// A thick line from a to b with round ends (radius r).
Shape Capsule(Vec2 a, Vec2 b, float r);
// A closed polygon through the given points (any winding, simple outline).
Shape Polygon(std::vector<Vec2> points);
// A regular star with n points around c (outer and inner radius), first point at angle (radians, 0 = up).
Shape Star(Vec2 c, int n, float outer, float inner, float angle = 0);
// A regular polygon with n corners around c, first corner at angle (0 = up).
Shape RegularPolygon(Vec2 c, int n, float r, float angle = 0);
// A ring of radius r and the given thickness around c.
Shape Ring(Vec2 c, float r, float thickness);
// A ring segment from angle a0 to a1 (radians, 0 = up, clockwise on screen), thick as given, round ends.
Shape Arc(Vec2 c, float r, float a0, float a1, float thickness);

// Both shapes together.
Shape Union(const Shape& a, const Shape& b);
// The part of a outside b.
Shape Subtract(const Shape& a, const Shape& b);
// The part common to a and b.
Shape Intersect(const Shape& a, const Shape& b);
// The shape grown by d (negative d shrinks it).
Shape Grow(const Shape& a, float d);
// The shape turned by angle (radians, clockwise on screen) around pivot.
Shape Rotate(const Shape& a, Vec2 pivot, float angle);
// The shape moved by offset.
Shape Move(const Shape& a, Vec2 offset);
// The shape scaled by s around pivot.
Shape Scale(const Shape& a, Vec2 pivot, float s);
// The shape mirrored left-right about the vertical line x = axisX.
Shape MirrorX(const Shape& a, float axisX);

// A point at distance r from c in direction angle (0 = up, clockwise).
Vec2 Polar(Vec2 c, float r, float angle);

constexpr float Pi = 3.14159265358979f;

}  // namespace Art

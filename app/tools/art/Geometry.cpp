/*
 * Builds each shape as a distance function paired with a box that encloses it. Basic shapes
 * capture their measures by value, and combining functions copy the input's function into a new
 * one, so a result stays valid after its inputs are gone. Transforms work in two directions: the
 * box is carried forward, while each sampled point is carried back into the original shape's
 * space. Nothing here keeps state between calls. Deeply combined shapes cost more per sample,
 * since every layer calls the ones below it.
 */
#include "app/tools/art/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Art {
namespace {
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Box Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }

Box Join(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box Inflate(const Box& a, float d) { return {a.x0 - d, a.y0 - d, a.x1 + d, a.y1 + d}; }
}  // namespace

// Sine drives x and minus cosine drives y, so angle 0 is up and Pi / 2 is right: from (64, 64)
// with r = 44, Pi / 2 gives (108, 64).
Vec2 Polar(Vec2 c, float r, float angle) { return {c.x + r * std::sin(angle), c.y - r * std::cos(angle)}; }

Shape Circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return Length(p - c) - r; }, Around(c, r, r)};
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  // A cheap approximation: exact on the axes, close enough elsewhere for anti-aliasing.
  return {[c, rx, ry](Vec2 p) {
            Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
            // k is 1 on the outline. Scaling by the shorter half-axis never overstates the
            // distance, but understates it along the long axis: with half-axes 5 and 12, a point
            // 12 beyond the long tip has k = 2 and yields 5. Both half-axes must be non-zero.
            float k = Length(q);
            return (k - 1.0f) * std::min(rx, ry);
          },
          Around(c, rx, ry)};
}

Shape RoundRect(Vec2 c, Vec2 half, float radius) {
  // A radius larger than a half side is cut down to it, which gives fully round ends.
  radius = std::min({radius, half.x, half.y});
  return {[c, half, radius](Vec2 p) {
            // Folds the point into one quadrant and measures from the corner circle's centre. With
            // half (10, 6) and radius 2, the middle gives q = (-8, -4) and a result of -4 - 2 =
            // -6, the distance to the nearer side.
            Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
            Vec2 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(m) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          Around(c, half.x, half.y)};
}

Shape Capsule(Vec2 a, Vec2 b, float r) {
  Box box = Inflate(Join(Around(a, 0, 0), Around(b, 0, 0)), r);
  return {[a, b, r](Vec2 p) {
            Vec2 pa = p - a, ba = b - a;
            float len2 = Dot(ba, ba);
            // Clamping keeps the nearest point on the segment, which rounds the ends; equal end
            // points fall back to a disc.
            float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
            return Length(pa - ba * h) - r;
          },
          box};
}

// Needs at least one point, and neighbouring points must differ because the squared edge length is
// a divisor. The box is computed first, since the points are then moved into the function.
Shape Polygon(std::vector<Vec2> v) {
  Box box{v[0].x, v[0].y, v[0].x, v[0].y};
  for (const Vec2& p : v) box = Join(box, Around(p, 0, 0));
  return {[v = std::move(v)](Vec2 p) {
            float d = Dot(p - v[0], p - v[0]);
            float s = 1.0f;
            // j trails i and starts at the last point, so the closing edge is included.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
              Vec2 e = v[j] - v[i];
              Vec2 w = p - v[i];
              float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
              Vec2 b = w - e * h;
              d = std::min(d, Dot(b, b));
              bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              // Each edge crossed by a horizontal ray from p flips the sign, so an odd count means
              // inside. Pairing >= with < counts a corner at p's own height once.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
          },
          box};
}

Shape Star(Vec2 c, int n, float outer, float inner, float angle) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // Outer and inner points alternate every Pi / n, so n = 4 gives eight points 45 degrees apart.
    float a = angle + Pi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back(Polar(c, i % 2 == 0 ? outer : inner, a));
  }
  return Polygon(std::move(pts));
}

Shape RegularPolygon(Vec2 c, int n, float r, float angle) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i)
    pts.push_back(Polar(c, r, angle + 2 * Pi * static_cast<float>(i) / static_cast<float>(n)));
  return Polygon(std::move(pts));
}

Shape Ring(Vec2 c, float r, float thickness) {
  float t = thickness * 0.5f;
  return {[c, r, t](Vec2 p) { return std::fabs(Length(p - c) - r) - t; }, Around(c, r + t, r + t)};
}

// Swapped end angles give the same arc, because only their middle and half span are used. The box
// covers the full ring.
Shape Arc(Vec2 c, float r, float a0, float a1, float thickness) {
  float t = thickness * 0.5f;
  float mid = (a0 + a1) * 0.5f;
  float span = std::fabs(a1 - a0) * 0.5f;
  Vec2 e0 = Polar(c, r, a0), e1 = Polar(c, r, a1);
  return {[=](Vec2 p) {
            Vec2 q = p - c;
            float a = std::atan2(q.x, -q.y);
            // Wraps the difference into -Pi to Pi, so arcs may cross straight down: with mid = Pi,
            // a point at -0.9 Pi differs by 0.1 Pi.
            float diff = std::remainder(a - mid, 2 * Pi);
            if (std::fabs(diff) <= span) return std::fabs(Length(q) - r) - t;
            return std::min(Length(p - e0), Length(p - e1)) - t;
          },
          Around(c, r + t, r + t)};
}

Shape Union(const Shape& a, const Shape& b) {
  return {[sa = a.sdf, sb = b.sdf](Vec2 p) { return std::min(sa(p), sb(p)); }, Join(a.bounds, b.bounds)};
}

Shape Subtract(const Shape& a, const Shape& b) {
  return {[sa = a.sdf, sb = b.sdf](Vec2 p) { return std::max(sa(p), -sb(p)); }, a.bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
  Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0), std::min(a.bounds.x1, b.bounds.x1),
          std::min(a.bounds.y1, b.bounds.y1)};
  return {[sa = a.sdf, sb = b.sdf](Vec2 p) { return std::max(sa(p), sb(p)); }, box};
}

Shape Grow(const Shape& a, float d) {
  // A negative d keeps the old box, which still encloses the smaller shape.
  return {[sa = a.sdf, d](Vec2 p) { return sa(p) - d; }, Inflate(a.bounds, std::max(d, 0.0f))};
}

Shape Rotate(const Shape& a, Vec2 pivot, float angle) {
  float cs = std::cos(angle), sn = std::sin(angle);
  // The turned box is enclosed by the circle around the pivot through the box's farthest corner.
  float r = 0;
  for (Vec2 corner : {Vec2{a.bounds.x0, a.bounds.y0}, Vec2{a.bounds.x1, a.bounds.y0}, Vec2{a.bounds.x0, a.bounds.y1},
                      Vec2{a.bounds.x1, a.bounds.y1}})
    r = std::max(r, Length(corner - pivot));
  return {[sa = a.sdf, pivot, cs, sn](Vec2 p) {
            Vec2 q = p - pivot;
            // Turns the point back by the angle; turning it forward would rotate the shape the
            // wrong way.
            return sa(Vec2{q.x * cs + q.y * sn, -q.x * sn + q.y * cs} + pivot);
          },
          Around(pivot, r, r)};
}

Shape Move(const Shape& a, Vec2 o) {
  return {[sa = a.sdf, o](Vec2 p) { return sa(p - o); },
          {a.bounds.x0 + o.x, a.bounds.y0 + o.y, a.bounds.x1 + o.x, a.bounds.y1 + o.y}};
}

// s must be positive. The sampled distance is multiplied by s to return to canvas units: for a
// disc of radius 10 doubled, a point 30 away is sampled at 15, giving 5 * 2 = 10.
Shape Scale(const Shape& a, Vec2 c, float s) {
  Box b{c.x + (a.bounds.x0 - c.x) * s, c.y + (a.bounds.y0 - c.y) * s, c.x + (a.bounds.x1 - c.x) * s,
        c.y + (a.bounds.y1 - c.y) * s};
  return {[sa = a.sdf, c, s](Vec2 p) { return sa(c + (p - c) * (1.0f / s)) * s; }, b};
}

Shape MirrorX(const Shape& a, float axisX) {
  // Mirroring swaps the sides, so the new left edge comes from the old right: about 64, 70..90
  // becomes 38..58.
  Box b{2 * axisX - a.bounds.x1, a.bounds.y0, 2 * axisX - a.bounds.x0, a.bounds.y1};
  return {[sa = a.sdf, axisX](Vec2 p) { return sa(Vec2{2 * axisX - p.x, p.y}); }, b};
}

}  // namespace Art

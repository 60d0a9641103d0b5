/*
 * Defines plain float value types for positions, directions and colours, with the arithmetic the
 * rest of the engine builds on. Operators work component by component and return new values, while
 * the compound forms change the left side in place. Lengths, distances and interpolation are built
 * from those operators. Nothing here clamps or checks its input, apart from normalising very short
 * vectors.
 */
#pragma once
// Small value types shared by the whole engine: 2D/3D vectors and colours.
#include <cmath>

namespace Engine {

// A 2D vector in world units or pixels.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: zero yields infinities or NaN at run time.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares components exactly, with no tolerance, so results of different calculations may
  // differ by rounding.
  constexpr bool operator==(const Vector2&) const = default;
  // Length of the vector.
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Squared length, cheaper when only comparing.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Unit vector in the same direction, or zero.
  Vector2 normalized() const {
    // (3, 4) has length 5 and becomes (0.6, 0.8). At or below the threshold the result is exactly
    // zero instead of a division by almost nothing, and Physics2D::Raycast tests for that zero to
    // detect a missing direction.
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector2{};
  }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // t is not clamped: from x = 0 to x = 10, t = 1.5 gives 15. Mathf::Lerp, by contrast, clamps.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

// A 3D vector; the engine is 2D, z orders depth.
struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed wherever a Vector3 is expected; it lands at z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  // Explicit because the conversion drops z.
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Compare it with a squared limit: (1, 2, 2) gives 9, which matches a length of 3.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Same cut-off as in Vector2, with z counted in the length.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
  }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  // Depth runs along z, so this direction has no x or y part and becomes zero when converted to
  // Vector2.
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // Extrapolates when t lies outside 0..1, and moves z along with x and y.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// An RGBA colour with channels in 0..1.
struct Color {
  // A default colour is opaque black, not transparent; use clear() for no coverage at all.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha takes part like the other channels and nothing is limited to 0..1: white plus white is 2
  // in all four.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Scales alpha too, so halving an opaque colour also makes its alpha 0.5.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Blends alpha along with the colour; t is not clamped, so values outside 0..1 can leave the
  // channel range.
  static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // A slightly warm yellow, so it does not equal red() + green().
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace Engine

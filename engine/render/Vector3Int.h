#pragma once
// An integer grid cell (x, y; z is a layer of cells and is usually 0).
#include <compare>

namespace Engine {

struct Vector3Int {
  // Column, row and cell layer.
  int x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const Vector3Int&) const = default;
  // Orders cells by z, then row (y), then column (x): the tile map's drawing order.
  constexpr auto operator<=>(const Vector3Int& o) const {
    if (auto c = z <=> o.z; c != 0) return c;
    if (auto c = y <=> o.y; c != 0) return c;
    return x <=> o.x;
  }
};

}  // namespace Engine

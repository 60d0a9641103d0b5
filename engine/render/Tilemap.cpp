/*
 * Stores tiles by cell and converts between cells and world points, scaling by cellSize and then
 * applying the object's transform, or the reverse in WorldToCell.
 */
#include "engine/render/Tilemap.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

std::shared_ptr<const Tile> Tile::FromSprite(std::shared_ptr<const Sprite> sprite, Color color) {
  auto t = std::make_shared<Tile>();
  t->sprite = std::move(sprite);
  t->color = color;
  return t;
}

// Erasing on null keeps empty cells out of the map, so HasTile and tileCount need no null check.
void Tilemap::SetTile(const Vector3Int& cell, std::shared_ptr<const Tile> tile) {
  if (tile) _tiles[cell] = std::move(tile);
  else _tiles.erase(cell);
}

std::shared_ptr<const Tile> Tilemap::GetTile(const Vector3Int& cell) const {
  auto it = _tiles.find(cell);
  return it == _tiles.end() ? nullptr : it->second;
}

Vector3 Tilemap::CellToWorld(const Vector3Int& cell) const {
  return transform()->TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, cell.z * cellSize.z});
}

Vector3 Tilemap::GetCellCenterWorld(const Vector3Int& cell) const {
  return transform()->TransformPoint(
      {(cell.x + tileAnchor.x) * cellSize.x, (cell.y + tileAnchor.y) * cellSize.y, cell.z * cellSize.z});
}

Vector3Int Tilemap::WorldToCell(const Vector3& world) const {
  Vector3 local = transform()->InverseTransformPoint(world);
  // Floor, not a plain cast, puts -0.5 in cell -1 instead of 0 at size 1; a size of 0 gives cell 0
  // rather than a division by zero.
  auto cellOf = [](float v, float size) { return size != 0 ? static_cast<int>(std::floor(v / size)) : 0; };
  return {cellOf(local.x, cellSize.x), cellOf(local.y, cellSize.y), 0};
}

}  // namespace Engine

#pragma once
// A grid of tiles drawn at its object's transform. Cell (x, y) covers the local rectangle
// [x * cellSize.x, (x + 1) * cellSize.x) by [y * cellSize.y, (y + 1) * cellSize.y); a tile's sprite
// is drawn with its pivot on the cell's anchor point (the centre by default).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vector3Int.h"

namespace Engine {

// A tile asset: a sprite and a tint.
struct Tile {
  // The picture drawn in the cell.
  std::shared_ptr<const Sprite> sprite;
  // Tint multiplied into the picture.
  Color color = Color::white();
  // Makes a tile showing a sprite.
  static std::shared_ptr<const Tile> FromSprite(std::shared_ptr<const Sprite> sprite, Color color = Color::white());
};

class Tilemap : public Component {
 public:
  // Size of one cell in local units.
  Vector3 cellSize = {1, 1, 0};
  // Where in a cell a tile's pivot sits, as a fraction of the cell.
  Vector3 tileAnchor = {0.5f, 0.5f, 0};
  // Tint multiplied into every tile.
  Color color = Color::white();
  // Sorting layer and order of the whole map.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Puts a tile in a cell; a null tile clears the cell.
  void SetTile(const Vector3Int& cell, std::shared_ptr<const Tile> tile);
  // The tile in a cell, or nullptr.
  std::shared_ptr<const Tile> GetTile(const Vector3Int& cell) const;
  // True when the cell holds a tile.
  bool HasTile(const Vector3Int& cell) const { return _tiles.count(cell) != 0; }
  // Empties every cell.
  void ClearAllTiles() { _tiles.clear(); }
  // Number of cells that hold a tile.
  int tileCount() const { return static_cast<int>(_tiles.size()); }
  // The tiles, in drawing order (row by row from the bottom, each row left to right).
  const std::map<Vector3Int, std::shared_ptr<const Tile>>& tiles() const { return _tiles; }

  // World position of a cell's lower-left corner.
  Vector3 CellToWorld(const Vector3Int& cell) const;
  // World position of a cell's anchor point (the centre by default).
  Vector3 GetCellCenterWorld(const Vector3Int& cell) const;
  // The cell containing a world point.
  Vector3Int WorldToCell(const Vector3& world) const;

 private:
  std::map<Vector3Int, std::shared_ptr<const Tile>> _tiles;
};

}  // namespace Engine

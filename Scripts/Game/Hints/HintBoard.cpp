/*
 * Turns a board into flat arrays and 64-bit sets that can be combined with plain bit operations.
 * FromGrid copies the live cells and hands them to the constructor, which checks the sizes,
 * collects the cells a chain may enter, then lists each cell's neighbours. No method updates the
 * result later, so a changed board needs a new HintBoard.
 */
#include "Scripts/Game/Hints/HintBoard.h"

#include <stdexcept>
#include <utility>

#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {
// The board's star-neighbour order (the one the chain drawer's neighbours use as well).
constexpr std::pair<int, int> StarOffsets[] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};

HintBoard::Role RoleOf(Factory::BlockMakeType type) {
  switch (type) {
    case Factory::BlockMakeType::Simple:
    case Factory::BlockMakeType::Magnet: return HintBoard::Role::Coloured;
    case Factory::BlockMakeType::Rocket: return HintBoard::Role::Wild;
    default: return HintBoard::Role::Other;
  }
}
}  // namespace

HintBoard::HintBoard(std::vector<int> columnHeights, std::vector<Cell> cells)
    : _columnHeights(std::move(columnHeights)), _cells(std::move(cells)) {
  int total = 0;
  for (int h : _columnHeights) {
    if (h < 0) throw std::invalid_argument("HintBoard: a column height is negative");
    // Each column starts where the previous one ended: heights 3 and 2 give starts 0 and 3, so
    // column 1, row 1 is cell 4.
    _columnStart.push_back(total);
    total += h;
  }
  if (total != CellCount())
    throw std::invalid_argument(Engine::Format("HintBoard: {0} cells given for {1}", CellCount(), total));
  // Must come before the sets are built: a shift by 64 or more is undefined for a 64-bit word.
  if (total > MaxCells)
    throw std::invalid_argument(Engine::Format("HintBoard: {0} cells, at most {1} are searched", total, MaxCells));
  _neighbours.resize(_cells.size());
  _neighbourCount.assign(_cells.size(), 0);
  _neighbourSet.assign(_cells.size(), 0);
  _neighbourBits.assign(_cells.size(), {});
  for (int i = 0; i < CellCount(); ++i) {
    const Cell& cell = _cells[i];
    if (!cell.HasBlock || cell.Covered || cell.BlockRole == Role::Other) continue;
    const std::uint64_t bit = std::uint64_t{1} << i;
    _enterableByAny |= bit;
    // A coloured block whose number lies outside the cached range is still in _enterableByAny;
    // EnterableUncached finds it by scanning.
    if (cell.BlockRole == Role::Wild) _enterableWild |= bit;
    else if (cell.SubType >= 0 && cell.SubType < CachedColours) _enterable[cell.SubType] |= bit;
  }
  // Done after the loop, once every rocket is known, so each colour's set includes them all.
  for (auto& set : _enterable) set |= _enterableWild;
  for (int c = 0; c < ColumnCount(); ++c)
    for (int r = 0; r < _columnHeights[c]; ++r) {
      const int cell = CellAt(c, r);
      for (auto [dc, dr] : StarOffsets) {
        const int nc = c + dc, nr = r + dr;
        // The column is checked first because it indexes the heights; the row is then held against
        // that neighbour column's own height.
        if (nc < 0 || nc >= ColumnCount() || nr < 0 || nr >= _columnHeights[nc]) continue;
        const int n = CellAt(nc, nr);
        // Covered blocks and those of role Other stay listed as neighbours; the enterable sets are
        // what keep chains out of them.
        if (!_cells[n].Visible || !_cells[n].HasBlock) continue;
        _neighbourBits[cell][_neighbourCount[cell]] = std::uint64_t{1} << n;
        _neighbours[cell][_neighbourCount[cell]++] = static_cast<std::uint8_t>(n);
        _neighbourSet[cell] |= std::uint64_t{1} << n;
      }
    }
}

std::uint64_t HintBoard::EnterableUncached(int colour) const {
  std::uint64_t set = _enterableWild;
  for (int i = 0; i < CellCount(); ++i)
    if ((_enterableByAny >> i & 1) && _cells[i].BlockRole == Role::Coloured && _cells[i].SubType == colour)
      set |= std::uint64_t{1} << i;
  return set;
}

HintBoard HintBoard::FromGrid(const Grid& grid) {
  std::vector<int> heights;
  std::vector<Cell> cells;
  for (const auto& column : grid.Slots()) {
    heights.push_back(static_cast<int>(column.size()));
    for (const auto& slot : column) {
      Cell cell;
      cell.Visible = slot && slot->IsVisible();
      if (MF::Block* block = slot ? slot->Block() : nullptr) {
        BlockDataTypeVisitor v;
        block->Accept(v);
        cell.HasBlock = true;
        cell.BlockRole = RoleOf(v.BlockType());
        cell.SubType = v.SubType()._value;
        cell.Covered = slot->HasChain() || slot->HasIce();
        cell.Block = block;
      }
      // A missing slot still adds a cell, which keeps the numbering in step with the column
      // heights.
      cells.push_back(cell);
    }
  }
  return HintBoard(std::move(heights), std::move(cells));
}

}  // namespace MF

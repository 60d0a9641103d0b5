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
    _columnStart.push_back(total);
    total += h;
  }
  if (total != CellCount())
    throw std::invalid_argument(Engine::Format("HintBoard: {0} cells given for {1}", CellCount(), total));
  if (total > MaxCells)
    throw std::invalid_argument(Engine::Format("HintBoard: {0} cells, at most {1} are searched", total, MaxCells));
  _neighbours.resize(_cells.size());
  _neighbourCount.assign(_cells.size(), 0);
  for (int c = 0; c < ColumnCount(); ++c)
    for (int r = 0; r < _columnHeights[c]; ++r) {
      const int cell = CellAt(c, r);
      for (auto [dc, dr] : StarOffsets) {
        const int nc = c + dc, nr = r + dr;
        if (nc < 0 || nc >= ColumnCount() || nr < 0 || nr >= _columnHeights[nc]) continue;
        const int n = CellAt(nc, nr);
        if (_cells[n].Visible && _cells[n].HasBlock)
          _neighbours[cell][_neighbourCount[cell]++] = static_cast<std::uint8_t>(n);
      }
    }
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
      cells.push_back(cell);
    }
  }
  return HintBoard(std::move(heights), std::move(cells));
}

}  // namespace MF

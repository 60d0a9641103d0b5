#pragma once
// What the hint search needs of the board, read once before a search: per cell whether it holds a
// block, how that block takes part in a chain, its subtype number, whether the cell's cover stops a
// chain entering it, and the cell's star neighbours that hold a block. The search then runs on
// cell numbers alone, so it reads no component while it walks and can be timed without a scene.
//
// Cells are numbered column by column from column 0, rows from the bottom, over the board's jagged
// slot array; at most 64 cells, so that a set of cells fits one 64-bit word.
#include <array>
#include <cstdint>
#include <vector>

namespace MF {

class Block;
class Grid;

class HintBoard {
 public:
  // How a block takes part in a hint chain.
  enum class Role : std::uint8_t {
    // Starts a chain of its colour and joins chains of that colour (simple blocks and magnets).
    Coloured,
    // Starts a chain without colour and joins any chain (rockets).
    Wild,
    // Never starts or joins; its subtype number may still give a colourless chain its colour.
    Other,
  };

  // One cell as the search sees it.
  struct Cell {
    // The slot exists and holds a block.
    bool HasBlock = false;
    // The slot is drawn on the board (only visible cells are anyone's neighbours).
    bool Visible = true;
    Role BlockRole = Role::Other;
    // The block's subtype number (a colour for simple blocks and magnets).
    int SubType = 0;
    // A chain or ice cover: the block may start a chain but no chain enters it.
    bool Covered = false;
    // The live block, when read from a board.
    MF::Block* Block = nullptr;
  };

  // The largest board the search takes.
  static constexpr int MaxCells = 64;
  // The most star neighbours a cell has.
  static constexpr int MaxNeighbours = 8;

  // A board of columns of the given heights, cells listed column by column from the bottom;
  // std::invalid_argument when the cell count does not match or exceeds MaxCells.
  HintBoard(std::vector<int> columnHeights, std::vector<Cell> cells);
  // Reads a live board (kinds through the block-data visitor, covers from the slots).
  static HintBoard FromGrid(const Grid& grid);

  int ColumnCount() const { return static_cast<int>(_columnHeights.size()); }
  int ColumnHeight(int column) const { return _columnHeights[column]; }
  // The number of the cell at (column, row); the caller keeps within the board.
  int CellAt(int column, int row) const { return _columnStart[column] + row; }
  int CellCount() const { return static_cast<int>(_cells.size()); }
  const Cell& At(int cell) const { return _cells[cell]; }
  // The visible star neighbours of a cell that hold a block, in the board's neighbour order: left
  // column (same row, below, above), right column (same, below, above), below, above.
  const std::uint8_t* Neighbours(int cell) const { return _neighbours[cell].data(); }
  int NeighbourCount(int cell) const { return _neighbourCount[cell]; }
  // The same neighbours as a set of cells.
  std::uint64_t NeighbourSet(int cell) const { return _neighbourSet[cell]; }
  // The same neighbours one by one as single-cell sets, empty past the last one.
  const std::array<std::uint64_t, MaxNeighbours>& NeighbourBits(int cell) const { return _neighbourBits[cell]; }
  // The cells a chain of this colour may enter: uncovered rockets, and uncovered simple blocks
  // and magnets of the colour.
  std::uint64_t Enterable(int colour) const {
    return colour >= 0 && colour < CachedColours ? _enterable[colour] : EnterableUncached(colour);
  }
  // The cells a chain of any colour may enter.
  std::uint64_t EnterableByAny() const { return _enterableByAny; }

 private:
  std::vector<int> _columnHeights;
  std::vector<int> _columnStart;
  std::vector<Cell> _cells;
  std::uint64_t EnterableUncached(int colour) const;

  std::vector<std::array<std::uint8_t, MaxNeighbours>> _neighbours;
  std::vector<std::uint8_t> _neighbourCount;
  std::vector<std::uint64_t> _neighbourSet;
  std::vector<std::array<std::uint64_t, MaxNeighbours>> _neighbourBits;
  // Enterable cells per colour for the colours in use, rockets included.
  static constexpr int CachedColours = 16;
  std::array<std::uint64_t, CachedColours> _enterable{};
  std::uint64_t _enterableWild = 0;
  std::uint64_t _enterableByAny = 0;
};

}  // namespace MF

#pragma once
// Descriptions of one board cell and of a whole board, filled by the level loaders and turned
// into live slots by the grid.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"

namespace MF {
class Slot;
}

namespace MF::Factory {

// The kind of a cell; a live slot's type is this value minus one, None makes no slot.
enum class SlotMakeType : int { None = 0, Regular = 1, HasItem = 2, Invisible = 3 };

// The kind's name, or nullptr for a number outside the list.
const char* NameOf(SlotMakeType v);

// One cell: its kind, its starting block and its obstacle stack (first = lowest).
struct SlotMakeParams {
  SlotMakeType Type = SlotMakeType::None;
  // The block placed in the cell at start (None or Empty: none).
  Factory::BlockMakeParams BlockMakeParams;
  // Obstacles stacked on the cell, last = top; may be absent.
  std::optional<std::vector<Kinds::Obstacle>> Obstacles;
  // Picture of a totem obstacle in the list.
  Kinds::Totem TotemType = Kinds::Totem::Fish1;
  // The walls of a branch obstacle in the list.
  Kinds::BranchWalls BranchType;

  // Diagnostic text: kind, block and one line per listed obstacle.
  std::string ToString() const;
};

// A whole board: Width columns of Height cells, column 0 at the left, row 0 at the bottom.
struct GridMakeParams {
  // One column of cell descriptions, index = row.
  struct SerializableSlotMakeParams {
    std::vector<Factory::SlotMakeParams> SlotMakeParams;
  };

  int Width = 0;
  int Height = 0;
  // One entry per column, index = column; empty when the description has none.
  std::vector<SerializableSlotMakeParams> SlotColumns;

  GridMakeParams() = default;
  // Width columns of Height default cells; std::invalid_argument when either is not positive.
  GridMakeParams(int width, int height);

  // The cell at (column, row); the caller keeps inside the board.
  SlotMakeParams& At(int column, int row) { return SlotColumns[column].SlotMakeParams[row]; }
  const SlotMakeParams& At(int column, int row) const { return SlotColumns[column].SlotMakeParams[row]; }

  // Rebuilds the description from a live board (column, then row); every slot must hold a block.
  void Save(const std::vector<std::vector<std::shared_ptr<Slot>>>& slots);
  // Does nothing.
  void Load() {}
  // Diagnostic text: width and height.
  std::string ToString() const;
};

}  // namespace MF::Factory

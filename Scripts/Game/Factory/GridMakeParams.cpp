/*
 * Creates blank board descriptions, rebuilds them from live boards and prints them as text.
 * Columns come first and rows second throughout, matching the layout of the live slots that are
 * read.
 */
#include "Scripts/Game/Factory/GridMakeParams.h"

#include <stdexcept>

#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"

namespace MF::Factory {

const char* NameOf(SlotMakeType v) {
  switch (v) {
    case SlotMakeType::None: return "None";
    case SlotMakeType::Regular: return "Regular";
    case SlotMakeType::HasItem: return "HasItem";
    case SlotMakeType::Invisible: return "Invisible";
  }
  return nullptr;
}

std::string SlotMakeParams::ToString() const {
  const char* type = NameOf(Type);
  std::string s = std::string("Type: ") + (type ? type : std::to_string(static_cast<int>(Type))) + "\n";
  s += "BlockMakeParams: " + BlockMakeParams.ToString() + "\n";
  // An absent obstacle list prints nothing, as an empty one does.
  if (Obstacles)
    for (Kinds::Obstacle o : *Obstacles) s += "Obstacle: " + Kinds::NameOrNumber(o) + "\n";
  return s;
}

GridMakeParams::GridMakeParams(int width, int height) {
  // Tested before the casts below, where a negative size would turn into a huge unsigned count.
  if (width <= 0 || height <= 0) throw std::invalid_argument("Invalid width or height");
  Width = width;
  Height = height;
  SlotColumns.assign(static_cast<size_t>(width), SerializableSlotMakeParams{});
  for (auto& column : SlotColumns) column.SlotMakeParams.assign(static_cast<size_t>(height), Factory::SlotMakeParams{});
}

void GridMakeParams::Save(const std::vector<std::vector<std::shared_ptr<Slot>>>& slots) {
  if (Width <= 0 || Height <= 0) {
    SlotColumns.clear();
    return;
  }
  Width = static_cast<int>(slots.size());
  if (Width == 0) {
    SlotColumns.clear();
    Height = 0;
    return;
  }
  // The first column sets the height for the whole description.
  Height = static_cast<int>(slots[0].size());
  if (Height == 0) {
    Width = 0;
    SlotColumns.clear();
    return;
  }
  SlotColumns.assign(static_cast<size_t>(Width), SerializableSlotMakeParams{});
  for (int c = 0; c < Width; ++c) {
    auto& column = SlotColumns[static_cast<size_t>(c)].SlotMakeParams;
    column.assign(static_cast<size_t>(Height), Factory::SlotMakeParams{});
    // Columns may differ in length: with a first column of 9 and another of 7, rows 7 and 8 of the
    // shorter one keep their default None cells, and rows beyond the ninth are dropped.
    for (int r = 0; r < Height && r < static_cast<int>(slots[static_cast<size_t>(c)].size()); ++r) {
      const auto& slot = slots[static_cast<size_t>(c)][static_cast<size_t>(r)];
      // A missing slot stays a None cell, which makes no slot when the board is built again.
      if (!slot) continue;
      const int type = static_cast<int>(slot->SlotType());
      if (type > static_cast<int>(Slot::Type::Invisible)) throw NotImplementedError();
      // A new visitor for each slot keeps one block's kind and subtype from carrying over to the
      // next cell.
      BlockDataTypeVisitor visitor;
      if (Block* block = slot->Block()) block->Accept(visitor);
      auto& cell = column[static_cast<size_t>(r)];
      // Live slot types start at 0 and None has no live counterpart, so the value moves up by one:
      // live type 0 is stored as Regular (1).
      cell.Type = static_cast<SlotMakeType>(type + 1);
      cell.BlockMakeParams = {visitor.BlockType(), visitor.SubType()};
    }
  }
}

std::string GridMakeParams::ToString() const {
  return "Width: " + std::to_string(Width) + "\n" + "Height: " + std::to_string(Height) + "\n";
}

}  // namespace MF::Factory

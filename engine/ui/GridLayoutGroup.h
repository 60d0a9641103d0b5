#pragma once
// Places children in a grid of equal cells, row by row from the upper-left corner.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  // How the number of columns is chosen.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  // Size of every cell (children are given this size).
  Vector2 cellSize = {100, 100};
  // Space between cells, across and down.
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  // Columns or rows for the fixed constraints (at least 1).
  int constraintCount = 2;

  // Columns used for count children in the current width.
  int ColumnCount(int count) const;
  Vector2 PreferredSize() const override;
  void SetLayout() override;
};

}  // namespace Engine

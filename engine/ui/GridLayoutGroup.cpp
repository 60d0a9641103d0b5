/*
 * Arranges children in rows of equal cells. PreferredSize and SetLayout both use ColumnCount, but
 * a Flexible grid is measured as nearly square and placed by its current width, so the two may
 * differ in shape.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

int GridLayoutGroup::ColumnCount(int count) const {
  const int k = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: return k;
    // Rounds up so that the children fit in k rows: 7 children in 3 rows give (7 + 2) / 3 = 3
    // columns.
    case Constraint::FixedRowCount: return std::max(1, (count + k - 1) / k);
    case Constraint::Flexible: break;
  }
  auto* self = RectTransform::Of(transform());
  const float inner = self ? self->rect().width - padding.horizontal() : 0;
  const float step = cellSize.x + spacing.x;
  // The last column needs no gap after it, so one spacing is added first: an inner width of 320
  // with cells of 100 and spacing 10 holds 330 / 110 = 3.
  return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step))) : 1;
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  if (n == 0) return {padding.horizontal(), padding.vertical()};
  int cols = ColumnCount(n);
  // Independent of the current width, so a fitter resizing this rect does not change the next
  // answer; 7 children give 3 columns.
  if (constraint == Constraint::Flexible) cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  cols = std::min(cols, n);
  const int rows = (n + cols - 1) / cols;
  return {padding.horizontal() + cols * cellSize.x + (cols - 1) * spacing.x,
          padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
  auto* self = RectTransform::Of(transform());
  if (!self) return;
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int cols = std::min(ColumnCount(n), n);
  const int rows = (n + cols - 1) / cols;
  const Rect r = self->rect();
  const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  // The alignment factors share out the free space, which is negative when the block is larger
  // than the rect.
  const float x0 = padding.left + (r.width - padding.horizontal() - blockW) * AlignX();
  const float y0 = padding.top + (r.height - padding.vertical() - blockH) * AlignYFromTop();
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    PlaceChild(children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x,
               cellSize.y);
  }
}

}  // namespace Engine

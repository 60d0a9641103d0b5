/*
 * Sizes a rect to the preferred size of the first live, enabled layout group on its object, and
 * does nothing without one.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetLayout() {
  auto* self = RectTransform::Of(transform());
  if (!self) return;
  LayoutGroup* group = nullptr;
  for (const auto& c : gameObject()->components())
    if ((c->typeMarks() & kLayoutGroupMark) && !c->IsDestroyed() && c->enabled()) {
      group = static_cast<LayoutGroup*>(c.get());
      break;
    }
  if (!group) return;
  // Measured once, before either axis is written, so setting the width cannot change the height
  // applied here.
  const Vector2 size = group->PreferredSize();
  if (horizontalFit != FitMode::Unconstrained) self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  if (verticalFit != FitMode::Unconstrained) self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

}  // namespace Engine

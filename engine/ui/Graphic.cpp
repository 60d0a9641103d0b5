/*
 * Finds a graphic's rect transform, and its canvas by climbing from its own object to the first
 * enabled one, passing disabled canvases.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (auto* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace Engine

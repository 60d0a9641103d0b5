/*
 * Walks from an element up through its parents and folds every enabled group into one state.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

CanvasGroup::State CanvasGroup::EffectiveState(const Transform* element) {
  State s;
  for (const Transform* t = element; t; t = t->parent()) {
    bool stop = false;
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      // The walk stops only after this object's remaining groups are counted; a disabled group
      // cannot stop it.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return s;
}

}  // namespace Engine

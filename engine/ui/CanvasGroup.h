#pragma once
// Fades and blocks a whole UI subtree at once. Nested groups combine: alphas multiply,
// interactable and blocksRaycasts hold only where every enclosing group allows them, up to the
// first group that ignores its parents. A disabled group has no effect.
#include "engine/core/Component.h"

namespace Engine {

class Transform;

class CanvasGroup : public Component {
 public:
  // Opacity multiplied into every element below, 0..1.
  float alpha = 1;
  // Whether the elements below accept input.
  bool interactable = true;
  // Whether the elements below catch pointer hits.
  bool blocksRaycasts = true;
  // Stops the groups above this one from having an effect below it.
  bool ignoreParentGroups = false;

  // What the groups around an element add up to.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined state of every group on this element and above it.
  static State EffectiveState(const Transform* element);
};

}  // namespace Engine

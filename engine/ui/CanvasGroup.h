#pragma once
// Fades and blocks a whole UI subtree at once. Data only for now.
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
 public:
  // Opacity multiplied into every element below, 0..1.
  float alpha = 1;
  // Whether the elements below accept input.
  bool interactable = true;
  // Whether the elements below catch pointer hits.
  bool blocksRaycasts = true;
};

}  // namespace Engine

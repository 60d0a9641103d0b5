#pragma once
// Resizes its rect transform to what the layout group on the same object needs, along the axes
// asked for (around its pivot). Min and preferred sizes are the same here: children are measured
// by their current sizes.
#include "engine/core/Component.h"
#include "engine/ui/UITypeMarks.h"

namespace Engine {

class ContentSizeFitter : public Component {
 public:
  // What an axis is sized to.
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  ContentSizeFitter() { AddTypeMark(kContentSizeFitterMark); }

  // Resizes now (the UI refresh calls it).
  void SetLayout();
};

}  // namespace Engine

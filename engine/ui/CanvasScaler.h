#pragma once
// Sets its canvas's scale factor from the screen size, so that a layout made for one reference
// resolution fits other screens. With ScaleWithScreenSize the factor blends the width and height
// ratios geometrically: match 0 follows the width, 1 the height, 0.5 both equally; or, with
// Expand, takes the smaller ratio, so the whole reference frame is always on screen and the
// window's extra length in one direction is added to the layout instead.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class CanvasScaler : public Component {
 public:
  // How the scale factor is chosen.
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  // The factor used with ConstantPixelSize.
  float scaleFactor = 1;
  // The screen size the layout was made for (ScaleWithScreenSize).
  Vector2 referenceResolution = {1080, 1920};
  // How the width and height ratios combine (ScaleWithScreenSize).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height (MatchWidthOrHeight).
  float matchWidthOrHeight = 0;

  // The factor for a screen of this size.
  float ScaleFor(Vector2 screen) const;
  // Writes the factor into the canvas on this object (the UI refresh calls it).
  void Apply();
};

}  // namespace Engine

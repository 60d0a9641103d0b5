/*
 * Computes a root canvas's scaleFactor from its screen size; Canvas::UpdatePlacement reads that
 * value, so Apply has to run first for a new scale to count in that placement.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  // Blending logarithms balances the two ratios: 4 and 1 at match 0.5 give 2, where a plain
  // average gives 2.5.
  return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Apply() {
  if (!isActiveAndEnabled()) return;
  if (Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas()) c->scaleFactor = ScaleFor(c->screenSize());
}

}  // namespace Engine

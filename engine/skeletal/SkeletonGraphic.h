#pragma once
// A skeleton drawn inside a UI canvas, in its place among the canvas's graphics: it shows the one
// picture its skin gives for the current animation frame over its rectangle.
#include "engine/render/SpriteLibrary.h"
#include "engine/skeletal/SkeletonComponent.h"
#include "engine/ui/CanvasDrawable.h"

namespace Engine {

class SkeletonGraphic : public SkeletonComponent, public ICanvasDrawable {
 public:
  std::shared_ptr<const Sprite> CanvasPicture() const override {
    return DrawnSpriteName().empty() ? nullptr : SpriteLibrary::Get(DrawnSpriteName());
  }
  Color CanvasTint() const override { return DrawnColor(); }
};

}  // namespace Engine

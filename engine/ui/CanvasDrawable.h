#pragma once
// Marks a component that is neither an image nor a text label (a UI skeleton) as drawn by its
// canvas, in its place among the canvas's graphics. When it offers a picture, the UI draw list
// shows that picture over the element's rectangle like a plain image; otherwise it gives a Custom
// item with the rectangle, the canvas groups' alpha and the clip, and the backend draws it.
// Such components do not catch pointer hits.
#include <memory>

#include "engine/math/Vector.h"

namespace Engine {

class Sprite;

class ICanvasDrawable {
 public:
  virtual ~ICanvasDrawable() = default;
  // The picture to show over the element's rectangle this frame, or nullptr.
  virtual std::shared_ptr<const Sprite> CanvasPicture() const { return nullptr; }
  // The tint of that picture.
  virtual Color CanvasTint() const { return Color::white(); }
};

}  // namespace Engine

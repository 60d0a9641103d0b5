#pragma once
// Marks a component that is neither an image nor a text label (a UI skeleton) as drawn by its
// canvas, in its place among the canvas's graphics: the UI draw list gives it a Custom item with
// its rectangle, the alpha of its canvas groups and its clip, and the backend draws the component
// itself. Such components do not catch pointer hits.
namespace Engine {

class ICanvasDrawable {
 public:
  virtual ~ICanvasDrawable() = default;
};

}  // namespace Engine

#pragma once
// Layout groups place the active children of their object (in sibling order) inside its
// rectangle, less padding, with spacing between them; the UI refresh runs them every frame while
// they are enabled. A placed child is anchored at its parent's upper-left corner. Children's
// sizes are their current rect sizes unless the group controls them: a controlled axis with
// force-expand gives the children equal shares of the room (the main axis) or the whole room
// (the cross axis); force-expand without control widens the children's slots instead.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypeMarks.h"

namespace Engine {

class RectTransform;
class Transform;

// Padding inside a rectangle, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() { AddTypeMark(kLayoutGroupMark); }
  RectOffset padding;
  // Where the children sit when they do not fill the room.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size that holds every child with padding and spacing.
  virtual Vector2 PreferredSize() const = 0;
  // Places the children now.
  virtual void SetLayout() = 0;

  // Runs every content-size fitter below root (innermost first), then every layout group
  // (outermost first).
  static void RunLayout(Transform* root);

 protected:
  // The active children that take part, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child's upper-left corner at (x, y) from the parent's upper-left corner, with a size.
  static void PlaceChild(RectTransform* child, float x, float y, float width, float height);
  // Alignment as fractions: 0 left / top, 0.5 centre, 1 right / bottom.
  float AlignX() const;
  float AlignYFromTop() const;
};

// The shared part of the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  // Space between neighbouring children.
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  Vector2 PreferredSize() const override;
  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  bool _vertical;
};

// Places children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Places children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine

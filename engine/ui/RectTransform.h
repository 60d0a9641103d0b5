#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// Its size is the distance between its anchors in the parent's rectangle plus sizeDelta; its
// pivot sits at anchoredPosition from the anchor reference point (the point between the two
// anchors, interpolated by the pivot). The inherited localPosition is the same placement seen
// from the parent's pivot, so world positions, TransformPoint and transform tweens work on UI
// elements as on any object.
//
// anchoredPosition and localPosition are both plain fields that callers (and tweens) write. They
// are reconciled by SyncPosition, which the UI runs for every element under a canvas several
// times a frame (before pointer events, after Update, after tweens, after LateUpdate and before
// drawing): whichever of the two changed since the last reconciliation wins; when both changed,
// the change of anchoredPosition is applied on top of the new localPosition (both are taken as
// moves); when only the parent's rectangle or the anchors changed, anchoredPosition is kept.
// SetAnchoredPosition and SetLocalPosition update both at once for callers that read the other
// right away.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/ui/UITypeMarks.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  // The two axes of a rectangle.
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // Position of the pivot relative to the anchors.
  Vector2 anchoredPosition;
  // Size added to the distance between the anchors.
  Vector2 sizeDelta = {100, 100};
  // Lower-left anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMin = {0.5f, 0.5f};
  // Upper-right anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMax = {0.5f, 0.5f};
  // The point the rectangle is placed and rotated about, as a fraction of its size.
  Vector2 pivot = {0.5f, 0.5f};

  RectTransform() { AddTypeMark(kRectTransformMark); }
  // The transform as a rect transform, or nullptr (the answer of a dynamic_cast, without its cost).
  static RectTransform* Of(Transform* t) {
    return t && (t->typeMarks() & kRectTransformMark) ? static_cast<RectTransform*>(t) : nullptr;
  }

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // The rectangle this one would have inside a parent rectangle; rect() is RectIn(ParentRect()).
  Rect RectIn(const Rect& parentRect) const;
  // The parent's rectangle in the parent's local space (empty at the origin without a UI parent).
  Rect ParentRect() const;
  // The parent rect transform, or nullptr.
  RectTransform* parentRect() const;
  // The point anchoredPosition is measured from, in the parent's local space.
  Vector2 AnchorReference() const;
  // AnchorReference for a known parent rectangle (a tree walk passes it down instead of asking again).
  Vector2 AnchorReferenceIn(const Rect& parentRect) const;

  // Lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const;
  // Upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const;
  // Moves the lower-left corner (the upper-right one stays).
  void SetOffsetMin(Vector2 value);
  // Moves the upper-right corner (the lower-left one stays).
  void SetOffsetMax(Vector2 value);
  // Gives the rectangle a size along one axis with the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Sets anchoredPosition and the matching localPosition at once.
  void SetAnchoredPosition(Vector2 value);
  // Sets localPosition and the matching anchoredPosition at once.
  void SetLocalPosition(Vector3 value);
  // Reconciles anchoredPosition and localPosition (see the top of this file).
  void SyncPosition();
  // SyncPosition for a known parent rectangle: the same result, without recomputing it.
  void SyncPositionIn(const Rect& parentRect);

  // World positions of the corners: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Local positions of the corners, in the same order.
  std::array<Vector2, 4> GetLocalCorners() const;
  // True when a world point (projected on the rectangle's plane) lies inside the rectangle.
  bool ContainsWorldPoint(const Vector3& world) const;

 private:
  bool _everSynced = false;
  Vector2 _syncedLocal;
  Vector2 _syncedAnchored;
};

}  // namespace Engine

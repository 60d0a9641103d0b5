/*
 * Computes a UI rectangle from its parent's rectangle, the anchors, sizeDelta and the pivot, and
 * keeps anchoredPosition and localPosition in step. Rectangles are not cached: rect() climbs the
 * parents on each call, and the variants that take a parent rectangle spare a tree walk that
 * climb. The two positions differ by the anchor reference point, and the values from the last
 * reconciliation are remembered to tell which one a caller has written since.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace Engine {

RectTransform* RectTransform::parentRect() const { return Of(parent()); }

Rect RectTransform::ParentRect() const {
  if (RectTransform* p = parentRect()) return p->rect();
  return {};
}

// The climb ends at the first parent that is not a RectTransform. ParentRect is then empty, so the
// anchors add nothing and the size is plain sizeDelta.
Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& pr) const {
  const float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentRect()); }

Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
  const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
  // The size shrinks by the move d and the pivot follows by its share. With pivot.x 0.5 and d.x
  // 10, the width drops by 10 and the pivot moves by 5, so the right edge stays where it was.
  const Vector2 d = value - offsetMin();
  sizeDelta -= d;
  SetAnchoredPosition(anchoredPosition + Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 d = value - offsetMax();
  sizeDelta += d;
  SetAnchoredPosition(anchoredPosition + Vector2{d.x * pivot.x, d.y * pivot.y});
}

// Changes sizeDelta and leaves the position alone, so the rectangle grows or shrinks about its
// pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = ParentRect();
  if (axis == Axis::Horizontal) sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  SyncPosition();  // a pending move of localPosition is taken in first
  anchoredPosition = value;
  const Vector2 local = AnchorReference() + value;
  localPosition.x = local.x;
  localPosition.y = local.y;
  // Remembering the pair marks this write as reconciled, so the next SyncPosition does not take it
  // for a new move of localPosition.
  _syncedLocal = local;
  _syncedAnchored = value;
  _everSynced = true;
}

void RectTransform::SetLocalPosition(Vector3 value) {
  SyncPosition();
  localPosition = value;
  anchoredPosition = Vector2{value.x, value.y} - AnchorReference();
  _syncedLocal = {value.x, value.y};
  _syncedAnchored = anchoredPosition;
  _everSynced = true;
}

void RectTransform::SyncPosition() { SyncPositionIn(ParentRect()); }

void RectTransform::SyncPositionIn(const Rect& parentRect) {
  const Vector2 ref = AnchorReferenceIn(parentRect);
  Vector2 local{localPosition.x, localPosition.y};
  // Before the first reconciliation both fields count as written from zero.
  const Vector2 lastLocal = _everSynced ? _syncedLocal : Vector2{};
  const Vector2 lastAnchored = _everSynced ? _syncedAnchored : Vector2{};
  // With the reference at 10, a last local of 10 and a last anchored of 0, writing local 15 and
  // anchored 2 gives local 15 + 2 = 17 and anchored 17 - 10 = 7.
  if (local != lastLocal) {
    local += anchoredPosition - lastAnchored;
    anchoredPosition = local - ref;
  } else {
    // Also the path for a changed parent rectangle or anchor: ref has moved, and localPosition
    // follows it.
    local = ref + anchoredPosition;
  }
  localPosition.x = local.x;
  localPosition.y = local.y;
  _syncedLocal = local;
  _syncedAnchored = anchoredPosition;
  _everSynced = true;
}

std::array<Vector2, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
          Vector2{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const auto local = GetLocalCorners();
  std::array<Vector3, 4> out;
  for (size_t i = 0; i < 4; ++i) out[i] = TransformPoint(Vector3(local[i]));
  return out;
}

bool RectTransform::ContainsWorldPoint(const Vector3& world) const {
  // Testing in local space lets one upright rectangle check serve rotated and scaled elements too.
  const Vector3 local = InverseTransformPoint(world);
  return rect().Contains({local.x, local.y});
}

}  // namespace Engine

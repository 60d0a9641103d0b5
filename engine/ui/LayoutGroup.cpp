/*
 * Runs layout in two walks over the active part of a tree: content-size fitters from the leaves
 * up, then groups from the root down. A group reads its own rectangle, works out a size and a slot
 * for its children along the main axis, and hands the results to PlaceChild, which writes them to
 * the child's RectTransform. Rows and columns share one algorithm that swaps the axes on
 * _vertical. Child sizes are read from the current rectangles, so the result depends on what the
 * fitters and the outer groups wrote before.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Runs SetLayout on every live, enabled component of type T (the one that sets mark) of an object.
// Layout never adds or removes components, so the list is walked in place rather than copied.
template <class T>
void SetLayouts(const GameObject* go, uint8_t mark) {
  for (const auto& c : go->components())
    if ((c->typeMarks() & mark) && !c->IsDestroyed() && c->enabled()) static_cast<T*>(c.get())->SetLayout();
}

// Children go first, so that a fitter which measures what is below it meets sizes that are already
// settled. An inactive object ends the walk for its whole branch.
void Fitters(Transform* t) {
  if (!t->gameObject()->activeSelf()) return;
  for (Transform* c : t->children()) Fitters(c);
  SetLayouts<ContentSizeFitter>(t->gameObject(), kContentSizeFitterMark);
}

// Parents go first because PlaceChild may resize a child that is itself a group, and that group's
// SetLayout then reads its new rectangle.
void Groups(Transform* t) {
  if (!t->gameObject()->activeSelf()) return;
  SetLayouts<LayoutGroup>(t->gameObject(), kLayoutGroupMark);
  for (Transform* c : t->children()) Groups(c);
}

}  // namespace

void LayoutGroup::RunLayout(Transform* root) {
  Fitters(root);
  Groups(root);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform()->children())
    if (auto* rt = RectTransform::Of(c); rt && c->gameObject()->activeSelf()) out.push_back(rt);
  return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) {
  // With both anchors on one point the distance between them is zero, so sizeDelta is the whole
  // size. The anchors must be set before SetAnchoredPosition, which derives localPosition from
  // them.
  child->anchorMin = child->anchorMax = {0, 1};
  child->sizeDelta = {width, height};
  // Offsets count down from the top while y grows upwards, hence the minus sign. At y 20, a height
  // of 40 with pivot.y 0.5 puts the pivot at -(20 + 20) = -40.
  child->SetAnchoredPosition({x + width * child->pivot.x, -(y + height * (1 - child->pivot.y))});
}

// Relies on anchors numbered row by row, three to a row: value 5 gives 5 % 3 = 2, so 1.0 here, and
// 5 / 3 = 1, so 0.5 in AlignYFromTop.
float LayoutGroup::AlignX() const { return 0.5f * static_cast<float>(static_cast<int>(childAlignment) % 3); }

float LayoutGroup::AlignYFromTop() const { return 0.5f * static_cast<float>(static_cast<int>(childAlignment) / 3); }

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  const auto children = LayoutChildren();
  float along = 0, across = 0;
  for (auto* c : children) {
    const Rect r = c->rect();
    along += _vertical ? r.height : r.width;
    across = std::max(across, _vertical ? r.width : r.height);
  }
  // The check for an empty list is needed because size() - 1 is unsigned and would wrap around to
  // a huge number.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  return _vertical ? Vector2{across + padding.horizontal(), along + padding.vertical()}
                   : Vector2{along + padding.horizontal(), across + padding.vertical()};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto* self = RectTransform::Of(transform());
  if (!self) return;
  const auto children = LayoutChildren();
  if (children.empty()) return;
  const Rect r = self->rect();
  const float innerAlong = _vertical ? r.height - padding.vertical() : r.width - padding.horizontal();
  const float innerAcross = _vertical ? r.width - padding.horizontal() : r.height - padding.vertical();
  const bool controlAlong = _vertical ? childControlHeight : childControlWidth;
  const bool controlAcross = _vertical ? childControlWidth : childControlHeight;
  const bool expandAlong = _vertical ? childForceExpandHeight : childForceExpandWidth;
  const bool expandAcross = _vertical ? childForceExpandWidth : childForceExpandHeight;
  const float n = static_cast<float>(children.size());
  const float gaps = spacing * (n - 1);

  std::vector<float> size(children.size()), slot(children.size());
  float used = gaps;
  for (size_t i = 0; i < children.size(); ++i) {
    const Rect cr = children[i]->rect();
    size[i] = _vertical ? cr.height : cr.width;
    // Equal shares of the room left after the gaps: 320 units, three children and spacing 10 give
    // (320 - 20) / 3 = 100. Gaps wider than the room give size 0, not a negative one.
    if (controlAlong && expandAlong) size[i] = std::max(0.0f, (innerAlong - gaps) / n);
    used += size[i];
  }
  // Two children of 100 in a room of 300 without spacing leave 50 spare for each, so their slots
  // are 150 wide while their sizes stay 100. Overflowing children get no spare.
  const float spare = expandAlong && !controlAlong ? std::max(0.0f, innerAlong - used) / n : 0.0f;
  for (size_t i = 0; i < children.size(); ++i) slot[i] = size[i] + spare;
  // The slots now fill the room, so the starting shift below becomes zero and alignment acts
  // inside the slots instead.
  if (spare > 0) used = innerAlong;

  const float alignAlong = _vertical ? AlignYFromTop() : AlignX();
  const float alignAcross = _vertical ? AlignX() : AlignYFromTop();
  // When the children overflow, innerAlong - used is negative: centred children then stick out at
  // both ends, right- or bottom-aligned ones at the start.
  float pos = (_vertical ? padding.top : padding.left) + (innerAlong - used) * alignAlong;
  for (size_t i = 0; i < children.size(); ++i) {
    // Read before PlaceChild collapses the anchors, so a stretched child keeps the size it had
    // resolved to.
    const Rect cr = children[i]->rect();
    float across = _vertical ? cr.width : cr.height;
    if (controlAcross && expandAcross) across = innerAcross;
    const float crossPos = (_vertical ? padding.left : padding.top) + (innerAcross - across) * alignAcross;
    const float inSlot = pos + (slot[i] - size[i]) * alignAlong;
    if (_vertical) PlaceChild(children[i], crossPos, inSlot, across, size[i]);
    else PlaceChild(children[i], inSlot, crossPos, size[i], across);
    pos += slot[i] + spacing;
  }
}

}  // namespace Engine

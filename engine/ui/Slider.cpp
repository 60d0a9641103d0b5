/*
 * Turns presses and drags into a value and shows that value through the anchors of the fill and
 * the handle. SetFromPointer converts a screen position to a fraction of the track, which passes
 * through SetNormalizedValue to Set; there it is stored clamped, the visuals move and then the
 * listeners are told. value() clamps the stored number again, so a range changed later takes
 * effect without a new Set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Clamp(float v) const {
  // NaN fails both comparisons of std::clamp and would come out unchanged, so it becomes minValue
  // first.
  if (std::isnan(v)) v = minValue;
  // std::clamp needs low <= high, so a range given backwards is put in order.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float before = value();
  _value = Clamp(v);
  UpdateVisuals();
  if (notify && _value != before) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  auto set = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    // With t = 0.25 a reversed fill spans 0.75 to 1 of its parent, a forward one 0 to 0.25.
    if (reversed) set(fill->anchorMin, 1 - t);
    else set(fill->anchorMax, t);
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    const float at = reversed ? 1 - t : t;
    set(handle->anchorMin, at);
    set(handle->anchorMax, at);
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  // Measured across the handle's area when there is a handle, else across the slider.
  RectTransform* area = RectTransform::Of(transform());
  if (RectTransform* h = handleRect.get(); h && h->parentRect()) area = h->parentRect();
  else if (RectTransform* f = fillRect.get(); f && f->parentRect()) area = f->parentRect();
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!area || !canvas) return;
  const Vector3 local = area->InverseTransformPoint(canvas->ScreenToWorldPoint(eventData.position));
  const Rect r = area->rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float t =
      vertical ? Mathf::InverseLerp(r.yMin(), r.yMax(), local.y) : Mathf::InverseLerp(r.xMin(), r.xMax(), local.x);
  // UpdateVisuals flips back: a press a quarter along a RightToLeft track gives 0.75 and puts the
  // handle at 0.25.
  if (reversed) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace Engine

#pragma once
// A slider: a value between minValue and maxValue set by pressing or dragging along it. Its fill
// rect stretches from the start to the value and its handle sits at the value.
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  // The direction the value grows in.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  // Values are rounded to whole numbers.
  bool wholeNumbers = false;
  // Called with the new value whenever it changes.
  UIEvent<float> onValueChanged;
  // The stretched fill and the moving handle (both optional).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  // The value, clamped to the range (and rounded with wholeNumbers).
  float value() const { return Clamp(_value); }
  // Sets the value and tells the listeners when it changed.
  void SetValue(float v) { Set(v, true); }
  // Sets the value without telling anyone.
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  // Moves the fill and handle to the value (done every LateUpdate).
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void LateUpdate() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& eventData);
  float _value = 0;
};

}  // namespace Engine

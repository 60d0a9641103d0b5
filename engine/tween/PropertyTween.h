#pragma once
// A tween that writes one value of type T (float, Vector2, Vector3, Color) through a getter and a
// setter. Subclasses give the offset from the start value at each moment; this class writes it
// either absolutely (start + offset) or, when additive, as the change since its last write, so
// that several additive tweens on one value add up instead of overwriting each other.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

template <class T>
class PropertyTween : public Tween {
 public:
  // Reads the value from the target (nullptr for a tween without one).
  using Getter = std::function<T(Object*)>;
  // Writes the value to the target.
  using Setter = std::function<void(Object*, const T&)>;

  PropertyTween(Getter getter, Setter setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}

  // Starts from this value instead of reading it when the tween starts.
  void SetFrom(const T& from) {
    _start = from;
    _hasFrom = true;
  }

 protected:
  static T Zero() { return T{} * 0.0f; }

  void Startup() override {
    if (!_hasFrom && _getter) _start = _getter(TargetObject());
    _lastOffset = Zero();
  }

  // Writes start + offset (or adds the change of offset, when additive).
  void Write(const T& offset) {
    if (!_setter) return;
    Object* obj = TargetObject();
    if (_additive) {
      T current = _getter ? _getter(obj) : _start + _lastOffset;
      _setter(obj, current + (offset - _lastOffset));
    } else {
      _setter(obj, _start + offset);
    }
    _lastOffset = offset;
  }

  Getter _getter;
  Setter _setter;
  T _start = Zero();
  T _lastOffset = Zero();
  bool _hasFrom = false;
};

// Eases a value from its start to an end value (or by an amount, when relative).
template <class T>
class ValueTween : public PropertyTween<T> {
 public:
  // The change from one value to another (plain subtraction unless told otherwise).
  using Difference = T (*)(const T& from, const T& to);

  ValueTween(typename PropertyTween<T>::Getter getter, typename PropertyTween<T>::Setter setter, const T& end,
             Difference difference = nullptr)
      : PropertyTween<T>(std::move(getter), std::move(setter)), _end(end), _difference(difference) {}

 protected:
  void Startup() override {
    PropertyTween<T>::Startup();
    if (this->_relative) _change = _end;
    else _change = _difference ? _difference(this->_start, _end) : _end - this->_start;
  }

  void Render(int loop, double t) override {
    T offset = _change * this->EasedProgress(t);
    if (this->_loopType == LoopType::Incremental) offset = offset + _change * static_cast<float>(loop);
    this->Write(offset);
  }

 private:
  T _end;
  T _change = PropertyTween<T>::Zero();
  Difference _difference;
};

}  // namespace Engine

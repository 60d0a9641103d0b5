/*
 * Turns tween requests into a getter, a setter and an end value, wraps these in a tween and
 * registers it with the current world's manager. The functions in Tweens choose the accessors for
 * one target type and pass them to TweenFactory, whose private Add fills in duration and target
 * before the manager receives the tween. Accessors get the target as an Object* and cast it back,
 * so the tween classes need not know the component type. Kill and IsTweening go the other way and
 * look tweens up by the target's instance ID.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/VibrateTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

// Builds tweens and hands them to the manager (a friend of Tween, for the settings).
class TweenFactory {
 public:
  // The target comes back to get and set as their Object* argument on each call. A difference
  // function computes the change from start to end in place of the default; only the Shortest
  // rotations pass one.
  template <class T>
  static TweenHandle Property(Object* target, typename PropertyTween<T>::Getter get,
                              typename PropertyTween<T>::Setter set, const T& to, float duration,
                              typename ValueTween<T>::Difference difference = nullptr) {
    return Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, difference), target, duration);
  }

  // Adapts callbacks that know no object by ignoring the Object* argument. The target is null, so
  // Add leaves the tween's target fields untouched.
  template <class T>
  static TweenHandle Free(std::function<T()> getter, std::function<void(T)> setter, const T& to, float duration) {
    // Without a setter there is nowhere to write, so no tween is made and the handle is empty.
    if (!setter) return {};
    typename PropertyTween<T>::Getter get;
    // An empty getter must stay an empty accessor. Wrapped regardless, it would look usable and
    // throw std::bad_function_call when called.
    if (getter) get = [g = std::move(getter)](Object*) { return g(); };
    return Property<T>(
        nullptr, std::move(get), [s = std::move(setter)](Object*, const T& v) { s(v); }, to, duration);
  }

  // The Settings type selects the VibrateTween constructor, for a shake or for a punch. The null
  // check here covers the callers, which pass their target straight through; otherwise Add would
  // register a tween whose accessors dereference null.
  template <class Settings>
  static TweenHandle Vibrate(Transform* target, PropertyTween<Vector3>::Getter get, PropertyTween<Vector3>::Setter set,
                             const Settings& settings, float duration) {
    if (!target) return {};
    return Add(std::make_shared<VibrateTween>(std::move(get), std::move(set), settings), target, duration);
  }

  // There is no getter to read a start value from, so the start has to be given through SetFrom.
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto tween = std::make_shared<ValueTween<float>>(
        nullptr,
        [cb = std::move(onUpdate)](Object*, const float& v) {
          // An empty callback is allowed: the tween still runs for its duration and just reports
          // nothing.
          if (cb) cb(v);
        },
        to);
    tween->SetFrom(from);
    return Add(tween, nullptr, duration);
  }

  // Goes to the manager directly instead of through Add, because a new sequence is given neither a
  // duration nor a target here.
  static SequenceHandle Sequence() {
    auto seq = std::make_shared<SequenceTween>();
    TweenManager::Current().Add(seq);
    return SequenceHandle(seq);
  }

 private:
  // The fields are filled in before the manager gets the tween, so it is never registered half set
  // up. The manager and the returned handle receive the same tween.
  static TweenHandle Add(std::shared_ptr<Tween> tween, Object* target, float duration) {
    // Negative durations become 0, and so does NaN, because NaN > 0 is false.
    tween->_duration = duration > 0 ? duration : 0;
    if (target) {
      tween->_target = Ref<Object>(target);
      // The flag tells a tween whose target was destroyed from one that never had a target, which
      // an empty reference alone could not.
      tween->_hasTarget = true;
      tween->_targetId = target->GetInstanceID();
    }
    TweenManager::Current().Add(tween);
    return TweenHandle(tween);
  }
};

namespace {

// An unchecked downcast, correct only while the object really is a C. Each function below keeps to
// this by pairing its accessors with a target of the same type.
template <class C>
C* As(Object* o) {
  return static_cast<C*>(o);
}

// Returns a signed change in degrees for each axis, not an end angle: from (10, 0, 90) to (350,
// 90, 90) gives (-20, 90, 0).
Vector3 ShortestTurn(const Vector3& from, const Vector3& to) {
  return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y), Mathf::DeltaAngle(from.z, to.z)};
}

// Writes only the alpha channel, so red, green and blue keep whatever value they have at each
// write. C needs a color member with an a field.
template <class C>
TweenHandle FadeColor(C* target, float alpha, float duration) {
  if (!target) return {};
  return TweenFactory::Property<float>(
      target, [](Object* o) { return As<C>(o)->color.a; }, [](Object* o, const float& a) { As<C>(o)->color.a = a; },
      alpha, duration);
}

// Writes the whole colour, alpha included. Run together with a fade on the same object, both write
// alpha and the later write in an update wins.
template <class C>
TweenHandle TintColor(C* target, Color to, float duration) {
  if (!target) return {};
  return TweenFactory::Property<Color>(
      target, [](Object* o) { return As<C>(o)->color; }, [](Object* o, const Color& c) { As<C>(o)->color = c; }, to,
      duration);
}

// The local accessors are functions of their own because plain tweens, shakes and punches share
// them. They capture nothing and work on the object handed to them at each call.
PropertyTween<Vector3>::Getter LocalPositionGetter() {
  return [](Object* o) { return As<Transform>(o)->localPosition; };
}
PropertyTween<Vector3>::Setter LocalPositionSetter() {
  return [](Object* o, const Vector3& v) { As<Transform>(o)->localPosition = v; };
}
PropertyTween<Vector3>::Getter LocalScaleGetter() {
  return [](Object* o) { return As<Transform>(o)->localScale; };
}
PropertyTween<Vector3>::Setter LocalScaleSetter() {
  return [](Object* o, const Vector3& v) { As<Transform>(o)->localScale = v; };
}
PropertyTween<Vector3>::Getter LocalAnglesGetter() {
  return [](Object* o) { return As<Transform>(o)->localEulerAngles; };
}
PropertyTween<Vector3>::Setter LocalAnglesSetter() {
  return [](Object* o, const Vector3& v) { As<Transform>(o)->localEulerAngles = v; };
}

// Gives the settings a named type, from which Vibrate can deduce its template argument; a bare
// brace list could not be deduced. The values are positional and must follow the field order of
// ShakeSettings.
VibrateTween::ShakeSettings Shake(Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return {strength, vibrato, randomness, fadeOut};
}

}  // namespace

namespace Tweens {

// The end point is in world space. Under an unrotated, unscaled parent at (10, 0, 0), Move to (11,
// 0, 0) and LocalMove to (1, 0, 0) end at the same place.
TweenHandle Move(Transform* target, Vector3 to, float duration) {
  if (!target) return {};
  return TweenFactory::Property<Vector3>(
      target, [](Object* o) { return As<Transform>(o)->position(); },
      [](Object* o, const Vector3& p) { As<Transform>(o)->SetPosition(p); }, to, duration);
}

TweenHandle LocalMove(Transform* target, Vector3 to, float duration) {
  if (!target) return {};
  return TweenFactory::Property<Vector3>(target, LocalPositionGetter(), LocalPositionSetter(), to, duration);
}

// Passes the offset as the end value and then marks the tween relative, which is in time because
// the tween starts on a later update. From x = 3, an offset of 2 ends at 5.
TweenHandle MoveBy(Transform* target, Vector3 by, float duration) {
  return Move(target, by, duration).SetRelative(true);
}

TweenHandle Scale(Transform* target, Vector3 to, float duration) {
  if (!target) return {};
  return TweenFactory::Property<Vector3>(target, LocalScaleGetter(), LocalScaleSetter(), to, duration);
}

TweenHandle Scale(Transform* target, float to, float duration) { return Scale(target, Vector3(to, to, to), duration); }

// The mode only decides whether ShortestTurn is passed. From 350 to 10, Shortest turns +20 while
// Beyond360 turns -340.
TweenHandle Rotate(Transform* target, Vector3 euler, float duration, RotateMode mode) {
  if (!target) return {};
  return TweenFactory::Property<Vector3>(
      target, [](Object* o) { return As<Transform>(o)->eulerAngles(); },
      [](Object* o, const Vector3& e) { As<Transform>(o)->SetEulerAngles(e); }, euler, duration,
      mode == RotateMode::Shortest ? &ShortestTurn : nullptr);
}

TweenHandle LocalRotate(Transform* target, Vector3 euler, float duration, RotateMode mode) {
  if (!target) return {};
  return TweenFactory::Property<Vector3>(target, LocalAnglesGetter(), LocalAnglesSetter(), euler, duration,
                                         mode == RotateMode::Shortest ? &ShortestTurn : nullptr);
}

// These three types have a color field, as FadeColor requires; CanvasGroup has a plain alpha and
// needs its own accessors.
TweenHandle Fade(SpriteRenderer* target, float alpha, float duration) { return FadeColor(target, alpha, duration); }
TweenHandle Fade(Image* target, float alpha, float duration) { return FadeColor(target, alpha, duration); }
TweenHandle Fade(Text* target, float alpha, float duration) { return FadeColor(target, alpha, duration); }

// The value is written unclamped, but EffectiveState clamps it when combining groups, so an ease
// that overshoots to 1.1 reaches the elements as 1.
TweenHandle Fade(CanvasGroup* target, float alpha, float duration) {
  if (!target) return {};
  return TweenFactory::Property<float>(
      target, [](Object* o) { return As<CanvasGroup>(o)->alpha; },
      [](Object* o, const float& a) { As<CanvasGroup>(o)->alpha = a; }, alpha, duration);
}

// The type is written Engine::Color because inside Tweens the plain name Color means these
// functions.
TweenHandle Color(SpriteRenderer* target, Engine::Color to, float duration) { return TintColor(target, to, duration); }
TweenHandle Color(Image* target, Engine::Color to, float duration) { return TintColor(target, to, duration); }
TweenHandle Color(Text* target, Engine::Color to, float duration) { return TintColor(target, to, duration); }

TweenHandle Fill(Image* target, float amount, float duration) {
  if (!target) return {};
  return TweenFactory::Property<float>(
      target, [](Object* o) { return As<Image>(o)->fillAmount; },
      [](Object* o, const float& f) { As<Image>(o)->fillAmount = f; }, amount, duration);
}

TweenHandle AnchorPos(RectTransform* target, Vector2 to, float duration) {
  if (!target) return {};
  return TweenFactory::Property<Vector2>(
      target, [](Object* o) { return As<RectTransform>(o)->anchoredPosition; },
      [](Object* o, const Vector2& p) { As<RectTransform>(o)->anchoredPosition = p; }, to, duration);
}

// The To overloads differ only in value type and leave the handling of empty callbacks to Free.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  return TweenFactory::Free<float>(std::move(getter), std::move(setter), to, duration);
}
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration) {
  return TweenFactory::Free<Vector2>(std::move(getter), std::move(setter), to, duration);
}
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
  return TweenFactory::Free<Vector3>(std::move(getter), std::move(setter), to, duration);
}
TweenHandle To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter, Engine::Color to,
               float duration) {
  return TweenFactory::Free<Engine::Color>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  return TweenFactory::Value(from, to, duration, std::move(onUpdate));
}

// The offsets apply to the local position, so a parent that moves meanwhile carries the shake
// along with it.
TweenHandle ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
  return TweenFactory::Vibrate(target, LocalPositionGetter(), LocalPositionSetter(),
                               Shake(strength, vibrato, randomness, fadeOut), duration);
}
// A strength of 5 becomes (5, 5, 0); the zero keeps the depth unchanged.
TweenHandle ShakePosition(Transform* target, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut) {
  return ShakePosition(target, duration, Vector3(strength, strength, 0), vibrato, randomness, fadeOut);
}
TweenHandle ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut) {
  return TweenFactory::Vibrate(target, LocalScaleGetter(), LocalScaleSetter(),
                               Shake(strength, vibrato, randomness, fadeOut), duration);
}
// The axes share a strength but not a motion: x follows the cosine of the direction and y its
// sine, so the shape distorts while it shakes.
TweenHandle ShakeScale(Transform* target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(target, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenHandle ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
  return TweenFactory::Vibrate(target, LocalAnglesGetter(), LocalAnglesSetter(),
                               Shake(strength, vibrato, randomness, fadeOut), duration);
}
// A strength of 15 becomes (0, 0, 15), a swing of at most 15 degrees to either side.
TweenHandle ShakeRotation(Transform* target, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut) {
  return ShakeRotation(target, duration, Vector3(0, 0, strength), vibrato, randomness, fadeOut);
}

// Naming PunchSettings makes Vibrate build a punch. As with the shakes, the null check happens
// there.
TweenHandle PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
  return TweenFactory::Vibrate(target, LocalPositionGetter(), LocalPositionSetter(),
                               VibrateTween::PunchSettings{punch, vibrato, elasticity}, duration);
}
TweenHandle PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
  return TweenFactory::Vibrate(target, LocalScaleGetter(), LocalScaleSetter(),
                               VibrateTween::PunchSettings{punch, vibrato, elasticity}, duration);
}
TweenHandle PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
  return TweenFactory::Vibrate(target, LocalAnglesGetter(), LocalAnglesSetter(),
                               VibrateTween::PunchSettings{punch, vibrato, elasticity}, duration);
}

SequenceHandle Sequence() { return TweenFactory::Sequence(); }

// A null target matches no tweens rather than all of them, so the result is 0.
int Kill(Object* target, bool complete) {
  if (!target) return 0;
  return TweenManager::Current().KillTweensOf(target->GetInstanceID(), complete);
}

int KillTweensOf(Object* target) { return Kill(target, false); }

int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

// The null test must come first, as it keeps GetInstanceID from being called on a null pointer.
bool IsTweening(Object* target) { return target && TweenManager::Current().IsTweening(target->GetInstanceID()); }

}  // namespace Tweens
}  // namespace Engine

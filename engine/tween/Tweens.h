#pragma once
// Starting and stopping tweens. Each function makes a tween in the current world and returns its
// handle; the tween first moves on the next tween update (the frame's Tweens phase), so nothing it
// does, not even completing a tween of length 0, happens inside the call that made it.
//
// Targets are held weakly: a tween whose target is destroyed is killed without writing to it.
// A component that tweens its own objects calls KillTweensOf in OnDisable/OnDestroy.
// Defaults: ease OutQuad (Linear for shakes, punches and sequences), one loop, auto-kill on,
// scaled game time. Angles are in degrees. A null target gives an empty handle.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class CanvasGroup;
class Image;
class Object;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

// How a rotation tween goes from the current angles to the given ones.
enum class RotateMode {
  Shortest,   // the short way round each axis (350 to 10 turns +20)
  Beyond360,  // exactly the difference, full turns included (0 to 360 is one whole turn)
};

namespace Tweens {

// Moves a transform's world position to a point.
TweenHandle Move(Transform* target, Vector3 to, float duration);
// Moves a transform's local position to a point.
TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
// Moves a transform's world position by an offset (a relative Move).
TweenHandle MoveBy(Transform* target, Vector3 by, float duration);
// Scales a transform's local scale to a value.
TweenHandle Scale(Transform* target, Vector3 to, float duration);
// Scales a transform's local scale to the same value on every axis.
TweenHandle Scale(Transform* target, float to, float duration);
// Turns a transform's world angles to the given ones.
TweenHandle Rotate(Transform* target, Vector3 euler, float duration, RotateMode mode = RotateMode::Shortest);
// Turns a transform's local angles to the given ones.
TweenHandle LocalRotate(Transform* target, Vector3 euler, float duration, RotateMode mode = RotateMode::Shortest);

// Fades a sprite's colour alpha.
TweenHandle Fade(SpriteRenderer* target, float alpha, float duration);
// Fades a UI image's colour alpha.
TweenHandle Fade(Image* target, float alpha, float duration);
// Fades a canvas group's alpha.
TweenHandle Fade(CanvasGroup* target, float alpha, float duration);
// Fades a text label's colour alpha.
TweenHandle Fade(Text* target, float alpha, float duration);
// Tweens a sprite's colour.
TweenHandle Color(SpriteRenderer* target, Engine::Color to, float duration);
// Tweens a UI image's colour.
TweenHandle Color(Image* target, Engine::Color to, float duration);
// Tweens a text label's colour.
TweenHandle Color(Text* target, Engine::Color to, float duration);
// Tweens a UI image's fill amount.
TweenHandle Fill(Image* target, float amount, float duration);
// Moves a UI element's anchored position.
TweenHandle AnchorPos(RectTransform* target, Vector2 to, float duration);

// Tweens any float through a getter and a setter (SetTarget ties it to an object).
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
// Tweens any 2D vector through a getter and a setter.
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
// Tweens any 3D vector through a getter and a setter.
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
// Tweens any colour through a getter and a setter.
TweenHandle To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter, Engine::Color to,
               float duration);
// Runs a float from one value to another, handing each value to onUpdate.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);

// Shakes a transform's local position around where it is (vibrato: waypoints per second,
// randomness: degrees of spread, 0..180).
TweenHandle ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
// Shakes the local position in x and y with one strength.
TweenHandle ShakePosition(Transform* target, float duration, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
// Shakes a transform's local scale.
TweenHandle ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
// Shakes the local scale on every axis with one strength.
TweenHandle ShakeScale(Transform* target, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
// Shakes a transform's local angles.
TweenHandle ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
// Shakes the local angle about z (the 2D turn) with one strength.
TweenHandle ShakeRotation(Transform* target, float duration, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
// Punches a transform's local position towards an offset and springs back (elasticity 0..1).
TweenHandle PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Punches a transform's local scale.
TweenHandle PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Punches a transform's local angles.
TweenHandle PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Makes an empty sequence; build it with Append, Join, Insert... before the next frame.
SequenceHandle Sequence();

// Kills every tween of a target (nested in sequences too); returns how many.
int Kill(Object* target, bool complete = false);
// Kills every tween of a target without completing (what OnDisable/OnDestroy call); returns how many.
int KillTweensOf(Object* target);
// Kills every tween of the current world; returns how many.
int KillAll(bool complete = false);
// True while a tween of the target is alive and unfinished.
bool IsTweening(Object* target);

}  // namespace Tweens
}  // namespace Engine

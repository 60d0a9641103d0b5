/*
 * Moves a content rectangle inside a view in response to drags, normalized positions set by
 * callers, and its own spring or coasting motion. Measurements are made in the view's local space,
 * where CalculateOffset tells how far the content has left its permitted range. Drag handlers move
 * the content directly; LateUpdate takes over once the drag ends, and during a drag it estimates
 * the velocity to coast with. NotifyIfMoved closes both LateUpdate and SetNormalizedAlong: it
 * stores a snapshot that serves change detection and the next velocity estimate.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance of an elastic pull: grows without bound but never reaches the view size.
float RubberDelta(float overStretching, float viewSize) {
  // An empty view has no room to stretch into, and dividing by its size would fail.
  if (viewSize <= 0) return 0;
  const float s = overStretching < 0 ? -1.0f : 1.0f;
  // A pull of 100 in a view of 100 shows as (1 - 1 / 1.55) * 100, about 35.5.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring towards target (the usual smooth-damp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of exp(-x), which stays stable for long frames.
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when this step reached or passed the target from either side. It then lands exactly there
  // with no speed left, so the spring cannot swing back and forth.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = viewRect();
  if (!view) return {};
  const Rect r = view->rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view || !c) return {};
  // Starts inside out, so the first corner sets both ends. Going through the corners one by one
  // also covers content rotated or scaled against the view.
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const Vector3& w : c->GetWorldCorners()) {
    const Vector3 l = view->InverseTransformPoint(w);
    b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
    b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
  }
  // A content smaller than the view is treated as view-sized, grown around its pivot.
  const Bounds v = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    // For a view 300 high and content 100 high with pivot.y 1, the excess of 200 goes entirely
    // below, so short content rests against the top.
    const float excess = At(v.size(), axis) - At(b.size(), axis);
    if (excess > 0) {
      At(b.min, axis) -= excess * At(c->pivot, axis);
      At(b.max, axis) += excess * (1 - At(c->pivot, axis));
    }
  }
  return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // With a view from 0 to 100, content that would span 20 to 220 leaves a gap at the low end and
    // gets an offset of -20. ContentBounds is at least as large as the view, so there is no case
    // with gaps at both ends.
    const float lo = At(c.min, axis) + At(delta, axis), hi = At(c.max, axis) + At(delta, axis);
    if (lo > At(v.min, axis)) At(offset, axis) = At(v.min, axis) - lo;
    else if (hi < At(v.max, axis)) At(offset, axis) = At(v.max, axis) - hi;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  // A locked axis keeps its present value, whatever the caller computed for it.
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position != c->anchoredPosition) c->SetAnchoredPosition(position);
}

bool ScrollRect::ScreenToViewLocal(Vector2 screen, Vector2& local) const {
  RectTransform* view = viewRect();
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (!view || !canvas) return false;
  const Vector3 l = view->InverseTransformPoint(canvas->ScreenToWorldPoint(screen));
  // A value that is not finite would spread through the start position into anchoredPosition and
  // stay there, so the event is dropped and local is left untouched.
  if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
  local = {l.x, l.y};
  return true;
}

float ScrollRect::NormalizedAlong(int axis) const {
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = At(c.size(), axis) - At(v.size(), axis);
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (hidden <= 0.0001f) return At(v.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -150 to 150 hides 200, which gives 150 / 200 = 0.75.
  return (At(v.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  // The bounds come from localPosition, so pending writes must be merged before they are combined
  // with anchoredPosition.
  c->SyncPosition();
  const Bounds v = ViewBounds();
  const Bounds b = ContentBounds();
  const float hidden = At(b.size(), axis) - At(v.size(), axis);
  // The inverse of NormalizedAlong: 0.75 of 200 hidden units puts the content's low edge at -150
  // when the view starts at 0.
  const float wantedMin = At(v.min, axis) - value * hidden;
  Vector2 p = c->anchoredPosition;
  At(p, axis) += wantedMin - At(b.min, axis);
  // Writing back nearly the same value, as a listener may do, must not stop content that is
  // coasting.
  if (std::fabs(At(p, axis) - At(c->anchoredPosition, axis)) > 0.01f) {
    c->SetAnchoredPosition(p);
    velocity = {};
  }
  NotifyIfMoved();
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  // Each axis notifies by itself, so listeners may be called twice, first with the new x and the
  // old y.
  SetNormalizedAlong(0, value.x);
  SetNormalizedAlong(1, value.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  (void)eventData;
  // A press halts coasting content at once, even if no drag follows.
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  // Measured from the press, so that the content stays under the finger once the drag begins.
  if (!ScreenToViewLocal(eventData.pressPosition, _pointerStartLocal)) return;
  content->SyncPosition();
  _contentStartPosition = content->anchoredPosition;
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!ScreenToViewLocal(eventData.position, local)) return;
  content->SyncPosition();
  // Computed from the start of the drag, not from the last event, so the elastic resistance
  // applied below does not build up from event to event.
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  // The bounds are measured where the content is now, so the move is passed relative to that
  // position.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Bounds v = ViewBounds();
    // The offset has put the content back on the edge; subtracting the damped pull lets it stick
    // out again by less than the pointer moved.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  (void)eventData;
  // Velocity is kept, since LateUpdate coasts with it.
  _dragging = false;
}

void ScrollRect::OnDisable() {
  // Further OnDrag calls are ignored until a new OnBeginDrag.
  _dragging = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  c->SyncPosition();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!_dragging && (offset != Vector2{} || velocity != Vector2{}) && dt > 0) {
    Vector2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity, axis);
      // Past an edge the spring takes precedence over coasting. It starts from the current
      // velocity, so a flung content slows down and turns back without a jump.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at 0.135, two steps of half a
        // second multiply by about 0.367 each, which is 0.135 together. Speeds under 1 are cut to
        // zero so that the motion ends.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    // Applied after the step, so even a fast coast cannot end a frame beyond the edge.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    SetContentAnchoredPosition(position);
  }
  if (_dragging && inertia && dt > 0 && _hasPrev) {
    const Vector2 newVelocity = (c->anchoredPosition - _prevPosition) / dt;
    // Blending evens out jerky pointer input: a frame of 0.02 s moves the velocity a fifth of the
    // way to the new reading. Holding still before the release lets it fade.
    velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
  }
  // Must come after the velocity estimate, because it overwrites _prevPosition.
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds cb = ContentBounds(), vb = ViewBounds();
  const bool moved =
      !_hasPrev || c->anchoredPosition != _prevPosition || !(cb == _prevContentBounds) || !(vb == _prevViewBounds);
  // The first call just records a starting state, as there is nothing to compare with.
  const bool first = !_hasPrev;
  // The snapshot is stored before the listeners run, so one that moves the content again is
  // compared with the new state.
  _hasPrev = true;
  _prevPosition = c->anchoredPosition;
  _prevContentBounds = cb;
  _prevViewBounds = vb;
  if (moved && !first) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace Engine

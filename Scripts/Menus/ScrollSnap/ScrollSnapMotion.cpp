// The carousel at run time: the glide to the target, the scale and colour fall-off, the drags and
// the arrows.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Menus/ScrollSnap/ScrollItem.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace MF::UI {

namespace {

// In content units. Each frame covers only a share of the remaining way, so without this cut-off
// the glide would creep on and IsMoving would stay true for long.
constexpr float kArriveDistance = 0.005f;
// With a tight pack the selected item counts as reached a little before the exact place.
constexpr float kTightPackReach = 0.997f;

// Truncation towards zero that saturates instead of overflowing for far-off positions.
int Truncate(float value) {
  // Half the int range becomes 2^30 as a float, which converts back safely. The full maximum would
  // round up to 2^31, one more than an int can hold.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max() / 2);
  // Converting NaN or infinity to int is undefined, so both count as 0.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Nearest integer, ties to the even one.
int Nearest(float value) { return Truncate(std::nearbyint(value)); }

Engine::Vector3 ScaleOf(float scale) { return {scale, scale, 0}; }

}  // namespace

// NaN differs from 0, so the comparison alone would let it through; the finite test stops it. The
// count is 0 before the build, which makes this false then too.
bool ScrollSnap::CanMove() const { return _itemCount >= 2 && _itemDistance != 0 && std::isfinite(_itemDistance); }

// The index is not reduced by the item count. In an infinite row of five, going from 4 to 5 moves
// the target from -2000 to -2500, one step on, instead of back across the row.
Engine::Vector3 ScrollSnap::TargetOf(int index) const {
  const float at = -static_cast<float>(index) * _itemDistance;
  return _isHorizontal ? Engine::Vector3{at, 0, 0} : Engine::Vector3{0, at, 0};
}

float ScrollSnap::PointerOnAxis(const Engine::PointerEventData& eventData) const {
  return _isHorizontal ? eventData.position.x : eventData.position.y;
}

void ScrollSnap::Update() {
  if (!_isInitialized || !_scrollContent) return;
  Engine::RectTransform* content = _scrollContent.get();
  if (_lerp) {
    const Engine::Vector2 target = {_lerpTarget.x, _lerpTarget.y};
    // At 7.5 and a frame of 0.02 s the step is 0.15, so 500 remaining units shrink by 75. A frame
    // of 0.2 s would give 1.5; the clamp makes it land on the target instead of overshooting.
    const float step = std::clamp(_transitionSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    Engine::Vector2 next = Engine::Vector2::Lerp(content->anchoredPosition, target, step);
    if (Engine::Vector2::Distance(next, target) < kArriveDistance) {
      next = target;
      _lerp = false;
    }
    content->SetAnchoredPosition(next);
  }
  // Counts frames, not time, so the limit for a fast swipe lasts longer at a low frame rate.
  if (_fastSwipeTimer) ++_fastSwipeCounter;
  // Runs after the move, so sizes and colours belong to the position shown in this frame, whether
  // a glide or a drag produced it.
  ApplyFalloff();
}

// Turns the content's position into a selected item c, a neighbour m and a blend f between them.
// Five items 500 apart, content at -650: q is 1.3, so c is 1; one whole distance is passed, so f
// is 150 / 500 = 0.3 and m is 2. With scales 1 and 0.7, item 1 gets 0.91 and item 2 gets 0.79.
void ScrollSnap::ApplyFalloff() {
  // At least 1 here, since Update stops before the build and a build needs an item. The clamp
  // below needs that, as its upper bound must not fall under 0.
  const int n = _itemCount;
  if (!CanMove()) {
    // Nothing to blend between: the selected item at rest, the others small.
    ApplyRest(std::clamp(_currentScreen, 0, n - 1), -1, -1);
    return;
  }
  const float d = _itemDistance;
  const float t = Axis(_scrollContent->localPosition);
  const float q = -static_cast<float>(Truncate(t)) / d;
  int p = Truncate(q);
  if (_tightPack && q - static_cast<float>(p) >= kTightPackReach) ++p;
  const int c = Modulo(p, n);

  const float distance = std::fabs(t);
  // A distance below one unit truncates to 0 and cannot be an integer divisor, so the quotient is
  // then taken in float.
  const int wholeD = Truncate(d);
  const float k = wholeD != 0 ? static_cast<float>(Truncate(distance) / wholeD) : std::floor(distance / d);
  const float f = std::clamp((distance - k * d) / d, 0.0f, 1.0f);
  // The neighbour lies on the side the content is moving towards. In an infinite row of five,
  // content at 150 keeps c at 0 and makes m item 4. With two items or more, m is never c.
  const int m = t <= 0 ? Modulo(c + 1, n) : Modulo(c - 1, n);

  ScrollItem* selected = _scrollItems[static_cast<size_t>(c)].get();
  ScrollItem* neighbour = _scrollItems[static_cast<size_t>(m)].get();
  _items[static_cast<size_t>(c)]->localScale = ScaleOf(_maxScale + (_minScale - _maxScale) * f);
  if (selected) selected->SetColor(Engine::Color::Lerp(_maxColor, _minColor, f));
  _items[static_cast<size_t>(m)]->localScale = ScaleOf(_minScale + (_maxScale - _minScale) * f);
  if (neighbour) neighbour->SetColor(Engine::Color::Lerp(_minColor, _maxColor, f));

  if (_tightPack) {
    const float lo = _tightItemDistanceMin, hi = _tightItemDistanceMax;
    // With distances 280 and 340, item 0 selected and f at 0.5, item 0 stands at -30 and item 1 at
    // 310. The gap stays 340 all through the blend, as one item gives up the room the other gains.
    const float g = t <= 0 ? f : 0;
    _items[static_cast<size_t>(c)]->SetLocalPosition({lo * static_cast<float>(c) - (hi - lo) * g, 0, 0});
    _items[static_cast<size_t>(m)]->SetLocalPosition({lo * static_cast<float>(m) + (hi - lo) * (1 - g), 0, 0});
  }
  ApplyRest(-1, c, m);
}

// Every item but the two excepted at the small state; `selected` (when not -1) at the full state.
void ScrollSnap::ApplyRest(int selected, int exceptA, int exceptB) {
  // Stays 0 unless PlaceTightPack has stored places to shift from.
  const float spread = _tighPackOriginalPos.empty() ? 0 : _tightItemDistanceMax - _tightItemDistanceMin;
  for (int i = 0; i < _itemCount; ++i) {
    if (i == exceptA || i == exceptB) continue;
    Engine::RectTransform* item = _items[static_cast<size_t>(i)].get();
    ScrollItem* scrollItem = _scrollItems[static_cast<size_t>(i)].get();
    if (!item) continue;
    const bool full = i == selected;
    item->localScale = ScaleOf(full ? _maxScale : _minScale);
    if (scrollItem) scrollItem->SetColor(full ? _maxColor : _minColor);
    // Only the call from the blend passes an item to skip; a carousel at rest passes -1 and keeps
    // its places.
    if (_tightPack && exceptA >= 0 && static_cast<size_t>(i) < _tighPackOriginalPos.size()) {
      Engine::Vector3 at = item->localPosition;
      float& onAxis = _isHorizontal ? at.x : at.y;
      // Items before the selected one move back and those after it move on, which leaves the
      // larger item room on both sides.
      onAxis = _tighPackOriginalPos[static_cast<size_t>(i)] + (i < exceptA ? -spread : spread);
      item->SetLocalPosition(at);
    }
  }
}

// The sign turns because the content moves down the axis as the index rises: at -760 with a
// distance of 500, 1.52 rounds to item 2.
int ScrollSnap::GetCurrentScreen() const {
  if (!CanMove()) return _currentScreen;
  const int index = Nearest(-Axis(_scrollContent->localPosition) / _itemDistance);
  return Wraps() ? index : std::clamp(index, 0, _itemCount - 1);
}

// Keeps the content's sign, so the limits are 1 - count to 0. Five items 500 apart, content at
// -2600: -5.2 rounds to -5, is held at -4 and gives -2000. It divides by the distance, so callers
// check CanMove first.
Engine::Vector3 ScrollSnap::FindClosestFrom(Engine::Vector3 position) const {
  int a = Nearest(Axis(position) / _itemDistance);
  if (!Wraps()) a = std::clamp(a, 1 - _itemCount, 0);
  const float at = static_cast<float>(a) * _itemDistance;
  return _isHorizontal ? Engine::Vector3{at, 0, 0} : Engine::Vector3{0, at, 0};
}

// At the end of a row that does not wrap, the index stays put and listeners are still told. They
// run before the callers set the new target, so LerpTarget still returns the old one inside the
// event.
void ScrollSnap::ChangeCurrentScreen(bool increment) {
  _currentScreen += increment ? 1 : -1;
  if (!Wraps()) _currentScreen = std::clamp(_currentScreen, 0, _itemCount - 1);
  ScrollIndexChanged.Invoke(this, _currentScreen);
}

void ScrollSnap::ArrowPressed(bool isLeft) {
  if (!_isInitialized || !CanMove()) return;
  _lerp = true;
  ChangeCurrentScreen(!isLeft);
  _lerpTarget = TargetOf(_currentScreen);
}

void ScrollSnap::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (!_isInitialized) return;
  _fastSwipeCounter = 0;
  _fastSwipeTimer = true;
  // Taken from where the content is now, so a swipe that interrupts a glide counts from the item
  // nearest the centre and not from the one the glide was heading for.
  _currentScreen = GetCurrentScreen();
  _toucPosBegin = PointerOnAxis(eventData);
}

void ScrollSnap::OnDrag(Engine::PointerEventData& eventData) {
  if (!_isInitialized) return;
  // Stops the glide, which would otherwise pull the content away from the finger.
  _lerp = false;
  // The first drag event after a finished drag starts the measurement afresh, so start coordinate
  // and frame count date from that event.
  if (_startDrag) {
    OnBeginDrag(eventData);
    _startDrag = false;
  }
}

void ScrollSnap::OnEndDrag(Engine::PointerEventData& eventData) {
  if (!_isInitialized) return;
  _touchPosEnd = PointerOnAxis(eventData);
  if (!CanMove()) {
    // The scroll view let the finger move the content: it glides back to its place.
    _startDrag = true;
    _fastSwipeTimer = false;
    _lerp = true;
    return;
  }
  if (!_useFastSwipe) return;
  _startDrag = true;
  _fastSwipeTimer = false;
  _fastSwipe = false;

  // Positive when the pointer moved towards lower coordinates, which means forward: from 400 to
  // 250 gives 150 and selects the next item.
  const float d = _toucPosBegin - _touchPosEnd;
  if (_fastSwipeCounter <= _fastSwipeTarget && d > static_cast<float>(_fastSwipeThresholdMin) &&
      d < static_cast<float>(_fastSwipeThresholdMax)) {
    if (d == 0) return;
    _fastSwipe = true;
    ChangeCurrentScreen(d > 0);
    _lerp = true;
    _lerpTarget = TargetOf(_currentScreen);
    return;
  }
  _lerp = true;
  // Target and index come from the same unmoved position with the same rounding, so they name the
  // same item.
  _lerpTarget = FindClosestFrom(_scrollContent->localPosition);
  _currentScreen = GetCurrentScreen();
  ScrollIndexChanged.Invoke(this, _currentScreen);
}

}  // namespace MF::UI

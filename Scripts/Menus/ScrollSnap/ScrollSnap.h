#pragma once
// A carousel on a scroll view whose content holds a row (or column) of equally spaced items: it
// snaps to one item at a time, draws the middle item at full size and colour and fades its
// neighbours towards the small size and colour as they move away. A short quick drag moves one
// item, a longer drag snaps to the nearest item; in infinite mode the items wrap around.
//
// A carousel that cannot move (a single item, or no distance between items) shows its items
// at rest and ignores drags and arrows: every division by the item count or the distance is
// skipped for it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace MF::UI {

class ScrollItem;

class ScrollSnap : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IDragHandler {
 public:
  // The carousel moved to another item: the carousel and its new index, so that each listener
  // reacts only to its own carousel.
  static inline Engine::Event<ScrollSnap*, int> ScrollIndexChanged;

  // Settings, set with the scene.
  // The item selected at initialisation (replaced by the argument of InitializeScroll).
  int _startingScreen = 0;
  // The items wrap around (needs at least two items).
  bool _isInfinity = false;
  // Not infinite only: items packed at their small width, the selected one given room to grow.
  bool _tightPack = false;
  // A short drag moves one item.
  bool _useFastSwipe = true;
  // Distance between neighbouring items, in content units.
  float _itemDistance = 500;
  // Each frame the content covers speed x frame time of the remaining way (at most all of it).
  float _transitionSpeed = 7.5f;
  // A drag is a fast swipe only when (start - end pointer coordinate) lies strictly between these,
  // in screen pixels.
  int _fastSwipeThresholdMin = -300;
  int _fastSwipeThresholdMax = 300;
  // Scale and colour of the selected item and of the others.
  float _maxScale = 1;
  Engine::Color _maxColor = Engine::Color::white();
  float _minScale = 0.7f;
  Engine::Color _minColor = {0.5f, 0.5f, 0.5f, 1};

  // Builds the carousel starting at the given item; does nothing once built.
  void InitializeScroll(int startingScreen);
  // One item back (isLeft) or forward, clamped to the items unless infinite.
  void ArrowPressed(bool isLeft);
  // The content of the scroll view (looked up on first use).
  Engine::RectTransform* ScrollContent();

  // ((b + a mod b) mod b), always in 0..b-1; 0 with an error for b = 0.
  static int Modulo(int a, int b);

  // The selected index as last announced; unbounded in infinite mode.
  int CurrentScreen() const { return _currentScreen; }
  bool IsInitialized() const { return _isInitialized; }
  // True while the content glides to its target.
  bool IsMoving() const { return _lerp; }
  // Where the content is gliding to.
  Engine::Vector3 LerpTarget() const { return _lerpTarget; }
  // The number of items taking part.
  int ItemCount() const { return _itemCount; }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;

  void Start() override;
  void Update() override;

 private:
  // Anchors the viewport, content and items so that item positions are measured from the centre.
  void SetAnchors();
  void PlaceItems(int startingScreen);
  void PlaceInfinite(int startingScreen);
  void PlaceTightPack(int startingScreen);
  // Infinite mode: items that left the row on one side come back on the other.
  void OnScroll();
  // Scale, colour (and tight-pack position) of every item for the content's position.
  void ApplyFalloff();
  void ApplyRest(int selected, int exceptA, int exceptB);
  // The item under the centre for the content's position, unbounded in infinite mode.
  int GetCurrentScreen() const;
  Engine::Vector3 FindClosestFrom(Engine::Vector3 position) const;
  void ChangeCurrentScreen(bool increment);
  // The target for the selected item: -index x distance on the axis.
  Engine::Vector3 TargetOf(int index) const;
  // False for a carousel that cannot move: fewer than two items or no distance between them.
  bool CanMove() const;
  // Infinite mode on a carousel that can move: a single item has nothing to wrap around.
  bool Wraps() const { return _isInfinity && CanMove(); }
  float Axis(Engine::Vector3 v) const { return _isHorizontal ? v.x : v.y; }
  float PointerOnAxis(const Engine::PointerEventData& eventData) const;

  Engine::Ref<Engine::ScrollRect> _scrollRect;
  Engine::Ref<Engine::RectTransform> _scrollContent;
  std::vector<Engine::Ref<Engine::RectTransform>> _items;
  std::vector<Engine::Ref<ScrollItem>> _scrollItems;
  std::vector<float> _tighPackOriginalPos;
  int _itemCount = 0;
  int _currentScreen = 0;
  Engine::Vector3 _lerpTarget;
  bool _lerp = true;
  bool _startDrag = true;
  bool _fastSwipeTimer = false;
  int _fastSwipeCounter = 0;
  static constexpr int _fastSwipeTarget = 300;
  bool _fastSwipe = false;
  float _toucPosBegin = 0;
  float _touchPosEnd = 0;
  float _disableMarginX = 0;
  float _tightItemDistanceMin = 0;
  float _tightItemDistanceMax = 0;
  bool _isInitialized = false;
  bool _isHorizontal = true;
  // The scroll view's listener for the wrap-around (0 while none).
  int _wrapListener = 0;
};

}  // namespace MF::UI

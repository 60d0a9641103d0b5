#pragma once
// A scroll view: dragging anywhere on it (or on its children, unless a child takes drags itself)
// moves its content inside its viewport along the enabled axes.
//
// Movement types: Unrestricted lets the content go anywhere; Clamped keeps the content covering
// the viewport (a content smaller than the viewport stays put at its pivot side); Elastic lets a
// drag pull past the edges with growing resistance and springs back within about `elasticity`
// seconds after the release. With inertia the content keeps the release velocity, which decays
// by decelerationRate per second (the fraction left after one second); without it the content
// stops at the release. Motion runs in LateUpdate on unscaled time. onValueChanged gets the
// normalized position whenever the content or its bounds moved in a frame. The content's
// parent is expected to be the viewport (or to share its scale).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // How far the content may move.
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // What moves.
  Ref<RectTransform> content;
  // The visible window (this object's rectangle when empty).
  Ref<RectTransform> viewport;
  // The axes the content moves along.
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the elastic spring takes to pull the content back, roughly.
  float elasticity = 0.1f;
  // The content keeps moving after a release.
  bool inertia = true;
  // Fraction of the velocity left after one second of coasting.
  float decelerationRate = 0.135f;
  // Content units per second the content is moving at.
  Vector2 velocity;
  // Called with the normalized position after the content moved.
  UIEvent<Vector2> onValueChanged;

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }
  // Stops the coasting.
  void StopMovement() { velocity = {}; }
  // True between the begin and end of a drag.
  bool isDragging() const { return _dragging; }
  // The viewport actually used.
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move (after moving by delta) to respect the movement type.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  bool ScreenToViewLocal(Vector2 screen, Vector2& local) const;
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float value);
  void NotifyIfMoved();

  bool _dragging = false;
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  bool _hasPrev = false;
  Vector2 _prevPosition;
  Bounds _prevContentBounds;
  Bounds _prevViewBounds;
};

}  // namespace Engine

#include "Scenes/Menu/MenuScreenBody.h"

#include "Scenes/Menu/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace MF::Scenes {

namespace {

// From the top: the safe margin, the header and the energy meter that hangs under it; from the
// bottom: the bottom bar.
constexpr float kTopInset = 336;
constexpr float kBottomInset = 216;

}  // namespace

Engine::RectTransform* ScreenBody(Engine::RectTransform* screen, float topSkip) {
  const float top = kTopInset + topSkip;
  auto* body =
      MenuWidgets::Rect("Body", screen, {0, 0}, {1, 1}, {0, (kBottomInset - top) / 2}, {0, -(top + kBottomInset)});
  body->gameObject()->AddComponent<Engine::RectMask2D>();
  return body;
}

float ScreenBodyTop() { return kTopInset; }

float ScreenBodyHeight(float topSkip) { return MenuWidgets::Height - kTopInset - topSkip - kBottomInset; }

Engine::ScrollRect* ClampedScroll(Engine::RectTransform* viewport, Engine::RectTransform* content, bool horizontal) {
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = horizontal;
  scroll->vertical = !horizontal;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  return scroll;
}

}  // namespace MF::Scenes

#pragma once
// The base of everything a canvas draws (images, text labels): a colour and whether the element
// catches pointer hits. A graphic draws only under a canvas, on an object with a rect transform.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  // Tint of the element; its alpha fades it.
  Color color = Color::white();
  // Multiplied into color when drawn: the state a widget shows with this picture (held down).
  Color stateTint = Color::white();
  // Whether the element catches pointer hits (an invisible one still does).
  bool raycastTarget = true;

  // The element's rect transform, or nullptr.
  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) the element, or nullptr.
  Canvas* canvas() const;
};

}  // namespace Engine

#pragma once
// Sits on each item of a snapping carousel: the carousel tints the item through it, so every
// picture, label and figure of the item fades together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace MF::UI {

class ScrollItem : public Engine::Component {
 public:
  // What the colour is applied to, set with the item.
  std::vector<Engine::Ref<Engine::Image>> _images;
  std::vector<Engine::Ref<Engine::Text>> _tmproUGUIs;
  std::vector<Engine::Ref<Engine::SkeletonGraphic>> _spineAnims;

  // Sets the colour on every picture, label and figure of the item.
  void SetColor(Engine::Color color);
};

}  // namespace MF::UI

#pragma once
// Draws a sprite at its object's transform, its pivot on the object's position.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Component {
 public:
  // Tint multiplied into the sprite; its alpha fades the sprite.
  Color color = Color::white();
  // Mirrors the sprite horizontally.
  bool flipX = false;
  // Mirrors the sprite vertically.
  bool flipY = false;
  // Name of the sorting layer the sprite is drawn in.
  std::string sortingLayerName = "Default";
  // Order within the sorting layer; higher draws on top.
  int sortingOrder = 0;
  // The picture drawn; nothing is drawn without one.
  std::shared_ptr<const Sprite> sprite;
};

}  // namespace Engine

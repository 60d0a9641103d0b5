#include "Scenes/Menu/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes::MenuWidgets {

Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
  auto* rt = static_cast<Engine::RectTransform*>(go->transform());
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return rt;
}

Engine::RectTransform* At(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                          Engine::Vector2 position, Engine::Vector2 size) {
  return Rect(name, parent, anchor, anchor, position, size);
}

Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent, float inset) {
  return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Engine::Image* Picture(Engine::RectTransform* rect, const std::string& sprite, Engine::Color tint, bool clickable) {
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  if (!sprite.empty()) image->sprite = Engine::SpriteLibrary::Get(sprite);
  // Frames, panels and buttons keep their corners crisp at any size.
  if (image->sprite && image->sprite->hasBorder()) image->type = Engine::Image::Type::Sliced;
  image->color = tint;
  image->raycastTarget = clickable;
  return image;
}

Engine::Text* Label(Engine::RectTransform* rect, float size, const std::string& text) {
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->fontSize = size;
  label->color = TextColor;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  label->text = text;
  return label;
}

Engine::Button* MakeButton(Engine::RectTransform* rect, const std::string& sprite, std::function<void()> onClick) {
  auto* image = Picture(rect, sprite, {1, 1, 1, 1}, true);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace MF::Scenes::MenuWidgets

#include "Scenes/Arena/HealthBarTemplate.h"

#include <memory>
#include <string>

#include "Scenes/Board/BoardSprites.h"
#include "Scripts/Game/Arena/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

// Bars are drawn over the characters and the lanes.
constexpr int kBarOrder = 60;
constexpr float kBarHeight = 0.16f;

// Draws a fill image in the world: the bar's fills are images (their fill amount is what the
// health bar writes), and a sprite pinned at the bar's left end shows that much of the bar.
class FillSprite : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> image;
  float fullScaleX = 1;

  void LateUpdate() override {
    if (image) transform()->localScale.x = fullScaleX * image->clampedFillAmount();
  }
};

// The art's sprite, pivoted at its left end (or at its centre), or a plain bar of that size when
// the art has none.
std::shared_ptr<const Engine::Sprite> BarSprite(const std::string& name, float pivotX) {
  if (auto art = BoardSprite(name))
    return Engine::Sprite::Create(art->texture, art->rect, {pivotX, 0.5f}, art->pixelsPerUnit, art->name);
  return Engine::Sprite::Create("", Engine::Rect(0, 0, 48, 16), {pivotX, 0.5f}, 100, name);
}

Engine::SpriteRenderer* AddBarPicture(Engine::GameObject* bar, const std::string& name, const std::string& sprite,
                                      float pivotX, int order) {
  auto* go = Engine::GameObject::Create(name, bar->transform());
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = BarSprite(sprite, pivotX);
  renderer->sortingOrder = order;
  return renderer;
}

Engine::Image* AddFill(Engine::GameObject* bar, const std::string& name, const std::string& sprite, float width,
                       int order) {
  Engine::SpriteRenderer* renderer = AddBarPicture(bar, name, sprite, 0, order);
  Engine::Transform* t = renderer->transform();
  t->localPosition = {-width / 2, 0, 0};
  const float fullScaleX = width / renderer->sprite->worldSize().x;
  t->localScale = {fullScaleX, kBarHeight / renderer->sprite->worldSize().y, 1};
  auto* image = t->gameObject()->AddComponent<Engine::Image>();
  image->type = Engine::Image::Type::Filled;
  image->fillMethod = Engine::Image::FillMethod::Horizontal;
  auto* mirror = t->gameObject()->AddComponent<FillSprite>();
  mirror->image = image;
  mirror->fullScaleX = fullScaleX;
  return image;
}

}  // namespace

HealthBar* AddHealthBar(Engine::GameObject* parent, float x, float y, float width) {
  auto* bar = Engine::GameObject::Create("HealthBar", parent ? parent->transform() : nullptr);
  bar->transform()->localPosition = {x, y, 0};
  Engine::SpriteRenderer* back = AddBarPicture(bar, "Background", "UI/HealthBarBg", 0.5f, kBarOrder);
  back->transform()->localScale = {width / back->sprite->worldSize().x, kBarHeight / back->sprite->worldSize().y, 1};
  Engine::Image* preview = AddFill(bar, "Preview", "UI/HealthBarPreview", width, kBarOrder + 1);
  Engine::Image* fill = AddFill(bar, "Fill", "UI/HealthBarFill_Green", width, kBarOrder + 2);
  // The health as text, shown only in test-level mode.
  auto* textObject = Engine::GameObject::Create("HealthText", bar->transform());
  textObject->transform()->localPosition = {0, kBarHeight * 1.5f, 0};
  auto* text = textObject->AddComponent<Engine::Text>();
  text->fontSize = 24;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::white();
  textObject->SetActive(false);

  auto* healthBar = bar->AddComponent<HealthBar>();
  healthBar->SetFill(fill);
  healthBar->SetPreviewFill(preview);
  healthBar->SetHealthText(text);
  return healthBar;
}

}  // namespace MF::Scenes

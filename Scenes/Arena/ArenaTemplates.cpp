#include "Scenes/Arena/ArenaTemplates.h"

#include <algorithm>
#include "Scenes/Board/BoardSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace MF::Scenes {

namespace {

// Behind the lanes, the hero and the zombies (the strip ends where the board begins).
constexpr int kBackgroundOrder = -5;

// Keeps the arena filled at every window shape: the picture is widened to the view's width when
// the view is wider than the picture, and the sky fills what a tall view shows above the picture.
// The picture's lower edge stays on the board's top edge, so the lanes stay where they were drawn.
class ArenaBackdropFit : public Engine::Component {
 public:
  Engine::Ref<Engine::SpriteRenderer> picture;
  Engine::Ref<Engine::SpriteRenderer> sky;

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera || !picture || !picture->sprite) return;
    const Engine::Vector2 size = picture->sprite->worldSize();
    if (size.x <= 0 || size.y <= 0) return;
    const float viewWidth = 2 * camera->orthographicSize * camera->aspect();
    const float width = std::max(kArenaWidth, viewWidth);
    transform()->localScale = {width / size.x, kArenaHeight / size.y, 1};
    if (!sky || !sky->sprite) return;
    const float viewTop = camera->transform()->position().y + camera->orthographicSize;
    const float gap = viewTop - (transform()->position().y + kArenaHeight / 2);
    sky->SetEnabled(gap > 0);
    if (gap <= 0) return;
    // The sky is a child of the stretched picture: its size in the picture's own units.
    const Engine::Vector2 skySize = sky->sprite->worldSize();
    const float localHeight = gap * size.y / kArenaHeight;
    sky->transform()->localPosition = {0, size.y / 2 + localHeight / 2, 0};
    sky->transform()->localScale = {size.x / skySize.x, localHeight / skySize.y, 1};
  }
};

}  // namespace

std::string ArenaBackgroundTemplateName(int band) { return "Arena/Bg/" + std::to_string(band); }

void RegisterArenaTemplates() {
  for (int band = 0; band < kArenaBackgroundCount; ++band) {
    Engine::Template::Register(ArenaBackgroundTemplateName(band), [band](Engine::GameObject& root) {
      auto* picture = root.AddComponent<Engine::SpriteRenderer>();
      picture->sprite = BoardSprite("Arena/Bg_" + std::to_string(band));
      picture->sortingOrder = kBackgroundOrder;
      auto* sky = Engine::GameObject::Create("Sky", root.transform())->AddComponent<Engine::SpriteRenderer>();
      sky->sprite = BoardSprite("Arena/Sky_" + std::to_string(band));
      sky->sortingOrder = kBackgroundOrder - 1;
      sky->SetEnabled(false);
      // The picture is stretched to the strip whatever size it was drawn at.
      auto* fit = root.AddComponent<ArenaBackdropFit>();
      fit->picture = picture;
      fit->sky = sky;
    });
  }
}

std::vector<Engine::Template> ArenaBackgroundTemplates() {
  std::vector<Engine::Template> out;
  for (int band = 0; band < kArenaBackgroundCount; ++band)
    out.push_back(Engine::Template::Get(ArenaBackgroundTemplateName(band)));
  return out;
}

}  // namespace MF::Scenes

#include "Scenes/Arena/ArenaTemplates.h"

#include "Scenes/Board/BoardSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace MF::Scenes {

namespace {

// Behind the lanes, the hero and the zombies (the strip ends where the board begins).
constexpr int kBackgroundOrder = -5;

}  // namespace

std::string ArenaBackgroundTemplateName(int band) { return "Arena/Bg/" + std::to_string(band); }

void RegisterArenaTemplates() {
  for (int band = 0; band < kArenaBackgroundCount; ++band) {
    Engine::Template::Register(ArenaBackgroundTemplateName(band), [band](Engine::GameObject& root) {
      auto* picture = root.AddComponent<Engine::SpriteRenderer>();
      picture->sprite = BoardSprite("Arena/Bg_" + std::to_string(band));
      picture->sortingOrder = kBackgroundOrder;
      // The picture is stretched to the strip whatever size it was drawn at.
      if (picture->sprite) {
        const Engine::Vector2 size = picture->sprite->worldSize();
        if (size.x > 0 && size.y > 0) root.transform()->localScale = {kArenaWidth / size.x, kArenaHeight / size.y, 1};
      }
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

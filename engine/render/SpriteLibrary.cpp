/*
 * Looks sprites up by name in one process-wide table that is filled from the JSON manifest on
 * first use. A lookup reads the manifest again only after a reset or when the application's
 * content path has changed. Sprites handed out earlier outlive such a reload, because callers
 * share ownership of them.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/io/Application.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace Engine {
namespace {

struct Library {
  std::string contentPath;
  bool loaded = false;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

Library& State() {
  static Library l;
  return l;
}

void Load(Library& lib) {
  lib.sprites.clear();
  // Set before reading, so a missing or damaged manifest also counts as loaded: later lookups
  // return nullptr without reading and logging again.
  lib.loaded = true;
  lib.contentPath = Application::contentPath();
  const std::string path = lib.contentPath + "/Sprites/manifest.json";
  auto text = ReadFileText(path);
  if (!text) {
    Debug::LogWarning("SpriteLibrary: no sprite manifest at " + path);
    return;
  }
  auto json = ParseJson(*text);
  if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) {
    Debug::LogError("SpriteLibrary: the sprite manifest is damaged: " + path);
    return;
  }
  for (const auto& s : json["sprites"]) {
    // Caught per entry, so a missing key or wrong type costs only that sprite.
    try {
      const std::string name = s.at("name").get<std::string>();
      const std::string file = s.at("file").get<std::string>();
      if (!IsSafeRelativePath(file)) continue;
      const float w = s.at("width").get<float>(), h = s.at("height").get<float>();
      Vector2 pivot(0.5f, 0.5f);
      if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2)
        pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
      const float ppu = s.value("pixelsPerUnit", 100.0f);
      // Constness is lifted only to fill in the border, before the sprite is published in the
      // table.
      auto sprite = std::const_pointer_cast<Sprite>(Sprite::Create(file, Rect(0, 0, w, h), pivot, ppu, name));
      const auto& border = s.contains("border") ? s["border"] : nlohmann::json();
      if (border.is_array() && border.size() == 4) {
        // Left, bottom, right, top; an edge past the picture's half would overlap its opposite.
        auto edge = [&](size_t i, float size) { return std::clamp(border[i].get<float>(), 0.0f, size / 2); };
        // With a width of 10, a left edge of 8 becomes 5 and a negative one becomes 0.
        sprite->border = {edge(0, w), edge(1, h), edge(2, w), edge(3, h)};
      }
      // When a name is repeated, the last entry wins.
      lib.sprites[name] = std::move(sprite);
    } catch (const nlohmann::json::exception&) {
      Debug::LogWarning("SpriteLibrary: skipped a malformed manifest entry");
    }
  }
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Get(const std::string& name) {
  Library& lib = State();
  if (!lib.loaded || lib.contentPath != Application::contentPath()) Load(lib);
  auto it = lib.sprites.find(name);
  return it == lib.sprites.end() ? nullptr : it->second;
}

void SpriteLibrary::Reset() { State() = Library{}; }

}  // namespace Engine

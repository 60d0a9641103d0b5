#pragma once
// Sprites by name ("Icons/Star"), as listed in content/Sprites/manifest.json:
// {"sprites": [{"name", "file", "width", "height", "pivot": [x, y], "pixelsPerUnit"}, ...]}.
// Several names may point at one file. The manifest is read once per content folder.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

class SpriteLibrary {
 public:
  // The sprite of that name, or nullptr when the manifest is missing or has no such name.
  static std::shared_ptr<const Sprite> Get(const std::string& name);
  // Forgets the loaded manifest (tests, content changes).
  static void Reset();
};

}  // namespace Engine

#pragma once
// The board's pictures, looked up by name in the art manifest (content/Sprites/manifest.json).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace MF::Scenes {

// The manifest's sprite of that name ("Blocks/Simple_Red"), or nullptr when the manifest is
// missing or has no such sprite.
std::shared_ptr<const Engine::Sprite> BoardSprite(const std::string& name);

}  // namespace MF::Scenes

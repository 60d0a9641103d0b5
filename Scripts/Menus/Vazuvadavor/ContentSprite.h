#pragma once
// Configuration assets name their pictures by content path ("Sprites/Shop/bullets1"); the sprite
// library knows them by the name under Sprites/ ("Shop/bullets1").
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace MF {

// The sprite at a configuration's content path, or nullptr when there is none.
std::shared_ptr<const Engine::Sprite> ContentSprite(const std::string& path);

}  // namespace MF

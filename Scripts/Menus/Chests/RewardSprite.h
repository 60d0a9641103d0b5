#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace MF {

// The picture a configuration asset names. The assets give paths under the content's sprite
// folder ("Sprites/Rewards/bullet"); the sprite library knows them without the folder. nullptr
// for an unknown name.
std::shared_ptr<const Engine::Sprite> RewardSprite(const std::string& configPath);

}  // namespace MF

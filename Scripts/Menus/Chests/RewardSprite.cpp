/*
 * Drops a leading "Sprites/" before the lookup, so "Sprites/Rewards/bullet" is fetched as
 * "Rewards/bullet"; other paths go through unchanged.
 */
#include "Scripts/Menus/Chests/RewardSprite.h"

#include "engine/render/SpriteLibrary.h"

namespace MF {

std::shared_ptr<const Engine::Sprite> RewardSprite(const std::string& configPath) {
  constexpr std::string_view kFolder = "Sprites/";
  const std::string name = configPath.starts_with(kFolder) ? configPath.substr(kFolder.size()) : configPath;
  return Engine::SpriteLibrary::Get(name);
}

}  // namespace MF

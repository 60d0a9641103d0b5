/*
 * Turns a configured content path into a sprite library lookup, dropping the leading folder if the
 * path has it.
 */
#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"

#include <string_view>

#include "engine/render/SpriteLibrary.h"

namespace MF {

std::shared_ptr<const Engine::Sprite> ContentSprite(const std::string& path) {
  constexpr std::string_view kPrefix = "Sprites/";
  if (path.empty()) return nullptr;
  // substr stops at the end of the string, so a path shorter than the prefix simply fails to match
  // and is looked up whole.
  if (std::string_view(path).substr(0, kPrefix.size()) == kPrefix)
    return Engine::SpriteLibrary::Get(path.substr(kPrefix.size()));
  return Engine::SpriteLibrary::Get(path);
}

}  // namespace MF

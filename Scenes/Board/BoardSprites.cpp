/*
 * Forwards picture lookups by name to the engine's sprite library.
 */
#include "Scenes/Board/BoardSprites.h"

#include "engine/render/SpriteLibrary.h"

namespace MF::Scenes {

std::shared_ptr<const Engine::Sprite> BoardSprite(const std::string& name) { return Engine::SpriteLibrary::Get(name); }

}  // namespace MF::Scenes

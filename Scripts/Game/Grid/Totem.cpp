/*
 * Stores a totem's kind and uses its number as the index of its picture.
 */
#include "Scripts/Game/Grid/Totem.h"

#include "Scripts/Game/Misc/References.h"

namespace MF {

void Totem::SetType(Kinds::Totem totemType) {
  // Stored before the range checks, so TotemType() also returns values without a picture.
  _totemType = totemType;
  const int index = static_cast<int>(totemType);
  if (index < 0 || index > static_cast<int>(TType::Fish8)) return;
  const auto sprites = References::FishTotemSprites();
  if (index < static_cast<int>(sprites.size()) && _sprite) _sprite->sprite = sprites[static_cast<size_t>(index)];
}

}  // namespace MF

/*
 * Fills one reward card, leaving out the icon or label that is not assigned.
 */
#include "Scripts/Menus/Chests/ChestItem.h"

namespace MF {

void ChestItem::SetItem(std::shared_ptr<const Engine::Sprite> sprite, const std::string& name) {
  if (_icon) _icon->sprite = std::move(sprite);
  if (_name) _name->text = name;
}

}  // namespace MF

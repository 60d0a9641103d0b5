/*
 * Tints an item as a whole by writing the same colour into each listed image, text and skeleton,
 * passing over empty references and figures whose skeleton is missing.
 */
#include "Scripts/Menus/ScrollSnap/ScrollItem.h"

#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF::UI {

void ScrollItem::SetColor(Engine::Color color) {
  for (const auto& image : _images)
    if (image) image->color = color;
  for (const auto& text : _tmproUGUIs)
    if (text) text->color = color;
  for (const auto& spine : _spineAnims)
    if (spine && spine->GetSkeleton()) spine->GetSkeleton()->color = color;
}

}  // namespace MF::UI

#include "Scripts/Menus/Map/MapItem.h"

#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"

namespace MF {

using Localization::LocalizationManager;

void MapItem::SetItem(const Configuration::Map& map) {
  if (_mapImage) _mapImage->sprite = ContentSprite(map.MapSprite);
  if (_nameText)
    _nameText->text = Engine::Format("<size=27>{0} {1}</size>\n{2}", Localization::Text("area"), map.MapIndex,
                                     Localization::Upper(map.MapName));
  if (_levelRangeText) {
    // An open range has no last level yet.
    const std::string last = map.LevelRangeMax == -1 ? std::string("?") : std::to_string(map.LevelRangeMax);
    _levelRangeText->text = Engine::Format("{0}   {1}-{2}", Localization::Upper("level"), map.LevelRangeMin, last);
  }
}

}  // namespace MF

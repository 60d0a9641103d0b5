/*
 * Fills a map page from one configuration entry and draws it locked or open by comparing the saved
 * level with the area's first level.
 */
#include "Scripts/Menus/Map/MapItem.h"

#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"

namespace MF {

using Localization::LocalizationManager;

void MapItem::SetItem(const Configuration::Map& map) {
  Save::SaveGame* save = Save::SaveGame::Instance();
  // With LevelRangeMin 21, level 20 is locked and 21 is open; without a save nothing is locked.
  const bool locked = save && save->GameData().LevelID < map.LevelRangeMin;
  if (_mapImage) {
    _mapImage->sprite = ContentSprite(map.MapSprite);
    // White is written too, so a page filled again loses an earlier tint.
    _mapImage->color = locked ? LockedAreaTint : Engine::Color::white();
  }
  for (const auto& lock : _lockObjects)
    if (lock) lock->SetActive(locked);
  if (_nameText)
    _nameText->text = Engine::Format("<size=27>{0} {1}</size>\n{2}", Localization::Text("area"), map.MapIndex,
                                     Localization::Upper(map.MapName));
  if (_levelRangeText) {
    // An open range has no last level yet.
    const std::string last = map.LevelRangeMax == -1 ? std::string("?") : std::to_string(map.LevelRangeMax);
    // A range of 21 to 40 ends in "21-40", an open one in "21-?".
    _levelRangeText->text = Engine::Format("{0}   {1}-{2}", Localization::Upper("level"), map.LevelRangeMin, last);
  }
}

}  // namespace MF

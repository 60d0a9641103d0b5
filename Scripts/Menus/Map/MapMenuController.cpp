#include "Scripts/Menus/Map/MapMenuController.h"

#include <algorithm>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Configuration/FeatureConfiguration.h"
#include "Scripts/Menus/Map/MapItem.h"
#include "Scripts/Menus/Map/MapLevel.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstantiateRect.h"

namespace MF {

// Without a feature configuration the old map is used.
bool MapMenuController::UsesNewMap() const {
  auto features = Configs::FeatureConfiguration();
  return features && features->Map;
}

void MapMenuController::OnEnable() {
  WhileEnabled(UI::ScrollSnap::ScrollIndexChanged.Subscribe(
      [this](UI::ScrollSnap* sender, int index) { OnScrollIndexChanged(sender, index); }));
  InitializeMap();
}

void MapMenuController::OnScrollIndexChanged(UI::ScrollSnap* sender, int index) {
  // The hero carousel raises the same event; only this map's own carousel counts.
  if (!sender || sender != _scrollSnap.get()) return;
  // Only indices of pages that BuildOldMap created are accepted.
  if (index < 0 || index >= _pageCount) return;
  _currentPage = index;
}

void MapMenuController::InitializeMap() {
  RunGuarded(
      "InitializeMap | InitializeMap",
      [this] {
        if (!_isInitialized) {
          _isInitialized = true;
          Initialize();
        }
        gameObject()->SetActive(true);
        if (UsesNewMap()) DrawProgress();
      },
      GuardLog::LogError);
}

void MapMenuController::Initialize() {
  // A configuration that is already set takes precedence over the shared one.
  if (!_configuration) _configuration = Configuration::ConfigurationAssets::Shared().Map;
  if (UsesNewMap()) {
    BuildNewMap();
  } else {
    BuildOldMap();
  }
}

void MapMenuController::BuildNewMap() {
  if (_oldMap) _oldMap->SetActive(false);
  if (_newMap) _newMap->SetActive(true);
  if (!_areasParent) return;
  // Each piece becomes the last child, so the pieces end in reversed list order.
  for (auto it = _areas.rbegin(); it != _areas.rend(); ++it) {
    if (Engine::Transform* area = it->get()) {
      area->SetParent(_areasParent.get(), false);
      area->SetAsLastSibling();
    }
  }
  if (_scrollRect) _scrollRect->movementType = Engine::ScrollRect::MovementType::Clamped;
  // The content's resting height, taken before any scrolling; DrawProgress measures from it.
  _defaultPos = _areasParent->localPosition.y;
}

void MapMenuController::BuildOldMap() {
  if (_newMap) _newMap->SetActive(false);
  if (_oldMap) _oldMap->SetActive(true);
  if (!_configuration || !_mapItemTemplate) return;
  for (const Configuration::Map& map : _configuration->Maps) {
    Engine::GameObject* page = Engine::InstantiateRect(_mapItemTemplate, _mapItemParent.get());
    // Side by side in configuration order, the first in view.
    page->transform()->localPosition = {static_cast<float>(_pageCount) * _pageSpacing, 0, 0};
    if (auto* item = page->GetComponentInChildren<MapItem>(true)) item->SetItem(map);
    ++_pageCount;
  }
  if (_scrollSnap) _scrollSnap->InitializeScroll(0);
}

void MapMenuController::DrawProgress() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  const int levelID = save->GameData().LevelID;
  const int shown = std::min({MaxMapLevels, levelID, static_cast<int>(_levels.size())});
  // An area whose first level is not reached yet is dimmed, as its locked buttons are.
  const int perArea = _areas.empty() ? 0 : static_cast<int>(_levels.size() / _areas.size());
  for (std::size_t a = 0; a < _areas.size(); ++a)
    if (Engine::Transform* area = _areas[a].get())
      if (levelID <= static_cast<int>(a) * perArea)
        if (auto* picture = area->gameObject()->GetComponent<Engine::Image>()) picture->color = LockedAreaTint;
  for (int index = 0; index < shown; ++index) {
    MapLevel* level = _levels[static_cast<size_t>(index)].get();
    if (!level) continue;
    level->gameObject()->SetActive(true);
    level->OpenLevel();
  }
  // Beyond the last button there is nothing to scroll to.
  if (levelID > MaxMapLevels || levelID < 1 || levelID > static_cast<int>(_levels.size())) return;
  MapLevel* target = _levels[static_cast<size_t>(levelID - 1)].get();
  if (!target || !_areasParent) return;
  // The button's height within the scrolled content, wherever in the area pieces it sits.
  const float buttonY = _areasParent->InverseTransformPoint(target->transform()->position()).y;
  Engine::Vector3 position = _areasParent->localPosition;
  position.y = _defaultPos - buttonY;
  _areasParent->SetLocalPosition(position);
}

}  // namespace MF

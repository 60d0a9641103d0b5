#pragma once
// The map screen. Two forms, picked by the feature flag Map: the new map, a vertically scrolled
// picture of area pieces with one button per level (levels reached show their stars, the next one
// its marker, and the view scrolls to it); and the old map, a snapping carousel of pages, one per
// entry of the map configuration.
#include <memory>
#include <vector>

#include "Scripts/Configuration/MapConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace MF {

namespace UI {
class ScrollSnap;
}
class MapLevel;

class MapMenuController : public Engine::Component {
 public:
  // The most level buttons the new map has.
  static constexpr int MaxMapLevels = 60;

  // The two forms' roots; the one in use is shown at the first initialisation.
  Engine::Ref<Engine::GameObject> _oldMap, _newMap;
  std::shared_ptr<const Configuration::MapConfiguration> _configuration;
  // The old map's carousel and where its pages are created, from the page template.
  Engine::Ref<UI::ScrollSnap> _scrollSnap;
  Engine::Ref<Engine::Transform> _mapItemParent;
  Engine::Template _mapItemTemplate;
  // The distance between two pages along the carousel.
  float _pageSpacing = 1080;
  // The new map's level buttons in level order (entry i is level i + 1) and its area pieces.
  std::vector<Engine::Ref<MapLevel>> _levels;
  std::vector<Engine::Ref<Engine::Transform>> _areas;
  // The new map's scrolled content and its scroll view.
  Engine::Ref<Engine::RectTransform> _areasParent;
  Engine::Ref<Engine::ScrollRect> _scrollRect;

  // Builds the form in use once, then draws the progress; runs each time the screen is enabled.
  void InitializeMap();

  // The old map's page in view (its carousel's last index within the pages).
  int CurrentPage() const { return _currentPage; }
  int PageCount() const { return _pageCount; }

  void OnEnable() override;

 private:
  void Initialize();
  void BuildNewMap();
  void BuildOldMap();
  void DrawProgress();
  void OnScrollIndexChanged(UI::ScrollSnap* sender, int index);
  bool UsesNewMap() const;

  float _defaultPos = 0;
  bool _isInitialized = false;
  int _pageCount = 0;
  int _currentPage = 0;
};

}  // namespace MF

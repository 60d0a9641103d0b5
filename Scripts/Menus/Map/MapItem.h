#pragma once
// One page of the old map: its picture, its area number and name, and its level range; an area
// not reached yet is greyed under a lock.
#include <vector>
#include "Scripts/Configuration/MapConfiguration.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

// How an area's picture is dimmed while the player has not reached it, on both map forms.
inline constexpr Engine::Color LockedAreaTint = {0.32f, 0.34f, 0.4f, 1};

class MapItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _mapImage;
  Engine::Ref<Engine::Text> _levelRangeText, _nameText;
  // Shown over the picture while the player has not reached the area's first level.
  std::vector<Engine::Ref<Engine::GameObject>> _lockObjects;

  // Fills the page from one entry of the map configuration.
  void SetItem(const Configuration::Map& map);
};

}  // namespace MF

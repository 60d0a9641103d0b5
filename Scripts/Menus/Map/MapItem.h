#pragma once
// One page of the old map: its picture, its area number and name, and its level range.
#include "Scripts/Configuration/MapConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class MapItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _mapImage;
  Engine::Ref<Engine::Text> _levelRangeText, _nameText;

  // Fills the page from one entry of the map configuration.
  void SetItem(const Configuration::Map& map);
};

}  // namespace MF

#pragma once
// One hero of the hero carousel: its figure, dressed in the skin of the hero's level.
#include <string>

#include "Scripts/Utilities/SpineController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class MenuHero : public Engine::Component {
 public:
  // The hero's figure.
  Engine::Ref<SpineController> _spine;

  // Dresses the figure in the skin of the level; on an error the figure keeps its skin.
  void InitializeHero(int heroIndex, int heroLevel);

  // The skin a hero wears at a level: hero 0 has five skins, every other hero ten, and a hero not
  // yet owned wears its first.
  static std::string SkinName(int heroIndex, int heroLevel);
};

}  // namespace MF

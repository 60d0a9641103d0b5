#pragma once
// One level button of the new map: a reached level shows its path piece and its stars, the level
// to play next its marker. A press opens the map's play popup for that level, which lets the
// player replay an older one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace MF {

class PopUp;

class MapLevel : public Engine::Component {
 public:
  // The level id, from 1.
  int id = 1;
  // The path piece leading to this level.
  Engine::Ref<Engine::GameObject> Path;
  // Three each, in star order.
  std::vector<Engine::Ref<Engine::GameObject>> _emptyStars, _fullStars;
  // The marker of the level to play next.
  Engine::Ref<Engine::GameObject> _selectedLevel;
  Engine::Ref<PopUp> _mapPlayPopUp;

  // Draws the button for the saved progress.
  void OpenLevel();
  // Bound to the level button.
  void OnLevelClicked();

 private:
  void DrawLevel();
  void ChooseLevel();
};

}  // namespace MF

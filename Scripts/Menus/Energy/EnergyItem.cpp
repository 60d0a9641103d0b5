#include "Scripts/Menus/Energy/EnergyItem.h"

#include <string>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/SceneConfiguration.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"

namespace MF {

namespace {

// The menu scene's name as the scene configuration gives it: the third part of a path such as
// "Assets/Scenes/1_Menu", or the last part of a shorter one (the shipped asset names it plainly).
std::string MenuSceneName() {
  const auto scenes = Configs::SceneConfiguration();
  // Without the asset, the name the scene loader uses for its first load.
  const std::string name = scenes ? scenes->MenuSceneName : "1_Menu";
  std::string part;
  int index = 0;
  size_t start = 0;
  while (true) {
    const size_t slash = name.find('/', start);
    part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (index == 2 || slash == std::string::npos) return part;
    start = slash + 1;
    ++index;
  }
}

}  // namespace

bool EnergyItem::InMenuScene() {
  const std::string menu = MenuSceneName();
  return Engine::SceneManager::GetActiveScene().name == menu;
}

void EnergyItem::SetUI(bool isEmpty) {
  const bool menu = InMenuScene();
  if (_image) {
    if (isEmpty) _image->sprite = menu ? ReferencesMenu::EnergyEmptySprite() : References::EnergyEmptySprite();
    else _image->sprite = menu ? ReferencesMenu::EnergyFullSprite() : References::EnergyFullSprite();
  }
  const float scale = isEmpty ? 1.0f : FullScale;
  transform()->localScale = {scale, scale, 1};
}

}  // namespace MF

#pragma once
// One icon of an energy display: full (and a little larger) or empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace MF {

class EnergyItem : public Engine::Component {
 public:
  static constexpr float FullScale = 1.4f;

  Engine::Ref<Engine::Image> _image;

  // Draws the icon with the pictures of the scene it is in (the menu's or the game scene's).
  void SetUI(bool isEmpty);

  // True while the menu scene is the active scene.
  static bool InMenuScene();
};

}  // namespace MF

#pragma once
// A UI picture. Data only for now; drawing and fill modes come with the UI toolkit.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class Image : public Component {
 public:
  // Tint multiplied into the picture; its alpha fades it.
  Color color = Color::white();
  // How much of the picture is shown, 0..1.
  float fillAmount = 1;
};

}  // namespace Engine

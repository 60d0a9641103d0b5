#pragma once
// A UI text label. Data only for now; rich text and drawing come with the UI toolkit.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class Text : public Component {
 public:
  // The text shown.
  std::string text;
  // Colour of the text; its alpha fades it.
  Color color = Color::black();
};

}  // namespace Engine

#pragma once
// One icon-and-amount pair on a shop card.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class ShopElement : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> Icon;
  Engine::Ref<Engine::Text> AmountText;
};

}  // namespace MF

#pragma once
// One reward card of the chest screen: the reward's picture and its name with the amount.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class ChestItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Text> _name;

  // Shows the picture and the text.
  void SetItem(std::shared_ptr<const Engine::Sprite> sprite, const std::string& name);
};

}  // namespace MF

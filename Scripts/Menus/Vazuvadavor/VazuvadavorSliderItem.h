#pragma once
// One small picture in an almanac card's slider. A chosen entry looks selected and cannot be
// pressed again; an entry the player has not unlocked shows the question icon and cannot be pressed.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MF {

class VazuvadavorSliderItem : public Engine::Component {
 public:
  enum class SliderButtonState { Unavailable = 0, Interactable = 1, Disabled = 2 };

  Engine::Ref<Engine::GameObject> _selectedBg, _normalBg;
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::RectTransform> _rectTransform;

  Engine::RectTransform* RectTransform() const { return _rectTransform.get(); }

  // Shows the entry; an available one calls onClick with its index when pressed.
  void SetItem(int index, std::shared_ptr<const Engine::Sprite> picture, bool isAvailable,
               std::function<void(int)> onClick);
  void SetButton(SliderButtonState state);

  bool IsAvailable() const { return _isAvailable; }
  SliderButtonState State() const { return _state; }

 private:
  bool _isAvailable = false;
  SliderButtonState _state = SliderButtonState::Unavailable;
};

}  // namespace MF

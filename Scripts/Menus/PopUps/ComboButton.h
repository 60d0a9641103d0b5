#pragma once
// A pre-level combo of the play popup: disabled without any owned, otherwise toggled between
// selected and not selected by a click.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class ComboButton : public Engine::Component {
 public:
  enum class State { Disabled = 0, Selected = 1, NotSelected = 2 };

  // [0] the normal background, [1] the selected one.
  std::vector<std::shared_ptr<const Engine::Sprite>> _bgSprites;
  Engine::Ref<Engine::Image> _bgImage;
  // Shown only while Disabled.
  Engine::Ref<Engine::GameObject> _disableObject;
  // Shown only while Selected.
  Engine::Ref<Engine::GameObject> _checkMark;
  // The owned amount.
  Engine::Ref<Engine::Text> _comboAmount;

  State GetState() const { return _state; }

  // Disabled without any owned, otherwise not selected; shows the amount.
  void SetComboButton(int amount);
  // Draws the state.
  void SetUI();
  // Toggles selected and not selected (disabled stays), with a shake.
  void ButtonClicked();

  void OnDisable() override;

 private:
  State _state = State::Disabled;
  Engine::TweenHandle _tween1;
};

}  // namespace MF

/*
 * Keeps one combo's state and redraws the whole button from it through SetUI. SetComboButton picks
 * the starting state from the owned amount, and ButtonClicked then flips between the other two.
 * The state starts as Disabled, which no click leaves, so SetComboButton has to run before clicks
 * have an effect.
 */
#include "Scripts/Menus/PopUps/ComboButton.h"

#include <string>

#include "engine/tween/Tweens.h"

namespace MF {

void ComboButton::SetComboButton(int amount) {
  _state = amount <= 0 ? State::Disabled : State::NotSelected;
  if (_comboAmount) _comboAmount->text = std::to_string(amount);
  SetUI();
}

void ComboButton::SetUI() {
  auto background = [this](size_t index) {
    if (_bgImage && index < _bgSprites.size()) _bgImage->sprite = _bgSprites[index];
  };
  auto show = [](const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  };
  const bool selected = _state == State::Selected;
  background(selected ? 1 : 0);
  show(_disableObject, _state == State::Disabled);
  if (_comboAmount) {
    // A negative amount ends up as zero too: for -1, SetComboButton writes "-1" first, then this
    // replaces it.
    if (_state == State::Disabled) _comboAmount->text = "0";
    _comboAmount->gameObject()->SetActive(!selected);
  }
  // A disabled button keeps its check mark as it was: it cannot have been selected.
  if (_state != State::Disabled) show(_checkMark, selected);
}

void ComboButton::ButtonClicked() {
  if (_state == State::Selected) _state = State::NotSelected;
  else if (_state == State::NotSelected) _state = State::Selected;
  // Ends a shake still running from a quick earlier click, so two shakes never scale the same
  // transform together.
  _tween1.Kill();
  Engine::Transform* shaken = transform();
  _tween1 = Engine::Tweens::ShakeScale(shaken, 0.4f, 0.2f, 10, 1, true).OnComplete([shaken] {
    Engine::Tweens::Scale(shaken, 1.0f, 0.1f);
  });
  SetUI();
}

void ComboButton::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  _tween1.Kill();
  // The scale-back that follows the shake belongs to the button too.
  Engine::Tweens::KillTweensOf(transform());
}

}  // namespace MF

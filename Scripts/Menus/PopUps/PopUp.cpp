#include "Scripts/Menus/PopUps/PopUp.h"

#include "engine/log/Debug.h"

namespace MF {

// Placeholder bodies until the popups are built: enough for a scene to open and close a dialog.
void PopUp::Open() {
  gameObject()->SetActive(true);
  if (_animator) _animator->Play("Enter");
}

void PopUp::Close() {
  if (_animator) _animator->Play("Exit");
}

void PopUp::DisableObject() { gameObject()->SetActive(false); }

void PopUp::SetTitle(const std::string& text) {
  if (_title) _title->text = text;
}

void PopUp::SetExplanation(const std::string& text) {
  if (_explanation) _explanation->text = text;
}

void PopUp::SetPlayOnButtonText(const std::string& text) {
  if (_playOnText) _playOnText->text = text;
}

void PopUp::SetListener(int index, std::function<void()> callback) {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) {
    Engine::Debug::LogError("PopUp button index out of range");
    return;
  }
  Engine::Button* button = _buttons[static_cast<size_t>(index)].get();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (callback) button->onClick.AddListener(std::move(callback));
}

void PopUp::ChangeActivationButton(int index, bool activate) {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
  if (Engine::Button* button = _buttons[static_cast<size_t>(index)].get()) button->gameObject()->SetActive(activate);
}

void PopUp::SetBoost(int, const std::string&, std::shared_ptr<const Engine::Sprite>) {}
void PopUp::SetPlay() {}
void PopUp::OpenStars(int) {}
void PopUp::SetSpine() {}
void PopUp::SetGoals() {}
void PopUp::SetWinPopUp() {}
void PopUp::RocketComboClicked() {}
void PopUp::BigRocketComboClicked() {}
void PopUp::MagnetComboClicked() {}
void PopUp::PlayClicked() {}
void PopUp::ClaimGiftClicked() { Close(); }
void PopUp::PolicyAcceptClicked() { Close(); }
void PopUp::PolicyDeclineClicked() { Close(); }
void PopUp::OpenPrivacyPolicyURL() {}
void PopUp::OnDisable() {}
Engine::Coroutine PopUp::StarAnimationCor() { co_return; }

void ComboButton::SetComboButton(int amount) { _state = amount <= 0 ? State::Disabled : State::NotSelected; }
void ComboButton::SetUI() {}
void ComboButton::ButtonClicked() {}
void ComboButton::OnDisable() {}

}  // namespace MF

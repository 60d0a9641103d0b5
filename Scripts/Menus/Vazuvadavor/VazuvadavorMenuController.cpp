/*
 * Slides the almanac's strip from card to card and keeps the sub-menu buttons in step. The first
 * enabling fills the cards and sets the buttons' starting state; later a click swaps the usable
 * button, shows the cards on the way and moves the strip. The current sub-menu changes only when
 * the slide completes, and the other cards are hidden at that moment.
 */
#include "Scripts/Menus/Vazuvadavor/VazuvadavorMenuController.h"

#include <algorithm>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorItem.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSubMenuButton.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

// The sub-menu button that has no card.
constexpr int kLockedButton = 3;

}  // namespace

void VazuvadavorMenuController::OnEnable() {
  if (!_isInitialized) Initialize();
}

void VazuvadavorMenuController::OnDisable() { _slideTween.Kill(); }

void VazuvadavorMenuController::Initialize() {
  _isInitialized = true;
  if (!_configuration) _configuration = Configs::VazuvadavorConfiguration();
  if (_configuration) {
    // The place in _items decides which list a card gets and has to match the ZombieSubMenu
    // values; a short list or an unset card is skipped.
    if (_items.size() > 0 && _items[0]) _items[0]->Initialize(_configuration->Zombies);
    if (_items.size() > 1 && _items[1]) _items[1]->Initialize(_configuration->Items);
    if (_items.size() > 2 && _items[2]) _items[2]->Initialize(_configuration->Boosts);
  }
  // The screen starts on card 0, so the button leading there starts out unusable.
  SetButtonInteractable(0, false);
  if (kLockedButton < static_cast<int>(_subMenuButtons.size())) {
    if (auto* locked = _subMenuButtons[kLockedButton].get()) {
      locked->ChangeLockState(true);
      locked->ChangeButtonInteractibility(false);
    }
  }
}

void VazuvadavorMenuController::SetButtonInteractable(int index, bool interactable) {
  if (index < 0 || index >= static_cast<int>(_subMenuButtons.size())) return;
  if (auto* button = _subMenuButtons[static_cast<size_t>(index)].get())
    button->ChangeButtonInteractibility(interactable);
}

void VazuvadavorMenuController::SetCardActive(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(_items.size())) return;
  if (auto* card = _items[static_cast<size_t>(index)].get()) card->gameObject()->SetActive(active);
}

void VazuvadavorMenuController::ChangeMenuButtonClicked(ZombieSubMenu nextSubMenu) {
  const int next = static_cast<int>(nextSubMenu);
  const int current = static_cast<int>(_currentSubMenu);
  // Checked before anything changes, so a refused click leaves buttons and cards as they were.
  if (next < 0 || next >= static_cast<int>(_items.size()) || !_cardsParent) return;
  // Enabling comes first so that a click for the current card still ends with its button unusable.
  SetButtonInteractable(current, true);
  SetButtonInteractable(next, false);
  // The cards between stay visible while the strip slides over them.
  for (int i = std::min(current, next); i <= std::max(current, next); ++i) SetCardActive(i, true);
  _slideTween.Kill();
  Engine::Vector2 target = _cardsParent->anchoredPosition;
  // Cards lie to the right at multiples of the spacing, so the strip moves left: card 2 needs 2 *
  // -1400 = -2800. The strip's y is kept.
  target.x = static_cast<float>(next) * -CardSpacing;
  _slideTween = Engine::Tweens::AnchorPos(_cardsParent.get(), target, SlideTime).OnComplete([this, nextSubMenu] {
    _currentSubMenu = nextSubMenu;
    // Hiding waits for the end of the slide, as a card hidden sooner would vanish while still in
    // view.
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) SetCardActive(i, i == static_cast<int>(nextSubMenu));
  });
}

}  // namespace MF

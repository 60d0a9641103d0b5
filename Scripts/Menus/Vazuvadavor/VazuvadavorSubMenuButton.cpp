/*
 * Passes a press on to the almanac's menu controller and lets that controller set the button's
 * lock and usability.
 */
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSubMenuButton.h"

#include "Scripts/Menus/Vazuvadavor/VazuvadavorMenuController.h"

namespace MF {

void VazuvadavorSubMenuButton::ButtonClicked() {
  if (_menuController) _menuController->ChangeMenuButtonClicked(_subMenu);
}

void VazuvadavorSubMenuButton::ChangeLockState(bool activate) {
  for (const auto& lock : _lockObjects)
    if (lock) lock->SetActive(activate);
}

// Does not touch the lock objects; a locked button needs ChangeLockState as well.
void VazuvadavorSubMenuButton::ChangeButtonInteractibility(bool interactable) {
  if (_button) _button->interactable = interactable;
}

}  // namespace MF

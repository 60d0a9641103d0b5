/*
 * Sets up one slider entry and switches its look together with whether it can be pressed. SetItem
 * picks the starting state from availability; the owning card later calls SetButton as the
 * selection moves.
 */
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSliderItem.h"

#include "Scripts/Menus/Common/ReferencesMenu.h"

namespace MF {

void VazuvadavorSliderItem::SetItem(int index, std::shared_ptr<const Engine::Sprite> picture, bool isAvailable,
                                    std::function<void(int)> onClick) {
  _isAvailable = isAvailable;
  if (!isAvailable) {
    SetButton(SliderButtonState::Unavailable);
    if (_image) _image->sprite = ReferencesMenu::VazuvadavorQuestionIcon();
    return;
  }
  SetButton(SliderButtonState::Interactable);
  if (_button) {
    // Cleared first, so that filling the same entry again does not make one press report twice.
    _button->onClick.RemoveAllListeners();
    if (onClick) _button->onClick.AddListener([onClick, index] { onClick(index); });
  }
  if (_image) _image->sprite = std::move(picture);
}

void VazuvadavorSliderItem::SetButton(SliderButtonState state) {
  _state = state;
  // Disabled is the chosen entry; Unavailable shares the normal background with Interactable but
  // cannot be pressed.
  const bool selected = state == SliderButtonState::Disabled;
  if (_selectedBg) _selectedBg->SetActive(selected);
  if (_normalBg) _normalBg->SetActive(!selected);
  if (_button) _button->interactable = state == SliderButtonState::Interactable;
}

}  // namespace MF

/*
 * Carries values between a row's control, the saved settings and the sound or notification
 * services. Showing a saved value goes only to the control and the icon, while a change by the
 * player is also saved and applied. The sound and save services are looked up on each change, and
 * a missing one is passed over.
 */
#include "Scripts/Menus/Settings/SettingsItem.h"

#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF {

void SettingsItem::SetSliderValue(float newValue) {
  if (_slider) _slider->SetValueWithoutNotify(newValue);
  ColourIcon(newValue);
}

void SettingsItem::SetToggleValue(bool isOn) {
  // Without notifying: showing the saved state must not reschedule anything.
  if (_toggle) _toggle->SetIsOnWithoutNotify(isOn);
}

void SettingsItem::OnSliderValueChanged() {
  if (!_slider) return;
  const float value = _slider->value();
  auto* save = Save::SaveGame::Instance();
  auto* sound = SoundController::Instance();
  if (_itemType == ItemType::Music) {
    if (save) save->SettingsData().ChangeMusic(value);
    if (sound) sound->SetMusicVolume(value);
  } else if (_itemType == ItemType::Sound) {
    if (save) save->SettingsData().ChangeSound(value);
    if (sound) sound->SetVolume(value);
  }
  ColourIcon(value);
}

void SettingsItem::OnToggleValueChanged() {
  auto* save = Save::SaveGame::Instance();
  if (!_toggle || !save) return;
  const bool isOn = _toggle->isOn();
  save->SettingsData().IsNotificationsOn = isOn;
  if (isOn) save->NotifData().SendGeneralNotif();
  else save->NotifData().CancelNotif(Save::NotifType::All);
}

void SettingsItem::SetOnOff() {
  if (!_slider) return;
  // Set quietly and then handled by the direct call, so the change is saved and applied once. A
  // level of 0.8 becomes 0, and the next press gives 0.5, not 0.8.
  _slider->SetValueWithoutNotify(_slider->value() > 0 ? 0 : UnmutedLevel);
  OnSliderValueChanged();
}

void SettingsItem::ColourIcon(float value) {
  // Only exactly 0 counts as muted; a level of 0.01 still shows white.
  if (_icon) _icon->color = value != 0 ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 0, 0, 1};
}

}  // namespace MF

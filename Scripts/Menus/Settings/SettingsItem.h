#pragma once
// One row of the settings panel: a volume slider with its mute button (Sound, Music) or the
// notifications switch (Notification). Every change lands in the saved settings at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace MF {

class SettingsItem : public Engine::Component {
 public:
  enum class ItemType { Sound = 0, Music = 1, Notification = 2 };

  // The level a mute button gives back, whatever the level was before muting.
  static constexpr float UnmutedLevel = 0.5f;

  // The row's icon: white while it sounds, red at 0.
  Engine::Ref<Engine::Image> _icon;
  // Sound and Music: the level, 0 to 1.
  Engine::Ref<Engine::Slider> _slider;
  // Notification: the switch.
  Engine::Ref<Engine::Toggle> _toggle;
  ItemType _itemType = ItemType::Sound;

  // Shows a level without saving or applying it, and colours the icon for it.
  void SetSliderValue(float newValue);
  // Shows the switch's state without acting on it.
  void SetToggleValue(bool isOn);
  // The slider moved: saves the level and applies it to the sound service.
  void OnSliderValueChanged();
  // The switch flipped: saves it and reschedules or cancels the notifications.
  void OnToggleValueChanged();
  // The mute button: a sounding slider goes to 0, a silent one to UnmutedLevel.
  void SetOnOff();

 private:
  void ColourIcon(float value);
};

}  // namespace MF

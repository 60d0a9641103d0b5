#pragma once
#include "engine/event/Event.h"

namespace MF::Save {

// The player's settings.
class SettingsData {
 public:
  // Effects volume, 0 to 1.
  float SoundLevel = 0.5f;
  // Music volume, 0 to 1.
  float MusicLevel = 0.5f;
  // Local notifications allowed.
  bool IsNotificationsOn = true;
  // The rate-us flow is finished.
  bool IsRated = false;
  // Idle hints shown.
  bool IsHintOn = true;

  // Raised after the effects volume changed.
  static inline Engine::Event<> SoundLevelChanged;
  // Raised after the music volume changed.
  static inline Engine::Event<> MusicLevelChanged;
  // Raised after hints were switched on or off.
  static inline Engine::Event<> HintChanged;

  // Sets the effects volume and announces it.
  void ChangeSound(float newLevel);
  // Sets the music volume and announces it.
  void ChangeMusic(float newLevel);
  // Switches hints of the saved settings (the record the save game holds) and announces it.
  void ChangeHint(bool val);
};

}  // namespace MF::Save

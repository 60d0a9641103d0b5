#include "Scripts/SaveGame/SettingsData.h"

#include "Scripts/SaveGame/SaveGame.h"

namespace MF::Save {

void SettingsData::ChangeSound(float newLevel) {
  SoundLevel = newLevel;
  SoundLevelChanged.Invoke();
}

void SettingsData::ChangeMusic(float newLevel) {
  MusicLevel = newLevel;
  MusicLevelChanged.Invoke();
}

void SettingsData::ChangeHint(bool val) {
  // The switch always lands on the saved record, whichever copy it was called on.
  SaveGame* saveGame = SaveGame::Instance();
  SettingsData& saved = saveGame ? saveGame->SettingsData() : *this;
  saved.IsHintOn = val;
  HintChanged.Invoke();
}

}  // namespace MF::Save

/*
 * Runs the in-level settings panel: opening it takes input from the player, and closing it gives
 * input back only during a puzzle turn. The toggles write to the saved settings first and then
 * show what is stored there. s_openPanel mirrors the open panel for the static IsPanelOpen, so it
 * has to change together with _isOpen. Leaving goes straight to the menu or through the exit popup
 * to ConfirmExit, which records the loss before the scene changes.
 */
#include "Scripts/Game/UI/InGameSettingController.h"

#include <string>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/UserReporting.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

using Type = GameManager::State::Type;

// These are the state names the toggle animators must contain.
const char* Toggle(bool active) { return active ? "Active" : "Disabled"; }

void Show(const Engine::Ref<Engine::Animator>& animator, bool active) {
  if (Engine::Animator* a = animator.get()) a->Play(Toggle(active));
}

// The limit itself is off: 0.01 counts as silent, 0.02 as on.
bool IsOff(float level) { return level <= InGameSettingController::OffLevel; }

// Without a manager the state is None, so closing the panel does not return input and leaving is
// not treated as leaving an ended level.
Type LevelState() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->CurrentState() : Type::None;
}

void SetCanPlay(bool canPlay) {
  if (PlayerController* player = References::PlayerController()) player->SetCanPlay(canPlay);
}

}  // namespace

void InGameSettingController::Awake() {
  // The names must match the strings passed to Invoke, which finds the delayed methods through
  // them.
  RegisterMethod("SetSettings", [this] { SetSettings(); });
  RegisterMethod("SendBugReport", [this] { SendBugReport(); });
}

void InGameSettingController::OnDisable() {
  // Drops a pending SetSettings or SendBugReport, so neither runs on a disabled panel.
  CancelInvoke();
  // A panel that is gone holds no input back.
  if (s_openPanel.get() == this) s_openPanel = {};
}

bool InGameSettingController::IsPanelOpen() {
  const InGameSettingController* panel = s_openPanel.get();
  return panel && panel->_isOpen;
}

void InGameSettingController::SettingButtonClicked() {
  if (_isOpen) {
    // Input belongs to the puzzle turn only: closing over a battle or an ended level leaves it
    // to the level flow.
    _isOpen = false;
    if (s_openPanel.get() == this) s_openPanel = {};
    if (LevelState() == Type::Match3Playing) SetCanPlay(true);
    if (Engine::Animator* a = _settingsAnim.get()) a->Play("Close");
    return;
  }
  // Input goes off before the panel is marked open, and the toggles take on the saved state 0.1
  // seconds later.
  SetCanPlay(false);
  _isOpen = true;
  s_openPanel = Engine::Ref<InGameSettingController>(this);
  Invoke("SetSettings", SetSettingsDelay);
  if (Engine::Animator* a = _settingsAnim.get()) a->Play("Open");
}

void InGameSettingController::SetSettings() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  const Save::SettingsData& settings = save->SettingsData();
  Show(_soundButtonAnim, !IsOff(settings.SoundLevel));
  Show(_musicButtonAnim, !IsOff(settings.MusicLevel));
  Show(_hintButtonAnim, settings.IsHintOn);
}

void InGameSettingController::SoundButtonClicked() {
  ToggleVolume(&Save::SettingsData::SoundLevel, &Save::SettingsData::ChangeSound, &SoundController::SetVolume,
               _soundButtonAnim);
}

void InGameSettingController::MusicButtonClicked() {
  ToggleVolume(&Save::SettingsData::MusicLevel, &Save::SettingsData::ChangeMusic, &SoundController::SetMusicVolume,
               _musicButtonAnim);
}

// The member pointers choose which volume is read, changed and applied, so sound and music share
// one path. A level of 0.4 goes to 0 on the first click and to 1 on the next; the earlier 0.4 is
// not restored. The level is read back after the change, so the controller receives the stored
// value.
void InGameSettingController::ToggleVolume(float Save::SettingsData::*level, void (Save::SettingsData::*change)(float),
                                           void (SoundController::*apply)(float),
                                           const Engine::Ref<Engine::Animator>& shown) {
  PlaySound(AudioNames::ButtonClick);
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  Save::SettingsData& settings = save->SettingsData();
  // An off level goes to full, anything else to silence.
  const bool wasOff = IsOff(settings.*level);
  (settings.*change)(wasOff ? 1.0f : 0.0f);
  if (SoundController* sound = SoundController::Instance()) (sound->*apply)(settings.*level);
  Show(shown, wasOff);
}

void InGameSettingController::HintButtonClicked() {
  PlaySound(AudioNames::ButtonClick);
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  Save::SettingsData& settings = save->SettingsData();
  settings.ChangeHint(!settings.IsHintOn);
  Show(_hintButtonAnim, settings.IsHintOn);
}

void InGameSettingController::ReportBugButtonCliced() {
  if (Engine::GameObject* panel = _reportPanel.get()) panel->SetActive(true);
  Invoke("SendBugReport", SendBugReportDelay);
}

void InGameSettingController::SendBugReport() {
  // The callback holds its own reference to the report panel instead of this, so it can arrive
  // after the panel is gone and then does nothing. Without a reporting component the panel is
  // hidden at once.
  Engine::Ref<Engine::GameObject> panel = _reportPanel;
  auto hidePanel = [panel] {
    if (Engine::GameObject* go = panel.get()) go->SetActive(false);
  };
  UserReporting* reporting = _userReporting.get();
  if (!reporting) {
    hidePanel();
    return;
  }
  reporting->CreateUserReport(hidePanel);
}

void InGameSettingController::BackToMainMenuClicked() {
  // An ended level has had its result counted already: leaving it records nothing more.
  if (BoardServices::GameLevelID() <= LastFreeExitLevel || LevelState() == Type::LevelEnded) {
    SceneLoader::LoadMenu();
    return;
  }
  PopUp* popUp = _exitPopup.get();
  if (!popUp) return;
  Engine::Ref<PopUp> popUpRef = popUp;
  // Both listeners are set before the popup opens, so its buttons act as soon as it shows.
  popUp->SetListener(0, [popUpRef] {
    if (PopUp* p = popUpRef.get()) p->Close();
  });
  popUp->SetListener(1, [] { ConfirmExit(); });
  popUp->Open();
}

void InGameSettingController::ConfirmExit() {
  // The state is checked again because the level may have ended while the popup was open; counting
  // a loss then would record a second result.
  if (LevelState() == Type::LevelEnded) {
    SceneLoader::LoadMenu();
    return;
  }
  if (Save::SaveGame* save = Save::SaveGame::Instance()) save->StatsData().LevelEnded(false);
  auto level = BoardServices::CurrentLevel();
  // The running level's ID is preferred for the events, with the saved one as fallback when there
  // is no current level.
  const int levelID = level ? level->LevelID : BoardServices::GameLevelID();
  if (FirebaseController* firebase = FirebaseController::Instance())
    firebase->SendCustomEventParam("level_exit", FirebaseController::CustomParams({"id"}, {std::to_string(levelID)}));
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("LevelExit:Level_{0}", levelID));
  SceneLoader::LoadMenu();
}

}  // namespace MF

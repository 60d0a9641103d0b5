#pragma once
// The small settings panel of a level: it opens over the level (taking pointer input away),
// switches sound, music and hints, starts a bug report and leads back to the menu, asking first
// from level 21 on, where leaving counts as a lost level. Every operation is a button's.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace MF {

class PopUp;
class SoundController;
class UserReporting;
namespace Save {
class SettingsData;
}

class InGameSettingController : public Engine::Component {
 public:
  // A sound or music level at most this counts as off.
  static constexpr float OffLevel = 0.01f;
  // From this level on leaving asks first and counts as a loss.
  static constexpr int LastFreeExitLevel = 20;
  // Seconds before the toggles show the settings, and before the report is made.
  static constexpr float SetSettingsDelay = 0.1f;
  static constexpr float SendBugReportDelay = 0.1f;

  // The panel's animator ("Open", "Close") and the toggles' ("Active", "Disabled").
  Engine::Ref<Engine::Animator> _settingsAnim;
  Engine::Ref<Engine::Animator> _soundButtonAnim, _musicButtonAnim, _hintButtonAnim;
  // The leave confirmation: button 0 stays, button 1 leaves.
  Engine::Ref<PopUp> _exitPopup;
  // Shown while a bug report is made, and the component that makes it.
  Engine::Ref<Engine::GameObject> _reportPanel;
  Engine::Ref<UserReporting> _userReporting;

  // Opens or closes the panel.
  void SettingButtonClicked();
  // Toggle the effects volume, the music volume and the hints.
  void SoundButtonClicked();
  void MusicButtonClicked();
  void HintButtonClicked();
  // Starts a bug report.
  void ReportBugButtonCliced();
  // Leaves the level for the menu.
  void BackToMainMenuClicked();
  // Shows each toggle's state from the saved settings (run by name).
  void SetSettings();
  // Asks for the report; its end hides the report panel (run by name).
  void SendBugReport();

  bool IsOpen() const { return _isOpen; }
  // True while a level's settings panel is open: a puzzle turn that starts then keeps the input off.
  static bool IsPanelOpen();

  void Awake() override;
  void OnDisable() override;

 private:
  // Leaving after a confirmation: the loss and its events, then the menu.
  static void ConfirmExit();
  // Switches a volume of the settings between off and full, applies it and shows it.
  static void ToggleVolume(float Save::SettingsData::*level, void (Save::SettingsData::*change)(float),
                           void (SoundController::*apply)(float), const Engine::Ref<Engine::Animator>& shown);

  bool _isOpen = false;
  // The panel that is open now, if any.
  static inline Engine::Ref<InGameSettingController> s_openPanel;
};

}  // namespace MF

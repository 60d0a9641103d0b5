/*
 * Opens and closes the settings panel with two tweens side by side, one on the background's alpha
 * and one on the panel's local y. Both directions kill the running pair first, so a quick reversal
 * does not leave two tweens pulling at one object. Opening activates the objects before moving
 * them; closing deactivates them only when the slide completes.
 */
#include "Scripts/Menus/Settings/SettingsController.h"

#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

void PlayClick() { PlaySound(AudioNames::ButtonClick); }

// Keeps x and z, so the slide is purely vertical.
Engine::Vector3 AtY(Engine::Transform* t, float y) {
  Engine::Vector3 p = t->localPosition;
  p.y = y;
  return p;
}

}  // namespace

void SettingsController::OpenSettings() {
  PlayClick();
  if (_menu) _menu->SetActive(true);
  if (_bgBlack) _bgBlack->gameObject()->SetActive(true);
  KillTweens();
  // Reopening during a closing fade restarts the darkening from clear, while the panel slides on
  // from wherever it stands.
  SetBackgroundAlpha(0);
  if (_bgBlack) _tween1 = Engine::Tweens::Fade(_bgBlack.get(), BackgroundAlpha, MoveTime);
  if (_menu) {
    Engine::Transform* panel = _menu->transform();
    _tween2 = Engine::Tweens::LocalMove(panel, AtY(panel, 0), MoveTime);
  }

  // Without a save the panel still opens, and its rows keep what they last showed.
  auto* save = Save::SaveGame::Instance();
  if (!save) return;
  const Save::SettingsData& settings = save->SettingsData();
  if (_soundItem) _soundItem->SetSliderValue(settings.SoundLevel);
  if (_musicItem) _musicItem->SetSliderValue(settings.MusicLevel);
  if (_notifItem) _notifItem->SetToggleValue(settings.IsNotificationsOn);
}

void SettingsController::CloseSettings() {
  PlayClick();
  KillTweens();
  // The fade starts from full dark, even when the opening fade had not got there yet.
  SetBackgroundAlpha(1);
  if (_bgBlack) _tween1 = Engine::Tweens::Fade(_bgBlack.get(), 0, MoveTime);
  if (!_menu) return;
  Engine::Transform* panel = _menu->transform();
  // The callback captures its own references instead of this, and tests them when it runs.
  Engine::Ref<Engine::GameObject> menu = _menu;
  Engine::Ref<Engine::Image> bg = _bgBlack;
  _tween2 = Engine::Tweens::LocalMove(panel, AtY(panel, HiddenY), MoveTime).OnComplete([menu, bg] {
    if (menu) menu->SetActive(false);
    if (bg) bg->gameObject()->SetActive(false);
  });
}

void SettingsController::OnDisable() { KillTweens(); }

void SettingsController::KillTweens() {
  _tween1.Kill();
  _tween2.Kill();
}

void SettingsController::SetBackgroundAlpha(float alpha) {
  if (_bgBlack) _bgBlack->color.a = alpha;
}

}  // namespace MF

/*
 * Fills a dialog's widgets, turns button presses into save changes or scene loads, and plays the
 * enter and exit animations. A play popup goes through SetPlay before its combo clicks, because
 * SetPlay puts the buttons and the saved pre-level flags into the same starting state and each
 * click then flips both. Those flags live in the shared save data, so they last until Close or the
 * next SetPlay clears them. The widget references that are used may be unset, and the code then
 * skips that part.
 */
#include "Scripts/Menus/PopUps/PopUp.h"

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/MiscConfiguration.h"
#include "Scripts/Menus/PopUps/StarBoom.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/StringFormat.h"
#include "engine/io/Application.h"
#include "engine/log/Debug.h"

namespace MF {

namespace {

void ClearPreLevelChoices(Save::GameData& game) {
  game.WillRocketBeUsed = false;
  game.WillBigRocketBeUsed = false;
  game.WillMagnetBeUsed = false;
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// The localized word comes first, then a space and the number: with "Level" as the translation,
// level 7 gives "Level 7".
std::string PopUp::LevelTitle(int levelID) { return Engine::Format("{0} {1}", Localization::Text("level"), levelID); }

void PopUp::Open() {
  gameObject()->SetActive(true);
  if (_animator) _animator->Play("Enter");
}

void PopUp::Close() {
  if (_animator) _animator->Play("Exit");
  // The other types leave here, so closing one of them keeps the saved flags and level untouched.
  if (_type != PopUpType::Play && _type != PopUpType::Map) return;
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  Save::GameData& game = save->GameData();
  ClearPreLevelChoices(game);
  // The map may have pointed the play button at an older level; closing gives it back.
  if (_type == PopUpType::Map) game.LevelID = game.CurrentLevelID;
}

void PopUp::DisableObject() { gameObject()->SetActive(false); }

void PopUp::SetTitle(const std::string& text) { SetText(_title, text); }

void PopUp::SetExplanation(const std::string& text) { SetText(_explanation, text); }

void PopUp::SetPlayOnButtonText(const std::string& text) { SetText(_playOnText, text); }

// Old listeners go first, so setting up a reused popup again does not stack callbacks and run an
// earlier one too. An empty callback leaves the button without listeners, and an index outside the
// list is logged and changes nothing.
void PopUp::SetListener(int index, std::function<void()> callback) {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) {
    Engine::Debug::LogError("PopUp button index out of range");
    return;
  }
  Engine::Button* button = _buttons[static_cast<size_t>(index)].get();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (callback) button->onClick.AddListener(std::move(callback));
}

void PopUp::ChangeActivationButton(int index, bool activate) {
  if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
  if (Engine::Button* button = _buttons[static_cast<size_t>(index)].get()) button->gameObject()->SetActive(activate);
}

// The price is the number followed by a sprite tag, so the currency icon is part of the text
// itself.
void PopUp::SetBoost(int cost, const std::string& explanation, std::shared_ptr<const Engine::Sprite> sprite) {
  SetText(_boostCost, Engine::Format("{0}<sprite=0>", cost));
  SetExplanation(explanation);
  if (_boostImage) _boostImage->sprite = std::move(sprite);
}

void PopUp::SetPlay() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  SetTitle(LevelTitle(save->GameData().LevelID));
  const Save::PlayerData& player = save->PlayerData();
  if (_rocketComboButton) _rocketComboButton->SetComboButton(player.RocketAmount);
  if (_bigRocketComboButton) _bigRocketComboButton->SetComboButton(player.BigRocketAmount);
  if (_magnetComboButton) _magnetComboButton->SetComboButton(player.MagnetAmount);
  // The combo buttons have just been set to disabled or not selected, so false flags match them;
  // ToggleCombo only flips and relies on this.
  ClearPreLevelChoices(save->GameData());
}

// With three images and star 2, images 0 and 1 become full and image 2 empty. Zero or less empties
// all of them, and a number above the image count fills all.
void PopUp::OpenStars(int star) {
  for (size_t i = 0; i < _playStars.size(); ++i)
    if (Engine::Image* image = _playStars[i].get()) image->sprite = static_cast<int>(i) < star ? _fullStar : _emptyStar;
}

namespace {

// A click on a combo: the flag follows the button, so it is true exactly while it shows Selected.
void ToggleCombo(ComboButton* button, bool& flag) {
  if (!button) return;
  button->ButtonClicked();
  // A disabled combo ignores the click, so its flag must stay false as well.
  if (button->GetState() != ComboButton::State::Disabled) flag = !flag;
}

}  // namespace

void PopUp::RocketComboClicked() {
  if (auto* save = Save::SaveGame::Instance()) ToggleCombo(_rocketComboButton.get(), save->GameData().WillRocketBeUsed);
}

void PopUp::BigRocketComboClicked() {
  if (auto* save = Save::SaveGame::Instance())
    ToggleCombo(_bigRocketComboButton.get(), save->GameData().WillBigRocketBeUsed);
}

void PopUp::MagnetComboClicked() {
  if (auto* save = Save::SaveGame::Instance()) ToggleCombo(_magnetComboButton.get(), save->GameData().WillMagnetBeUsed);
}

// Leaves without Close, which would clear the chosen combos and, on a map popup, put LevelID back
// before the game scene loads.
void PopUp::PlayClicked() { SceneLoader::LoadGame(); }

void PopUp::ClaimGiftClicked() { Close(); }

namespace {

// One answer sets both consent flags. Declining still marks the question as decided, with the
// other two false.
void DecidePrivacy(bool accepted) {
  Save::SaveGame* save = Save::SaveGame::Instance();
  if (!save) return;
  Save::PlayerData& player = save->PlayerData();
  player.PrivacyPolicyDecided = true;
  player.PrivacyPolicyAccepted = accepted;
  player.ShowPersonalizedAds = accepted;
}

}  // namespace

void PopUp::PolicyAcceptClicked() {
  DecidePrivacy(true);
  Close();
}

void PopUp::PolicyDeclineClicked() {
  DecidePrivacy(false);
  Close();
}

void PopUp::OpenPrivacyPolicyURL() {
  // The address is a setting, so a new policy page needs no new build.
  if (auto misc = Configs::MiscConfiguration(); misc && !misc->PrivacyPolicyUrl.empty())
    Engine::Application::OpenURL(misc->PrivacyPolicyUrl);
}

void PopUp::OnDisable() {
  // Stopping the star routine keeps it from adding tweens to the list that is emptied next.
  StopAllCoroutines();
  KillStarTweens();
}

void PopUp::KillStarTweens() {
  for (Engine::TweenHandle& tween : _starTweens) tween.Kill();
  _starTweens.clear();
}

}  // namespace MF

/*
 * Answers static lookups through one weak handle, _instance, which OnEnable points at the registry
 * just enabled. The accessors pass a member field to Field or, for sprites, to SpriteField, which
 * test the registry before reading it. A null result means no live registry or an entry that is
 * unset or gone, so callers must allow for it.
 */
#include "Scripts/Menus/Common/ReferencesMenu.h"

#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/Chests/ChestOpener.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Energy/EnergyController.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/Menus/Home/DailyRewardController.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/Tutorial/TutorialController.h"

namespace MF {

namespace {
// The field of the live registry, empty without one.
template <class T>
T* Field(const Engine::Ref<ReferencesMenu>& instance, Engine::Ref<T> ReferencesMenu::*field) {
  // Takes a pointer to the member, not its value, so the registry is tested before anything in it
  // is read. The raw pointer returned keeps nothing alive; code that waits across frames needs a
  // Ref.
  ReferencesMenu* registry = instance.get();
  return registry ? (registry->*field).get() : nullptr;
}
// Sprites are held by shared pointers, not Refs: the caller gets a copy that stays valid after the
// registry is gone.
template <class T>
std::shared_ptr<const Engine::Sprite> SpriteField(const Engine::Ref<ReferencesMenu>& instance,
                                                  T ReferencesMenu::*field) {
  ReferencesMenu* registry = instance.get();
  return registry ? registry->*field : nullptr;
}
}  // namespace

// Keeps no link to the earlier registry: once the newest is destroyed, lookups stay empty until
// another OnEnable, even if an older one still lives.
void ReferencesMenu::OnEnable() { _instance = this; }

// Inside ReferencesMenu this name is the method and hides the class, so the type needs its MF::
// there.
MF::MainMenuController* ReferencesMenu::MainMenuController() {
  return Field(_instance, &ReferencesMenu::_mainMenuController);
}
std::shared_ptr<const Engine::Sprite> ReferencesMenu::VazuvadavorQuestionIcon() {
  return SpriteField(_instance, &ReferencesMenu::_vazuvadavorQuestionIcon);
}
MF::HeroMenuController* ReferencesMenu::HeroMenuController() {
  return Field(_instance, &ReferencesMenu::_heroMenuController);
}
MF::DailyRewardController* ReferencesMenu::DailyRewardController() {
  return Field(_instance, &ReferencesMenu::_dailyRewardController);
}
std::shared_ptr<const Engine::Sprite> ReferencesMenu::EnergyFullSprite() {
  return SpriteField(_instance, &ReferencesMenu::_energyFullSprite);
}
std::shared_ptr<const Engine::Sprite> ReferencesMenu::EnergyEmptySprite() {
  return SpriteField(_instance, &ReferencesMenu::_energyEmptySprite);
}
MF::EnergyController* ReferencesMenu::EnergyController() {
  return Field(_instance, &ReferencesMenu::_energyController);
}
MF::MoneyEarnAnimation* ReferencesMenu::MoneyEarnAnimation() {
  return Field(_instance, &ReferencesMenu::_moneyEarnAnimation);
}
MF::ChestOpener* ReferencesMenu::ChestOpener() { return Field(_instance, &ReferencesMenu::_chestOpener); }
MF::EnergyPopUp* ReferencesMenu::EnergyPopUp() { return Field(_instance, &ReferencesMenu::_energyPopUp); }
MF::TutorialController* ReferencesMenu::TutorialController() {
  return Field(_instance, &ReferencesMenu::_tutorialController);
}
MF::UI::ScrollSnap* ReferencesMenu::HeroMenuScroll() { return Field(_instance, &ReferencesMenu::_heroMenuScroll); }
MF::PlayerController* ReferencesMenu::PlayerController() {
  return Field(_instance, &ReferencesMenu::_playerController);
}
MF::HomeMenuController* ReferencesMenu::HomeMenuController() {
  return Field(_instance, &ReferencesMenu::_homeMenuController);
}
// A separate entry from the carousel, so it can be null while HeroMenuScroll is not.
Engine::Canvas* ReferencesMenu::HeroMenuScrollViewportCanvas() {
  return Field(_instance, &ReferencesMenu::_heroMenuScrollViewportCanvas);
}
Engine::RectTransform* ReferencesMenu::HeroUpgradeButtonRect() {
  return Field(_instance, &ReferencesMenu::_heroUpgradeButtonRect);
}

}  // namespace MF

#pragma once
// The menu scene's registry: every menu part reaches the others through its static properties
// instead of searching the scene. The newest enabled registry wins. Entries are weak handles, so
// once the menu scene is gone every property reads as empty instead of dangling.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace MF {

class ChestOpener;
class DailyRewardController;
class EnergyController;
class EnergyPopUp;
class HeroMenuController;
class HomeMenuController;
class MainMenuController;
class MoneyEarnAnimation;
class PlayerController;
class TutorialController;
namespace UI {
class ScrollSnap;
}

class ReferencesMenu : public Engine::Component {
 public:
  // The scene's references, set by the scene builder.
  Engine::Ref<MF::MainMenuController> _mainMenuController;
  std::shared_ptr<const Engine::Sprite> _vazuvadavorQuestionIcon;
  Engine::Ref<MF::HeroMenuController> _heroMenuController;
  Engine::Ref<MF::DailyRewardController> _dailyRewardController;
  std::shared_ptr<const Engine::Sprite> _energyFullSprite, _energyEmptySprite;
  Engine::Ref<MF::EnergyController> _energyController;
  Engine::Ref<MF::MoneyEarnAnimation> _moneyEarnAnimation;
  Engine::Ref<MF::ChestOpener> _chestOpener;
  Engine::Ref<MF::EnergyPopUp> _energyPopUp;
  Engine::Ref<MF::TutorialController> _tutorialController;
  Engine::Ref<MF::UI::ScrollSnap> _heroMenuScroll;
  Engine::Ref<MF::PlayerController> _playerController;
  Engine::Ref<MF::HomeMenuController> _homeMenuController;
  Engine::Ref<Engine::Canvas> _heroMenuScrollViewportCanvas;
  Engine::Ref<Engine::RectTransform> _heroUpgradeButtonRect;

  // The screens' strip, header and play button.
  static MF::MainMenuController* MainMenuController();
  // The almanac's icon of a zombie not yet met.
  static std::shared_ptr<const Engine::Sprite> VazuvadavorQuestionIcon();
  static MF::HeroMenuController* HeroMenuController();
  static MF::DailyRewardController* DailyRewardController();
  // The energy items' full and empty pictures.
  static std::shared_ptr<const Engine::Sprite> EnergyFullSprite();
  static std::shared_ptr<const Engine::Sprite> EnergyEmptySprite();
  static MF::EnergyController* EnergyController();
  // The menu's reward flights to the header's counters.
  static MF::MoneyEarnAnimation* MoneyEarnAnimation();
  static MF::ChestOpener* ChestOpener();
  static MF::EnergyPopUp* EnergyPopUp();
  static MF::TutorialController* TutorialController();
  // The hero carousel.
  static MF::UI::ScrollSnap* HeroMenuScroll();
  // The menu's pointer input.
  static MF::PlayerController* PlayerController();
  static MF::HomeMenuController* HomeMenuController();
  static Engine::Canvas* HeroMenuScrollViewportCanvas();
  static Engine::RectTransform* HeroUpgradeButtonRect();

  void OnEnable() override;

 private:
  static inline Engine::Ref<ReferencesMenu> _instance;
};

}  // namespace MF

#pragma once
// The chest screen: plays a chest's opening, then hands out three different random rewards one
// second apart (combo items, bullets, antidotes or energy, with weighted amounts) and offers a
// claim button that closes the screen. Each reward is granted the moment its card is drawn, so
// closing the screen early keeps what was already dealt.
//
// A reward is a (row, variant) pair of the configuration, drawn again until it is one not yet
// dealt in this opening; the energy row (row 3) is barred while the player holds more than 4
// units. Before each card the opener checks that some pair can still be drawn, since energy won
// earlier in the same opening can bar the energy row; with none left it deals no further card.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configuration/ChestRewardConfiguration.h"
#include "Scripts/Menus/Chests/ChestType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Coroutine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace MF {

class ChestItem;
class SpineController;

class ChestOpener : public Engine::Component {
 public:
  // One dealt reward: the variant's picture, the amount and the card's text.
  struct Reward {
    std::shared_ptr<const Engine::Sprite> Sprite;
    int Amount = 0;
    std::string Name;
  };

  // The energy row's index; it is barred above EnergyRowLimit units.
  static constexpr int EnergyRow = 3;
  static constexpr int EnergyRowLimit = 4;

  std::shared_ptr<const Configuration::ChestRewardConfiguration> _rewardConf;
  Engine::Ref<Engine::GameObject> _claimButtonObject;
  // State "Open".
  Engine::Ref<Engine::Animator> _chestScaleAnim;
  // The opening animation ("animation").
  Engine::Ref<SpineController> _chestOpenAnim;
  // Entry 0 the zombie chest's picture, entry 1 the star chest's.
  std::vector<std::shared_ptr<const Engine::Sprite>> _chestSprites;
  Engine::Ref<Engine::Image> _chestImage;
  std::vector<Engine::Ref<ChestItem>> _chestItems;
  // Where the cards appear and the currency flights start.
  Engine::Ref<Engine::Transform> _initialItemPosition;
  // The cards' resting places.
  std::vector<Engine::Ref<Engine::Transform>> _finalItemPositions;
  // The cards' pop-out scale.
  float _initialScale = 1.8f;

  // Shows the screen and plays the chest's opening; the cards follow.
  void OpenChest(ChestType type);
  // The claim button: refreshes the home screen's chests and hides the screen.
  void CloseScreen();
  // True while some reward can still be drawn in this opening.
  bool CanDrawReward() const;
  // Draws and grants one reward; an empty reward (amount 0) when none can be drawn.
  Reward GetReward();

  void OnDisable() override;

 private:
  Engine::Coroutine RewardRoutine();
  void StartRewards();
  // A pair that may be drawn now: a real variant, not dealt yet, and not barred energy.
  bool CanDraw(int row, int variant) const;
  // Grants the amount of a drawn pair and returns the card's text.
  std::string Grant(const Configuration::ChestRewards& row, int variant, int amount) const;

  // Per configuration row, one flag per variant: already dealt in this opening.
  std::vector<std::vector<bool>> _givenRewards;
  Engine::TweenHandle _tween1, _tween2;
};

}  // namespace MF

#pragma once
// The game scene's registry: parts of the scene find one another through its static properties
// instead of searching the scene. The newest registry wins; every entry is a weak handle, so a
// destroyed scene's registry reads as empty instead of dangling.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Image;
}

namespace MF {

class ArenaController;
class DamageCalculator;
class DrawChain;
class GameManager;
class Grid;
class HintManager;
class HudManager;
class MoneyEarnAnimation;
class PhaseSwitcher;
class PlayerController;
class TutorialController;
class Shaker;
class Boost;
class EnergyPopUp;
namespace Factory {
class GridFactory;
}
}  // namespace MF

class RateController;

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine

namespace MF {

class References : public Engine::Component {
 public:
  // The level manager.
  static MF::GameManager* GameManager();
  // Start anchor of each arena lane.
  static std::vector<Engine::Transform*> LaneStartPos();
  // Hero spawn anchor.
  static Engine::Transform* CharacterSpawnPos();
  // Zombie spawn anchor.
  static Engine::Transform* ZombieSpawnPos();
  // Where zombies stop to attack.
  static Engine::Transform* ZombieAttackPos();
  // The board of the level.
  static MF::Grid* Grid();
  // The fish-totem pictures, indexed by totem picture.
  static std::vector<std::shared_ptr<const Engine::Sprite>> FishTotemSprites();
  // Icon of zombie-kill goals.
  static std::shared_ptr<const Engine::Sprite> SkullSprite();
  // The slime picture.
  static std::shared_ptr<const Engine::Sprite> SlimeSprite();
  // The teddy-bear picture.
  static std::shared_ptr<const Engine::Sprite> TeddyBearSprite();
  // Icon of totem goals.
  static std::shared_ptr<const Engine::Sprite> FishTotemIcon();
  // Board background per map page.
  static std::vector<std::shared_ptr<const Engine::Sprite>> GridBgSprites();
  // Simple block pictures per colour, Red first.
  static std::vector<std::shared_ptr<const Engine::Sprite>> BlockSprites();
  // Collectible pictures, Steak first.
  static std::vector<std::shared_ptr<const Engine::Sprite>> CollectableSprites();
  // Rocket pictures (horizontal, vertical, two-way), then magnet pictures (red to purple).
  static std::vector<std::shared_ptr<const Engine::Sprite>> ComboSprites();
  // Stone pictures by stage.
  static std::vector<std::shared_ptr<const Engine::Sprite>> StoneSprites();
  // White-rock pictures by stage.
  static std::vector<std::shared_ptr<const Engine::Sprite>> WhiteRockSprites();
  // Slot obstacle pictures: bubble, grass, ice, chain.
  static std::vector<std::shared_ptr<const Engine::Sprite>> ObstacleSprites();
  // The chain drawer.
  static MF::DrawChain* DrawChain();
  // The pointer input (its CanPlay switch and target layer).
  static MF::PlayerController* PlayerController();
  // The level tutorial's driver.
  static MF::TutorialController* TutorialController();
  // The battle beside the board.
  static MF::ArenaController* ArenaController();
  // The damage formulas.
  static MF::DamageCalculator* DamageCalculator();
  // The hand-over from the puzzle to the battle.
  static MF::PhaseSwitcher* PhaseSwitcher();
  // The dark overlay over the board.
  static Engine::Image* GridBlocker();
  // The HUD.
  static MF::HudManager* HudManager();
  // The reward animation of the game scene (coins flying to the bullet counter).
  static MF::MoneyEarnAnimation* MoneyEarnAnimation();
  // The idle-player hints.
  static MF::HintManager* HintManager();
  // The camera shake.
  static MF::Shaker* Shaker();
  // The board's builder.
  static MF::Factory::GridFactory* GridFactory();
  // The brick picture.
  static std::shared_ptr<const Engine::Sprite> BrickSprite();
  // The cannon picture.
  static std::shared_ptr<const Engine::Sprite> CanonSprite();
  // One picture per boost, Bullet first.
  static std::vector<std::shared_ptr<const Engine::Sprite>> BoostSprites();
  // Item pictures of remote test levels.
  static std::vector<std::shared_ptr<const Engine::Sprite>> TestItemSprites();
  // The energy icons of the HUD's energy display.
  static std::shared_ptr<const Engine::Sprite> EnergyFullSprite();
  static std::shared_ptr<const Engine::Sprite> EnergyEmptySprite();
  // The canvas of the dark overlay over the board (boosts raise its sorting order).
  static Engine::Canvas* GridBlockerCanvas();
  // The game scene's out-of-energy popup.
  static MF::EnergyPopUp* EnergyPopUp();
  // The canvas of the reward flights.
  static Engine::Canvas* MoneyEarnCanvas();
  // The boost the level tutorial makes ready.
  static MF::Boost* BigBulletBoost();
  // The canvas of the boost bar.
  static Engine::Canvas* BoostCanvas();
  // The rate-us logic.
  static ::RateController* RateController();

  // Scene content, set by the game scene's builder.
  void SetGameManager(MF::GameManager* value);
  void SetLaneStartPos(const std::vector<Engine::Transform*>& value);
  void SetCharacterSpawnPos(Engine::Transform* value) { _characterSpawnPos = value; }
  void SetZombieSpawnPos(Engine::Transform* value) { _zombieSpawnPos = value; }
  void SetZombieAttackPos(Engine::Transform* value) { _zombieAttackPos = value; }
  void SetGrid(MF::Grid* value);
  void SetDrawChain(MF::DrawChain* value);
  void SetPlayerController(MF::PlayerController* value);
  void SetTutorialController(MF::TutorialController* value);
  void SetArenaController(MF::ArenaController* value);
  void SetDamageCalculator(MF::DamageCalculator* value);
  void SetPhaseSwitcher(MF::PhaseSwitcher* value);
  void SetGridBlocker(Engine::Image* value);
  void SetHudManager(MF::HudManager* value);
  void SetMoneyEarnAnimation(MF::MoneyEarnAnimation* value);
  void SetHintManager(MF::HintManager* value);
  void SetShaker(MF::Shaker* value);
  void SetGridFactory(MF::Factory::GridFactory* value);
  void SetBrickSprite(std::shared_ptr<const Engine::Sprite> value) { _brickSprite = std::move(value); }
  void SetCanonSprite(std::shared_ptr<const Engine::Sprite> value) { _canonSprite = std::move(value); }
  void SetBoostSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) { _boostSprites = std::move(value); }
  void SetTestItemSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) {
    _testItemSprites = std::move(value);
  }
  void SetEnergyFullSprite(std::shared_ptr<const Engine::Sprite> value) { _energyFullSprite = std::move(value); }
  void SetEnergyEmptySprite(std::shared_ptr<const Engine::Sprite> value) { _energyEmptySprite = std::move(value); }
  void SetGridBlockerCanvas(Engine::Canvas* value);
  void SetEnergyPopUp(MF::EnergyPopUp* value);
  void SetMoneyEarnCanvas(Engine::Canvas* value);
  void SetBigBulletBoost(MF::Boost* value);
  void SetBoostCanvas(Engine::Canvas* value);
  void SetRateController(::RateController* value);
  void SetFishTotemSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) {
    _fishTotemSprites = std::move(value);
  }
  void SetSkullSprite(std::shared_ptr<const Engine::Sprite> value) { _skullSprite = std::move(value); }
  void SetSlimeSprite(std::shared_ptr<const Engine::Sprite> value) { _slimeSprite = std::move(value); }
  void SetTeddyBearSprite(std::shared_ptr<const Engine::Sprite> value) { _teddyBearSprite = std::move(value); }
  void SetFishTotemIcon(std::shared_ptr<const Engine::Sprite> value) { _fishTotemIcon = std::move(value); }
  void SetGridBgSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) { _gridBgSprites = std::move(value); }
  void SetBlockSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) { _blockSprites = std::move(value); }
  void SetCollectableSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) {
    _collectableSprites = std::move(value);
  }
  void SetComboSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) { _comboSprites = std::move(value); }
  void SetStoneSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) { _stoneSprites = std::move(value); }
  void SetWhiteRockSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) {
    _whiteRockSprites = std::move(value);
  }
  void SetObstacleSprites(std::vector<std::shared_ptr<const Engine::Sprite>> value) {
    _obstacleSprites = std::move(value);
  }

  void Awake() override { _instance = this; }

 private:
  static inline Engine::Ref<References> _instance;
  Engine::Ref<MF::GameManager> _gameManager;
  std::vector<Engine::Ref<Engine::Transform>> _laneStartPos;
  Engine::Ref<Engine::Transform> _characterSpawnPos;
  Engine::Ref<Engine::Transform> _zombieSpawnPos;
  Engine::Ref<Engine::Transform> _zombieAttackPos;
  Engine::Ref<MF::Grid> _grid;
  std::vector<std::shared_ptr<const Engine::Sprite>> _fishTotemSprites;
  std::shared_ptr<const Engine::Sprite> _skullSprite;
  std::shared_ptr<const Engine::Sprite> _slimeSprite;
  std::shared_ptr<const Engine::Sprite> _teddyBearSprite;
  std::shared_ptr<const Engine::Sprite> _fishTotemIcon;
  std::vector<std::shared_ptr<const Engine::Sprite>> _gridBgSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _blockSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _collectableSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _comboSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _stoneSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _whiteRockSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _obstacleSprites;
  Engine::Ref<MF::DrawChain> _drawChain;
  Engine::Ref<MF::PlayerController> _playerController;
  Engine::Ref<MF::TutorialController> _tutorialController;
  Engine::Ref<MF::ArenaController> _arenaController;
  Engine::Ref<MF::DamageCalculator> _damageCalculator;
  Engine::Ref<MF::PhaseSwitcher> _phaseSwitcher;
  Engine::Ref<Engine::Image> _gridBlocker;
  Engine::Ref<MF::HudManager> _hudManager;
  Engine::Ref<MF::MoneyEarnAnimation> _moneyEarnAnimation;
  Engine::Ref<MF::HintManager> _hintManager;
  Engine::Ref<MF::Shaker> _shaker;
  Engine::Ref<MF::Factory::GridFactory> _gridFactory;
  std::shared_ptr<const Engine::Sprite> _brickSprite;
  std::shared_ptr<const Engine::Sprite> _canonSprite;
  std::vector<std::shared_ptr<const Engine::Sprite>> _boostSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> _testItemSprites;
  std::shared_ptr<const Engine::Sprite> _energyFullSprite;
  std::shared_ptr<const Engine::Sprite> _energyEmptySprite;
  Engine::Ref<Engine::Canvas> _gridBlockerCanvas;
  Engine::Ref<MF::EnergyPopUp> _energyPopUp;
  Engine::Ref<Engine::Canvas> _moneyEarnCanvas;
  Engine::Ref<MF::Boost> _bigBulletBoost;
  Engine::Ref<Engine::Canvas> _boostCanvas;
  Engine::Ref<::RateController> _rateController;
};

}  // namespace MF

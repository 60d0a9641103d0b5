/*
 * Answers static lookups of scene objects and pictures from one current registry. The getters go
 * through the shared _instance handle, which Awake points at the newest registry, and give null or
 * an empty list when there is none. The setters write to the registry they are called on, whether
 * or not it is the current one, so a value becomes visible to the getters once its registry is
 * awake. A newer registry takes over all entries at once, including those it has not filled yet.
 * Scene objects are held by weak handles, while pictures are held by shared pointers.
 */
#include "Scripts/Game/Misc/References.h"

#include "Scripts/3rdParty/RateController.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Arena/DamageCalculator.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Factory/GridFactory.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Shaker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MF {

// Null has several causes: no live registry, an entry not set yet, or a level manager already
// destroyed. Callers have to test the result, as the watchdog does. The MF:: prefix is needed
// because inside this class the plain name means the method; the same holds for the other getters
// named after their type.
MF::GameManager* References::GameManager() { return _instance ? _instance->_gameManager.get() : nullptr; }

// Builds a new list of raw pointers on each call. A destroyed anchor stays in the list as null so
// that positions keep matching lanes: with the second of three anchors gone, the result is first,
// null, third. Callers therefore test the entries as well as the size.
std::vector<Engine::Transform*> References::LaneStartPos() {
  std::vector<Engine::Transform*> out;
  if (_instance)
    for (auto& t : _instance->_laneStartPos) out.push_back(t.get());
  return out;
}

// The pointer is borrowed from the scene and is good only while the anchor lives, so it should be
// looked up again rather than stored across scene changes.
Engine::Transform* References::CharacterSpawnPos() { return _instance ? _instance->_characterSpawnPos.get() : nullptr; }
Engine::Transform* References::ZombieSpawnPos() { return _instance ? _instance->_zombieSpawnPos.get() : nullptr; }
Engine::Transform* References::ZombieAttackPos() { return _instance ? _instance->_zombieAttackPos.get() : nullptr; }

// When this is null, the watchdog's repair skips filling slots but still goes on to its later
// steps.
MF::Grid* References::Grid() { return _instance ? _instance->_grid.get() : nullptr; }

// Returns a copy of the list whose pointers share the pictures, so a caller may keep it after the
// scene is gone. The empty vector is spelled out because both branches of the conditional need a
// common type and a bare pair of braces has none.
std::vector<std::shared_ptr<const Engine::Sprite>> References::FishTotemSprites() {
  return _instance ? _instance->_fishTotemSprites : std::vector<std::shared_ptr<const Engine::Sprite>>{};
}

namespace {
using SpritePtr = std::shared_ptr<const Engine::Sprite>;
using SpriteList = std::vector<SpritePtr>;
}  // namespace

// Returned as a shared pointer, so the picture stays alive for as long as the caller holds it,
// even if the registry goes first.
SpritePtr References::SkullSprite() { return _instance ? _instance->_skullSprite : nullptr; }
SpritePtr References::SlimeSprite() { return _instance ? _instance->_slimeSprite : nullptr; }
SpritePtr References::TeddyBearSprite() { return _instance ? _instance->_teddyBearSprite : nullptr; }
SpritePtr References::FishTotemIcon() { return _instance ? _instance->_fishTotemIcon : nullptr; }
// Without a registry the list is empty, so a caller that picks a picture by index has to check the
// size first. Each call copies the list; a loop should fetch it once.
SpriteList References::GridBgSprites() { return _instance ? _instance->_gridBgSprites : SpriteList{}; }
SpriteList References::BlockSprites() { return _instance ? _instance->_blockSprites : SpriteList{}; }
SpriteList References::CollectableSprites() { return _instance ? _instance->_collectableSprites : SpriteList{}; }
// Order carries the meaning here and is kept exactly as the setter received it: with the three
// rocket pictures at 0 to 2, the red magnet is at 3.
SpriteList References::ComboSprites() { return _instance ? _instance->_comboSprites : SpriteList{}; }
SpriteList References::StoneSprites() { return _instance ? _instance->_stoneSprites : SpriteList{}; }
SpriteList References::WhiteRockSprites() { return _instance ? _instance->_whiteRockSprites : SpriteList{}; }
SpriteList References::ObstacleSprites() { return _instance ? _instance->_obstacleSprites : SpriteList{}; }

MF::DrawChain* References::DrawChain() { return _instance ? _instance->_drawChain.get() : nullptr; }
MF::PlayerController* References::PlayerController() {
  return _instance ? _instance->_playerController.get() : nullptr;
}
MF::TutorialController* References::TutorialController() {
  return _instance ? _instance->_tutorialController.get() : nullptr;
}

MF::ArenaController* References::ArenaController() { return _instance ? _instance->_arenaController.get() : nullptr; }
MF::DamageCalculator* References::DamageCalculator() {
  return _instance ? _instance->_damageCalculator.get() : nullptr;
}
MF::PhaseSwitcher* References::PhaseSwitcher() { return _instance ? _instance->_phaseSwitcher.get() : nullptr; }
// The overlay's image and its canvas are separate entries with separate setters; setting one
// leaves GridBlockerCanvas unchanged, and either can be null alone.
Engine::Image* References::GridBlocker() { return _instance ? _instance->_gridBlocker.get() : nullptr; }

// Stores a weak handle and takes no ownership: the board's lifetime stays with the scene. A second
// call replaces the entry without touching the earlier board, and null clears it.
void References::SetGrid(MF::Grid* value) { _grid = value; }
void References::SetDrawChain(MF::DrawChain* value) { _drawChain = value; }
void References::SetPlayerController(MF::PlayerController* value) { _playerController = value; }
void References::SetTutorialController(MF::TutorialController* value) { _tutorialController = value; }

void References::SetArenaController(MF::ArenaController* value) { _arenaController = value; }
void References::SetDamageCalculator(MF::DamageCalculator* value) { _damageCalculator = value; }
void References::SetPhaseSwitcher(MF::PhaseSwitcher* value) { _phaseSwitcher = value; }
void References::SetGridBlocker(Engine::Image* value) { _gridBlocker = value; }

MF::HudManager* References::HudManager() { return _instance ? _instance->_hudManager.get() : nullptr; }
void References::SetHudManager(MF::HudManager* value) { _hudManager = value; }
MF::MoneyEarnAnimation* References::MoneyEarnAnimation() {
  return _instance ? _instance->_moneyEarnAnimation.get() : nullptr;
}
void References::SetMoneyEarnAnimation(MF::MoneyEarnAnimation* value) { _moneyEarnAnimation = value; }

MF::HintManager* References::HintManager() { return _instance ? _instance->_hintManager.get() : nullptr; }
void References::SetHintManager(MF::HintManager* value) { _hintManager = value; }

MF::Shaker* References::Shaker() { return _instance ? _instance->_shaker.get() : nullptr; }
MF::Factory::GridFactory* References::GridFactory() { return _instance ? _instance->_gridFactory.get() : nullptr; }
SpritePtr References::BrickSprite() { return _instance ? _instance->_brickSprite : nullptr; }
SpritePtr References::CanonSprite() { return _instance ? _instance->_canonSprite : nullptr; }
SpriteList References::BoostSprites() { return _instance ? _instance->_boostSprites : SpriteList{}; }
SpriteList References::TestItemSprites() { return _instance ? _instance->_testItemSprites : SpriteList{}; }
// The full and empty icons are set independently, so having one does not mean the other is there.
SpritePtr References::EnergyFullSprite() { return _instance ? _instance->_energyFullSprite : nullptr; }
SpritePtr References::EnergyEmptySprite() { return _instance ? _instance->_energyEmptySprite : nullptr; }
Engine::Canvas* References::GridBlockerCanvas() { return _instance ? _instance->_gridBlockerCanvas.get() : nullptr; }
MF::EnergyPopUp* References::EnergyPopUp() { return _instance ? _instance->_energyPopUp.get() : nullptr; }
Engine::Canvas* References::MoneyEarnCanvas() { return _instance ? _instance->_moneyEarnCanvas.get() : nullptr; }
MF::Boost* References::BigBulletBoost() { return _instance ? _instance->_bigBulletBoost.get() : nullptr; }
Engine::Canvas* References::BoostCanvas() { return _instance ? _instance->_boostCanvas.get() : nullptr; }
::RateController* References::RateController() { return _instance ? _instance->_rateController.get() : nullptr; }

void References::SetShaker(MF::Shaker* value) { _shaker = value; }
void References::SetGridFactory(MF::Factory::GridFactory* value) { _gridFactory = value; }
void References::SetGridBlockerCanvas(Engine::Canvas* value) { _gridBlockerCanvas = value; }
void References::SetEnergyPopUp(MF::EnergyPopUp* value) { _energyPopUp = value; }
void References::SetMoneyEarnCanvas(Engine::Canvas* value) { _moneyEarnCanvas = value; }
void References::SetBigBulletBoost(MF::Boost* value) { _bigBulletBoost = value; }
void References::SetBoostCanvas(Engine::Canvas* value) { _boostCanvas = value; }
// RateController is declared outside MF, and the leading :: reaches that class instead of the
// getter of the same name.
void References::SetRateController(::RateController* value) { _rateController = value; }

// Until this is set, the watchdog finds no level manager on a state change, takes a limit of 0 and
// starts no timer.
void References::SetGameManager(MF::GameManager* value) { _gameManager = value; }

// Replaces the whole list and turns each pointer into a weak handle, keeping the order as the lane
// index. Passing two anchors after three leaves two, and an empty list clears them.
void References::SetLaneStartPos(const std::vector<Engine::Transform*>& value) {
  _laneStartPos.assign(value.begin(), value.end());
}

}  // namespace MF

// The new-item panel: the first level that holds a board piece or an obstacle kind explains it,
// and level 10 explains its boost. The panel blocks drawing until it is closed.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Tutorial/TutorialUi.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

using Factory::BlockMakeType;
using TutorialUi::Show;
using TutorialUi::ShowObject;

namespace {

using Sprites = std::vector<std::shared_ptr<const Engine::Sprite>>;

// An index past the end gives a null picture instead of a bad read, and the panel then opens
// without an image. The pointer is returned by value, so it stays valid after the caller's list is
// gone.
std::shared_ptr<const Engine::Sprite> Entry(const Sprites& sprites, size_t index) {
  return index < sprites.size() ? sprites[index] : nullptr;
}

using Localization::Text;

// Indices where the saved flag is set but the copy taken before the level was loaded is not.
std::vector<int> NewlySeen(const std::vector<bool>& saved, const std::vector<bool>& before) {
  std::vector<int> indices;
  // An index past the end of the earlier copy counts as unseen. With saved {1, 1, 0, 1} and before
  // {1, 0} the result is 1 and 3: index 0 was known already, and index 2 is still unseen.
  for (size_t i = 0; i < saved.size(); ++i)
    if (saved[i] && !(i < before.size() && before[i])) indices.push_back(static_cast<int>(i));
  return indices;
}

}  // namespace

// Relies on the copies being taken before the level marks its kinds as seen; taken later, they
// would equal the save and no panel would open. The flag's index is cast straight to the enum, so
// enum values and saved positions must stay in step. All kinds share one panel, so if several are
// new the last one's text remains, obstacles coming after blocks.
void TutorialController::CheckNewItem() {
  auto* save = Save::SaveGame::Instance();
  if (!save) return;
  for (int index : NewlySeen(save->StatsData().IsBlockSeen, _isBlockSeen))
    SetNewItem(static_cast<BlockMakeType>(index));
  for (int index : NewlySeen(save->StatsData().IsObstacleSeen, _isObstacleSeen))
    SetNewItem(static_cast<Kinds::Obstacle>(index));
}

void TutorialController::SetNewItem(BlockMakeType blockType) {
  switch (blockType) {
    case BlockMakeType::Stone:
      return ShowNewItem("griditem0", "newFeature", "stone", Entry(References::StoneSprites(), 0));
    case BlockMakeType::Brick: return ShowNewItem("griditem1", "newFeature", "block", References::BrickSprite());
    case BlockMakeType::Slime: return ShowNewItem("griditem4", "newFeature", "slime", References::SlimeSprite());
    case BlockMakeType::TeddyBear:
      return ShowNewItem("griditem7", "newFeature", "teddyBear", References::TeddyBearSprite());
    case BlockMakeType::Collectible:
      return ShowNewItem("gridCollectableItem", "newItem", "colletibles", Entry(References::CollectableSprites(), 0));
    case BlockMakeType::WhiteRock:
      return ShowNewItem("griditem8", "newFeature", "whiteStone", Entry(References::WhiteRockSprites(), 0));
    default: return;
  }
}

void TutorialController::SetNewItem(Kinds::Obstacle obstacleType) {
  // The picture indices follow the sprite list, not the order of the cases: bubble 0, grass 1, ice
  // 2, chain 3. The totem has an icon of its own outside the list.
  const Sprites obstacles = References::ObstacleSprites();
  switch (obstacleType) {
    case Kinds::Obstacle::Bubble: return ShowNewItem("griditem3", "newFeature", "bubble", Entry(obstacles, 0));
    case Kinds::Obstacle::Ice: return ShowNewItem("griditem2", "newFeature", "ice", Entry(obstacles, 2));
    case Kinds::Obstacle::Grass: return ShowNewItem("griditem6", "newFeature", "grass", Entry(obstacles, 1));
    case Kinds::Obstacle::Chain: return ShowNewItem("griditem5", "newFeature", "chain", Entry(obstacles, 3));
    case Kinds::Obstacle::Totem: return ShowNewItem("griditem9", "newFeature", "totem", References::FishTotemIcon());
    default: return;
  }
}

void TutorialController::SetNewItem(Boost::BoostType boostType) {
  // The number in a text key is not the picture's index: the bomb uses "boost5" with picture 1,
  // and the green bullet "boost4" with picture 3.
  const Sprites boosts = References::BoostSprites();
  switch (boostType) {
    case Boost::BoostType::Bullet: return ShowNewItem("boost1", "newBoost", "bigBullet", Entry(boosts, 0));
    case Boost::BoostType::Bomb: return ShowNewItem("boost5", "newBoost", "deadlyBomb", Entry(boosts, 1));
    case Boost::BoostType::Freeze: return ShowNewItem("boost3", "newBoost", "frostbite", Entry(boosts, 2));
    case Boost::BoostType::GreenBullet: return ShowNewItem("boost4", "newBoost", "shockwave", Entry(boosts, 3));
    default: return;
  }
}

void TutorialController::ShowNewItem(const std::string& explanation, const std::string& title, const std::string& name,
                                     std::shared_ptr<const Engine::Sprite> picture) {
  using Type = Localization::LocalizationManager::TextType;
  // The tutorial's close button is a different one from the panel's own, and it must not react
  // while the panel is up.
  SetCloseInteractable(false);
  ShowObject(_bgBlack, true);
  // Input is aimed away from the "Block" layer, which keeps the player from drawing under the
  // panel. NewItemCloseButtonClicked has to put it back.
  SetTarget("TutorialBlock");
  if (_newItemExplanation) _newItemExplanation->text = Text(explanation, Type::NORMAL);
  if (_newItemTitle) _newItemTitle->text = Text(title, Type::UPPER);
  if (_newItemName) _newItemName->text = Text(name, Type::NORMAL);
  // Assigned even when null, so a kind without a picture does not keep the previous one's.
  if (_newItemImage) _newItemImage->sprite = std::move(picture);
  Show(_newItemObject, true);
}

// Besides the panel and its dim, this clears what a scripted step may have left on screen: the
// hand, the explanation and the trail.
void TutorialController::NewItemCloseButtonClicked() {
  Show(_newItemObject, false);
  SetCloseInteractable(false);
  ShowObject(_bgBlack, false);
  ShowObject(_handCanvas, false);
  Show(_explanationBg, false);
  // With no points left the line draws nothing, so the trail disappears while its object stays
  // ready for the next hand move.
  if (_lineRenderer) _lineRenderer->SetPositionCount(0);
  // Gives input back to the board's blocks; without it the level could not be played after the
  // panel closes.
  SetTarget("Block");
}

}  // namespace MF

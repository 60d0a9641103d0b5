#pragma once
// The icon of each goal of a level, taken from the game scene's sprite lists: the kill goal shows
// the skull, a colour goal its block, a combo goal its rocket or magnet, a derived goal its piece
// or obstacle.
#include <memory>
#include <vector>

#include "Scripts/Game/Level/LevelData.h"
#include "engine/render/Sprite.h"

namespace MF::Level {

// The sprite lists a goal icon is taken from.
struct GoalSpriteLists {
  using SpritePtr = std::shared_ptr<const Engine::Sprite>;
  // ComboSprites holds the rockets (horizontal, vertical, two-way), then the magnets from this
  // index on (red, green, blue, yellow, purple).
  static constexpr int FirstMagnetSprite = 3;
  std::vector<SpritePtr> BlockSprites;
  std::vector<SpritePtr> ComboSprites;
  std::vector<SpritePtr> StoneSprites;
  std::vector<SpritePtr> WhiteRockSprites;
  std::vector<SpritePtr> ObstacleSprites;
  std::vector<SpritePtr> CollectableSprites;
  // The test levels' pieces: mini rocket, converter, empty cell, branch, canon.
  std::vector<SpritePtr> TestItemSprites;
  SpritePtr SkullSprite;
  SpritePtr SlimeSprite;
  SpritePtr TeddyBearSprite;
  SpritePtr FishTotemIcon;

  // The lists of the game scene's registry (all empty without one).
  static GoalSpriteLists FromReferences();
};

// The goal's icon; nullptr when the lists do not hold it.
std::shared_ptr<const Engine::Sprite> GoalSprite(const LevelData::GoalData& goal, const GoalSpriteLists& lists);

// Gives every goal of the level its icon.
void AssignGoalSprites(LevelData& level, const GoalSpriteLists& lists);

}  // namespace MF::Level

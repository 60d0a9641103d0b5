/*
 * Chooses a goal's icon in two steps: the goal's class selects the group of sprites, then its kind
 * fields or obstacle kind select the entry. AssignGoalSprites runs this for a whole level and
 * stores the results in the goals. List lookups go through At, so a list that is too short gives a
 * null icon instead of a read past its end.
 */
#include "Scripts/Game/Level/GoalSprites.h"

#include "Scripts/Game/Misc/References.h"

namespace MF::Level {

namespace {

using SpritePtr = GoalSpriteLists::SpritePtr;

// The lower bound matters as well: a kind value of 0 becomes index -1 in FromOne and ends here as
// null.
SpritePtr At(const std::vector<SpritePtr>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// Colours, rocket axes and collectibles are numbered from 1; their lists start at 0.
template <class E>
int FromOne(E value) {
  return static_cast<int>(value) - 1;
}

// The first field that is set decides, so the order of the tests would matter only for a goal with
// several kinds.
SpritePtr BlockGoalSprite(const LevelData::BlockGoalData& g, const GoalSpriteLists& lists) {
  if (g.BlockType != Kinds::Simple::None) return At(lists.BlockSprites, FromOne(g.BlockType));
  // All stone kinds share the first sprite, just as a stone goal counts any stone; white rocks
  // below work the same way.
  if (g.StoneType != Kinds::Stone::None) return At(lists.StoneSprites, 0);
  if (g.SlimeType != Kinds::Slime::None) return lists.SlimeSprite;
  if (g.TeddyBearType != Kinds::TeddyBear::None) return lists.TeddyBearSprite;
  if (g.CollectibleType != Kinds::Collectible::None) return At(lists.CollectableSprites, FromOne(g.CollectibleType));
  if (g.RockType != Kinds::WhiteRock::None) return At(lists.WhiteRockSprites, 0);
  return nullptr;
}

// The indices fix the order of ObstacleSprites as bubble, grass, ice, chain; reordering that list
// in the scene would swap the icons. The totem has a sprite of its own.
SpritePtr ObstacleGoalSprite(Kinds::Obstacle kind, const GoalSpriteLists& lists) {
  switch (kind) {
    case Kinds::Obstacle::Bubble: return At(lists.ObstacleSprites, 0);
    case Kinds::Obstacle::Grass: return At(lists.ObstacleSprites, 1);
    case Kinds::Obstacle::Ice: return At(lists.ObstacleSprites, 2);
    case Kinds::Obstacle::Chain: return At(lists.ObstacleSprites, 3);
    case Kinds::Obstacle::Totem: return lists.FishTotemIcon;
    default: return nullptr;
  }
}

}  // namespace

// The result has its own vectors but shares the sprites they point to.
GoalSpriteLists GoalSpriteLists::FromReferences() {
  GoalSpriteLists lists;
  lists.BlockSprites = References::BlockSprites();
  lists.ComboSprites = References::ComboSprites();
  lists.StoneSprites = References::StoneSprites();
  lists.WhiteRockSprites = References::WhiteRockSprites();
  lists.ObstacleSprites = References::ObstacleSprites();
  lists.CollectableSprites = References::CollectableSprites();
  lists.TestItemSprites = References::TestItemSprites();
  lists.SkullSprite = References::SkullSprite();
  lists.SlimeSprite = References::SlimeSprite();
  lists.TeddyBearSprite = References::TeddyBearSprite();
  lists.FishTotemIcon = References::FishTotemIcon();
  return lists;
}

// Goes by the goal's class and not its Type field. The four classes derive directly from GoalData,
// so the order of the casts does not affect the result.
SpritePtr GoalSprite(const LevelData::GoalData& goal, const GoalSpriteLists& lists) {
  if (dynamic_cast<const LevelData::ZombieGoalData*>(&goal)) return lists.SkullSprite;
  if (const auto* g = dynamic_cast<const LevelData::BlockGoalData*>(&goal)) return BlockGoalSprite(*g, lists);
  if (const auto* g = dynamic_cast<const LevelData::SlotGoalData*>(&goal))
    return ObstacleGoalSprite(g->ObstacleType, lists);
  if (const auto* g = dynamic_cast<const LevelData::ComboGoalData*>(&goal)) {
    // One list holds the three rockets, then the five magnets: a magnet goal must not show a
    // rocket's icon.
    if (g->RocketType != Kinds::Rocket::None) return At(lists.ComboSprites, FromOne(g->RocketType));
    // Magnet value 1 gives 3 + 0 = 3, the first entry after the rockets, and value 5 gives index
    // 7.
    if (g->MagnetType != Kinds::Magnet::None)
      return At(lists.ComboSprites, GoalSpriteLists::FirstMagnetSprite + FromOne(g->MagnetType));
  }
  return nullptr;
}

// Empty goal entries are skipped; the others have their icon overwritten, with null when none is
// found.
void AssignGoalSprites(LevelData& level, const GoalSpriteLists& lists) {
  for (const auto& goal : level.Goals)
    if (goal) goal->Sprite = GoalSprite(*goal, lists);
}

}  // namespace MF::Level

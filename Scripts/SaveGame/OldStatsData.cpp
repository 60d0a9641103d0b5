/*
 * Builds the two flag maps that a new OldStatsData starts with, adding the entries in the order
 * listed.
 */
#include "Scripts/SaveGame/OldStatsData.h"

namespace MF::Save {

Dictionary::BlockTypeDict OldStatsData::DefaultBlockSeen() {
  using Factory::BlockMakeType;
  Dictionary::BlockTypeDict flags;
  for (BlockMakeType kind : {BlockMakeType::Simple, BlockMakeType::Rocket, BlockMakeType::Magnet})
    flags.Set(kind, true);
  // Unmet kinds get an explicit false entry instead of being left out, so the map names them from
  // the start.
  for (BlockMakeType kind : {BlockMakeType::Stone, BlockMakeType::Brick, BlockMakeType::Slime, BlockMakeType::TeddyBear,
                             BlockMakeType::Collectible, BlockMakeType::WhiteRock})
    flags.Set(kind, false);
  return flags;
}

Dictionary::ObstacleTypeDict OldStatsData::DefaultObstacleSeen() {
  using Kinds::Obstacle;
  Dictionary::ObstacleTypeDict flags;
  for (Obstacle kind : {Obstacle::Bubble, Obstacle::Ice, Obstacle::Grass, Obstacle::Chain, Obstacle::Totem})
    flags.Set(kind, false);
  return flags;
}

}  // namespace MF::Save

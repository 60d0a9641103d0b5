#pragma once
#include <string>
#include <vector>

namespace MF::Configuration {

// One page of the level map; its range also picks the board background.
struct Map {
  std::string MapName;
  std::string MapSprite;
  int MapIndex = 0;
  // First and last level id of the page; a last of -1 is an open range.
  int LevelRangeMin = 1;
  int LevelRangeMax = 1;
};

// The pages of the level map, in order.
struct MapConfiguration {
  std::vector<Map> Maps;
};

}  // namespace MF::Configuration

#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Configuration/RewardItems.h"

namespace MF::Configuration {

// The kinds of chest reward row.
enum class ChestRewardTypes { Combo = 0, Bullet = 1, Antidote = 2, Energy = 3 };

// One row of chest rewards: its variants (pictures) and weighted amounts.
struct ChestRewards {
  ChestRewardTypes Type = ChestRewardTypes::Combo;
  // The row's variants; for Combo 0 = rocket, 1 = two-way rocket, 2 = magnet.
  std::vector<std::string> Sprites;
  std::vector<RewardItems> Amounts;

  // The number of variants of the row: the larger of the sprite and amount counts.
  int GetRewardAmount() const { return static_cast<int>(std::max(Sprites.size(), Amounts.size())); }
};

// The rows a chest draws its rewards from; row 3 is the energy row.
struct ChestRewardConfiguration {
  std::vector<Configuration::ChestRewards> ChestRewards;
};

}  // namespace MF::Configuration

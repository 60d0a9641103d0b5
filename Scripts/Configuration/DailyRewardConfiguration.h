#pragma once
#include <string>
#include <vector>

#include "Scripts/Configuration/RewardItems.h"

namespace MF::Configuration {

// The kinds of daily reward; the order indexes DailyRewardConfiguration::Rewards.
enum class DailyRewardTypes { Bullet = 0, Antidote = 1, Rocket = 2, BidirectionalRocket = 3, Magnet = 4 };

// One daily reward kind with its weighted amounts.
struct Reward {
  Configuration::DailyRewardTypes DailyRewardTypes = Configuration::DailyRewardTypes::Bullet;
  std::string RewardImage;
  std::vector<RewardItems> Items;
};

// The daily reward cards: how many are dealt and one reward per kind, in kind order.
struct DailyRewardConfiguration {
  int RewardCount = 3;
  std::vector<Reward> Rewards;
};

}  // namespace MF::Configuration

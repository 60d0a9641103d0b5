#pragma once
#include <vector>

namespace MF::Configuration {

// One weighted amount of a reward table.
struct RewardItems {
  int Amount = 1;
  // Percentage weight.
  int Possibility = 0;

  // The amount for a draw of 0..99: the first entry whose running sum of weights reaches the
  // draw, and 1 when none does.
  static int DrawAmount(const std::vector<RewardItems>& items, int draw);
};

}  // namespace MF::Configuration

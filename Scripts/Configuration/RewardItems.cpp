/*
 * Adds up weights in list order, so reordering entries can change the amount a draw gives.
 */
#include "Scripts/Configuration/RewardItems.h"

namespace MF::Configuration {

int RewardItems::DrawAmount(const std::vector<RewardItems>& items, int draw) {
  int sum = 0;
  for (const RewardItems& item : items) {
    sum += item.Possibility;
    if (sum >= draw) return item.Amount;
  }
  return 1;
}

}  // namespace MF::Configuration

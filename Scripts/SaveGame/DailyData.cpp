/*
 * Marks the daily reward as claimed, storing time and flag before the event so that its listeners
 * read the new state.
 */
#include "Scripts/SaveGame/DailyData.h"

#include "Scripts/SaveGame/SaveClock.h"

namespace MF::Save {

void DailyData::RewardClaimed() {
  LastCollectedTime = SecondsSinceEpoch();
  RewardCollected = true;
  DailyRewardCollected.Invoke();
}

}  // namespace MF::Save

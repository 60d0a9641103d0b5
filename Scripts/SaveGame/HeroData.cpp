/*
 * Supplies a new player's hero levels and carries out a hero upgrade. UpgradeHero rejects an
 * unknown index or a hero at the maximum before touching anything, then stores the level, raises
 * the event, charges the bullets and reports to the analytics services that exist.
 */
#include "Scripts/SaveGame/HeroData.h"

#include <cstddef>
#include <string>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/SaveGame/SaveGame.h"

namespace MF::Save {

std::vector<int> HeroData::DefaultHeroLevels() {
  std::vector<int> levels(HeroCount, 0);
  levels[0] = 1;
  return levels;
}

bool HeroData::UpgradeHero(int heroIndex, int maxHeroLevel, float heroCost) {
  if (heroIndex < 0 || static_cast<std::size_t>(heroIndex) >= HeroLevels.size()) return false;
  int& level = HeroLevels[static_cast<std::size_t>(heroIndex)];
  if (level == maxHeroLevel) return false;

  ++level;
  // Listeners already see the new level, but the bullets are not yet charged.
  HeroUpgraded.Invoke();

  // The menu tutorial's first upgrade of hero 0 is free.
  const bool tutorialUpgrade = heroIndex == 0 && level == 2;
  // The level was raised above, so 2 means hero 0 just left level 1; hero 1 making the same step
  // pays.
  if (!tutorialUpgrade) SaveGame::Instance()->PlayerData().ChangeBullets(-heroCost);

  if (auto* firebase = FirebaseController::Instance()) {
    const bool selectedKnown =
        SelectedHeroIndex >= 0 && static_cast<std::size_t>(SelectedHeroIndex) < HeroLevels.size();
    // This is the selected hero, who may differ from the upgraded one; an index outside the list
    // reports 0.
    const int selectedLevel = selectedKnown ? HeroLevels[static_cast<std::size_t>(SelectedHeroIndex)] : 0;
    CrashKey("Current_Hero_Level", std::to_string(selectedLevel));
    firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::hero, FirebaseController::CurrencyUsed::bullet,
                                  heroCost);
  }
  if (auto* analytics = AnalyticsController::Instance()) {
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Bullet", heroCost, "HeroUpgrade",
                                  std::to_string(heroIndex));
  }
  return true;
}

}  // namespace MF::Save

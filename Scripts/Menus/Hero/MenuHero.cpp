/*
 * Picks a hero's skin name from its index and level and puts it on the figure, reporting any
 * exception instead of passing it on.
 */
#include "Scripts/Menus/Hero/MenuHero.h"

#include <algorithm>
#include <exception>

#include "Scripts/3rdParty/CrashReports.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {
constexpr int kFirstHeroSkins = 5;
constexpr int kHeroSkins = 10;
}  // namespace

// Skins are numbered from 0, one per level, and the last one stays for higher levels. Level 0
// gives "0"; level 7 gives "4" for hero 0 and "6" for others.
std::string MenuHero::SkinName(int heroIndex, int heroLevel) {
  const int skins = heroIndex == 0 ? kFirstHeroSkins : kHeroSkins;
  return std::to_string(std::clamp(heroLevel - 1, 0, skins - 1));
}

void MenuHero::InitializeHero(int heroIndex, int heroLevel) {
  try {
    if (_spine) _spine->SetSkin(SkinName(heroIndex, heroLevel));
  } catch (const std::exception& e) {
    Report("InitializeHero\n" + Engine::Format("heroIndex: {0}\n", heroIndex) +
               Engine::Format("heroLevel: {0}\n", heroLevel) + "ex: " + e.what() + "\n",
           e, AfterReport::ClearBreadcrumb);
  }
}

}  // namespace MF

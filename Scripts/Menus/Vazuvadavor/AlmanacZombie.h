#pragma once
// The almanac's zombie card: zombies not met yet show as a question mark; the detail of a zombie
// shows its power, its life and how many of it the player has killed.
#include <vector>

#include "Scripts/Menus/Vazuvadavor/VazuvadavorItem.h"

namespace MF {

class AlmanacZombie : public VazuvadavorItem {
 public:
  Engine::Ref<Engine::Text> _powerText, _lifeText, _killText;

  using VazuvadavorItem::Initialize;
  void Initialize(const std::vector<Configuration::Zombies>& zombies) override;
  void SetItem(int index) override;

 private:
  std::vector<Configuration::Zombies> _zombies;
};

}  // namespace MF

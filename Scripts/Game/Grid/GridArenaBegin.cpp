// The board's side of the hand-over to the battle: when the battle phase begins, the board
// refills beside it.
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"

namespace MF {

void Grid::SubscribeArenaBegin() {
  _arenaBegin = PhaseSwitcher::ArenaBegin.Subscribe(
      [this](PhaseSwitcher*, const PhaseSwitcher::ArenaBeginArgs&) { ArenaBeginHandler(); });
}

}  // namespace MF

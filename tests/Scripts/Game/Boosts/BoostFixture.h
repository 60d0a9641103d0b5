#pragma once
// A level with boosts: the level-flow test world plus the phase switcher, a boost of the asked
// kind with its fire, plus and cover, and a bare purchase popup (buy, close). The level is a
// small board of the test's own, played at a level id of the test's choice.
#include <string>
#include <vector>

#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace MF::Test {

class BoostFixture : public LevelFlowFixture {
 public:
  BoostFixture();

  PhaseSwitcher* switcher = nullptr;
  Engine::Canvas* blockerCanvas = nullptr;
  PopUp* popUp = nullptr;
  Boost* boost = nullptr;
  Engine::Button* fire = nullptr;
  Engine::Button* plus = nullptr;
  Engine::Image* cover = nullptr;
  Engine::GameObject* lock = nullptr;
  Engine::GameObject* available = nullptr;
  // Every BoostUsed: the number of struck blocks.
  std::vector<int> strikes;

  // Starts the level, then makes the boost.
  Boost& Play(Boost::BoostType type, int levelID, const std::vector<std::string>& rows);
  // Makes a boost of the kind (with its flying picture) and runs its first frame.
  Boost& MakeBoost(Boost::BoostType type);
  // Runs the battle a fired boost started until the next puzzle turn.
  void FinishTurn();
  // Raises a block's pop start as the board does (the block stays where it is).
  static void PopBegins(Block* block);
  // The block at a cell.
  Block* BlockAt(int column, int row) const;
  // Calls sent to the analytics and crash-report fakes that contain the text.
  int Count(const std::string& text) const;
  // Open and not leaving.
  bool PopUpShown() const;

 private:
  Engine::Subscription _boostUsed;
};

}  // namespace MF::Test

#pragma once
// The test player: plays the open level with the pointer, one chain per puzzle turn, so that tests
// and designers can run a whole level without a hand on the board. Each turn it looks for the
// chains the drawer would accept (the drawer's own step rule; a diagonal step only where the two cells
// beside it cannot change the chain as the pointer passes their corner), takes one of the longest by its
// seeded choice, and draws it as press, moves and release through the input system, exactly as a
// finger would. It only reads the game; the level plays by its own rules. In a tutorial it plays as
// a new player does: it presses the tutorial's close buttons once they can be pressed, draws the
// scripted chain in the hand's order, and otherwise only chains the pointer can pick.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"

namespace MF {
class Grid;
}

namespace MF::App {

class AutoPlayer : public Engine::Component {
 public:
  // A level still running after this many frames is reported as stalled.
  static constexpr long long StallFrames = 20000;

  void SetSeed(uint32_t seed) { _random.Seed(seed); }
  // Asks the application to quit once the level has ended (the command-line run).
  void SetQuitWhenEnded(bool value) { _quitWhenEnded = value; }
  bool Ended() const { return _ended; }
  bool Won() const { return _won; }
  // Chains drawn that the game took as a move.
  int Turns() const { return _turns; }
  // The run's one-line report: won or lost once ended, stalled before.
  std::string ResultLine() const;

  void Update() override;

 private:
  using Cell = std::pair<int, int>;
  enum class Phase { Waiting, Drawing, Released, Tapping };

  // One of the longest chains the board allows now (cells in drawing order), or none.
  std::vector<Cell> ChooseChain(const Grid& grid);
  void Extend(const Grid& grid, std::vector<Cell>& path, std::vector<Cell>& best, int colour, int& budget);
  // Queues one pointer event over a cell: 0 press, 1 move, 2 release.
  void Point(int kind, Cell cell);
  // Presses a tutorial button that waits for the player, if any shows; true when one was pressed.
  bool TapTutorialButton();

  Engine::XorShiftRandom _random;
  Phase _phase = Phase::Waiting;
  std::vector<Cell> _chain;
  // Where the pressed tutorial button is, in screen pixels.
  Engine::Vector2 _tapAt;
  size_t _step = 0;
  int _readyFrames = 0;
  int _releasedFrames = 0;
  int _turns = 0;
  bool _ended = false;
  bool _won = false;
  bool _quitWhenEnded = false;
};

}  // namespace MF::App

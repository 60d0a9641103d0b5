#pragma once
// A board test that plays the way a player does: a board from text whose blocks can be pointed
// at, the game scene's registry with a chain drawer, the pointer input and the tutorial driver,
// a main camera, and helpers that press, move and release the pointer over cells through the
// input system. It records the chain's events and every pop in the order they happen.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/render/Camera.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {

class ChainFixture : public BoardFixture {
 public:
  using Cell = std::pair<int, int>;

  ChainFixture();

  References* references = nullptr;
  DrawChain* drawer = nullptr;
  PlayerController* player = nullptr;
  TutorialController* tutorial = nullptr;
  Engine::Camera* camera = nullptr;
  // "PopBegan (c,r)", "PopBegan (c,r) -> Rocket/1" (a pop that leaves a piece), "ChainChanged k n"
  // (pop-set size, chain length) and "DrawCompleted k n" (pop-set size read during the event).
  std::vector<std::string> events;

  // Builds the board and gives every block a collider on the "Block" layer.
  Grid& Build(const std::vector<std::string>& rows, const std::vector<std::string>& obstacleRows = {});
  // Sets the chain-length bands and the level-test switch.
  void SetBands(int t1, int t2, int t3, bool levelTest = false);

  // The screen point of a cell's centre.
  Engine::Vector2 ScreenOf(Cell cell) const;
  // Queues a pointer event over a cell and runs one frame.
  void Press(Cell cell);
  void MoveTo(Cell cell);
  void Release(Cell cell);
  // Presses on the first cell, moves one frame per further cell, releases on the last.
  void Draw(const std::vector<Cell>& path);
  // Points the drawer straight at a cell's block.
  void Point(Cell cell) { drawer->PointToBlock(At(cell.first, cell.second)->Block()); }
  // The chain as cells.
  std::vector<Cell> ChainCells() const;

 private:
  double _time = 0;
  Engine::Subscription _popBegan, _chainChanged, _drawCompleted;
};

}  // namespace MF::Test

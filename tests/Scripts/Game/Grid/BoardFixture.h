#pragma once
// A headless board for tests: a world, a block factory with a plain template for every accepted
// (kind, subtype) pair (the blockers with the shipped board skeletons, so breaks play for as long
// as their files say), a board with a template for every obstacle kind, and a save game holding
// a small valid level (only its kill goal), so that every point a piece earns is counted. Boards are built
// from text (BoardText.h) and stepped until their drops have landed. When the fixture goes, it
// checks the board's integrity, so every board test ends with that check.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/Scripts/Game/Grid/BoardIntegrity.h"
#include "tests/Scripts/Game/Grid/BoardText.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class BoardFixture {
 public:
  BoardFixture();
  ~BoardFixture();

  TestWorld tw;
  Factory::BlockFactory* factory = nullptr;
  Grid* grid = nullptr;
  Save::SaveGame* save = nullptr;
  // The level being played: id 1, one kill goal of 0, one empty wave.
  std::shared_ptr<Level::LevelData> level;

  // The level's score so far.
  int Score() const { return level->Score; }

  // Builds the board from text rows (top first) and lets the starting drops land.
  Grid& Build(const std::vector<std::string>& rows, const std::vector<std::string>& obstacleRows = {});
  // The slot at (column, row).
  Slot* At(int column, int row) const { return grid->GetSlot(column, row); }
  // The block at (column, row) as T, or nullptr.
  template <class T>
  T* BlockAt(int column, int row) const {
    Slot* s = At(column, row);
    return s ? dynamic_cast<T*>(s->Block()) : nullptr;
  }
  // Runs frames for a second of game time.
  void Settle() { tw.StepSeconds(1.0); }
  // The board's integrity faults (empty when sound).
  std::vector<std::string> Faults() const { return CheckBoardIntegrity(*grid); }

  // Registers the plain test template of a block description with the factory.
  void AddBlockTemplate(const Factory::BlockMakeParams& params);
  // Forgets the template of a description (to model a missing template).
  void RemoveBlockTemplate(const Factory::BlockMakeParams& params);
};

// Switches the level-test feature for the rest of the test.
void SetLevelTest(bool on);

}  // namespace MF::Test

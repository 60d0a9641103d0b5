#pragma once
// A branch obstacle: walls on some of its cell's four sides. A wall facing a neighbour hit
// breaks (5 points); the branch leaves its cell when its last wall goes, or all at once when the
// piece in its own cell pops.
//
// The board's code reads the walls and sets them through the inline members below only, so that
// it needs nothing compiled on this side.
#include "Scripts/Game/Grid/Obstacle.h"
#include "engine/core/GameObject.h"

namespace MF {

class Branch : public Obstacle {
 public:
  // The four walls.
  using BranchType = Kinds::BranchWalls;

  // The four wall pictures.
  Engine::Ref<Engine::GameObject> _branchObjectTop, _branchObjectBottom, _branchObjectLeft, _branchObjectRight;

  Branch() {
    _obstacleType = Type::Branch;
    _isBranch = true;
  }

  // The walls still standing.
  const BranchType& BranchTypeStruct() const { return _type; }

  // Stores the walls and shows the picture of each standing wall.
  void SetBranch(const BranchType& walls) {
    _type = walls;
    ShowWalls();
  }

  // The piece in the branch's cell popped: every standing wall scores and the branch goes.
  void Pop() override;
  // Breaks the standing wall facing the hit; true once no wall is left.
  bool NeighbourPop(const PopDirection& popDirection) override;

 private:
  void ShowWalls() {
    if (_branchObjectTop) _branchObjectTop->SetActive(_type.HasTopBranch);
    if (_branchObjectBottom) _branchObjectBottom->SetActive(_type.HasBottomBranch);
    if (_branchObjectLeft) _branchObjectLeft->SetActive(_type.HasLeftBranch);
    if (_branchObjectRight) _branchObjectRight->SetActive(_type.HasRightBranch);
  }

  BranchType _type;
};

}  // namespace MF

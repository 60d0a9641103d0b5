/*
 * Removes a branch in two ways that share the wall flags in _type: side by side through
 * NeighbourPop, or whole through Pop. Either way a standing wall is worth 5 points, and the game
 * object is destroyed once the branch is done.
 */
#include "GrimletLevels/Scripts/Branch.h"

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Utilities/_Sound/SoundController.h"

namespace MF {

void Branch::Pop() {
  MF::PlaySound(AudioNames::IceBreak);
  const int walls = static_cast<int>(_type.HasLeftBranch) + static_cast<int>(_type.HasRightBranch) +
                    static_cast<int>(_type.HasTopBranch) + static_cast<int>(_type.HasBottomBranch);
  BoardServices::IncreaseScore(5 * walls);
  Engine::Object::Destroy(gameObject());
}

bool Branch::NeighbourPop(const PopDirection& popDirection) {
  auto breakWall = [](bool& wall) {
    wall = false;
    MF::PlaySound(AudioNames::IceBreak);
    BoardServices::IncreaseScore(5);
  };
  // The sides are mirrored: a Bottom hit breaks the top wall. Two flags set in one call can break
  // two walls, for 10 points.
  if (popDirection.Bottom && _type.HasTopBranch) breakWall(_type.HasTopBranch);
  if (popDirection.Top && _type.HasBottomBranch) breakWall(_type.HasBottomBranch);
  if (popDirection.Right && _type.HasLeftBranch) breakWall(_type.HasLeftBranch);
  if (popDirection.Left && _type.HasRightBranch) breakWall(_type.HasRightBranch);
  ShowWalls();
  if (_type.HasLeftBranch || _type.HasRightBranch || _type.HasTopBranch || _type.HasBottomBranch) return false;
  Engine::Object::Destroy(gameObject());
  return true;
}

}  // namespace MF

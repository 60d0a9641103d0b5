/*
 * Answers movement questions about a cell from its visibility, its block and its obstacle stack,
 * and passes pops on to the obstacles. Movement tests turn a direction into the sides it crosses,
 * then ask each branch whether its walls close them. Pops let the obstacle react first, then raise
 * PopBegan, then shorten the stack, so listeners run before the slot has dropped the entry itself.
 * Obstacles may be destroyed elsewhere, so the stack is pruned before it is read.
 */
#include "Scripts/Game/Grid/Slot.h"

#include <algorithm>

#include "GrimletLevels/Scripts/Branch.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Obstacle.h"

namespace MF {

namespace {
// The branch component of an obstacle, or nullptr (a plain cast: the board never needs the
// branch's compiled code, only its layout).
const Branch* AsBranch(const Obstacle* o) { return o && o->IsBranch() ? static_cast<const Branch*>(o) : nullptr; }

// The numbers follow the order of Slot::Side (None 0, Left 1, Right 2, Top 3, Bottom 4), which is
// private to Slot and arrives here as an int. Reordering that enum means changing these cases too.
bool HasWall(const Kinds::BranchWalls& w, int side) {
  switch (side) {
    case 1: return w.HasLeftBranch;
    case 2: return w.HasRightBranch;
    case 3: return w.HasTopBranch;
    case 4: return w.HasBottomBranch;
    default: return false;
  }
}
}  // namespace

Slot::Slot(MF::Grid* grid, Type type) : _type(type) {
  if (!grid || grid->IsDestroyed())
    throw Factory::ArgumentNullError("grid", "A slot cannot be created without a grid.");
  _grid = grid;
}

MF::Grid* Slot::Grid() const { return _grid.get(); }
MF::Block* Slot::Block() const { return _block.get(); }
void Slot::SetBlock(MF::Block* block) { _block = block; }

// Works in const queries because the stack is mutable; a reference to a destroyed obstacle tests
// as empty and is erased.
void Slot::Prune() const {
  std::erase_if(_obstacles, [](const Engine::Ref<Obstacle>& o) { return !o; });
}

std::vector<Obstacle*> Slot::Obstacles() const {
  Prune();
  std::vector<Obstacle*> out;
  out.reserve(_obstacles.size());
  for (auto& o : _obstacles) out.push_back(o.get());
  return out;
}

void Slot::SetObstacles(const std::vector<Obstacle*>& obstacles) {
  _obstacles.clear();
  for (Obstacle* o : obstacles)
    if (o) _obstacles.emplace_back(o);
}

void Slot::PushObstacle(Obstacle* obstacle) {
  if (obstacle) _obstacles.emplace_back(obstacle);
}

Engine::Vector3 Slot::Position() const {
  MF::Grid* grid = Grid();
  return grid ? grid->GetSlotPosition(const_cast<Slot*>(this)) : Engine::Vector3::zero();
}

bool Slot::IsInLastRow() const {
  MF::Grid* grid = Grid();
  return grid && grid->IsInLastRow(const_cast<Slot*>(this));
}

bool Slot::HasBlock() const { return IsVisible() && Block() != nullptr; }
// An invisible cell is neither empty nor holding a block, so `!HasBlock()` does not imply
// IsEmpty().
bool Slot::IsEmpty() const { return IsVisible() && !Block() && Obstacles().empty(); }
bool Slot::IsClickable() const { return HasBlock() && !HasIce() && !HasChain(); }

bool Slot::HasObstacle(Kinds::Obstacle kind) const {
  for (Obstacle* o : Obstacles())
    if (o->ObstacleType() == kind) return true;
  return false;
}

bool Slot::HasBranch() const { return HasObstacle(Kinds::Obstacle::Branch); }

Kinds::BranchWalls Slot::GetBranchType() const {
  for (Obstacle* o : Obstacles())
    if (o->ObstacleType() == Kinds::Obstacle::Branch)
      if (const Branch* b = AsBranch(o)) return b->BranchTypeStruct();
  return {};
}

// Ice and chain hold the block in place whatever the direction. Of the walls only the bottom one
// matters, as the block would leave through that side.
bool Slot::CanMove() const {
  for (Obstacle* o : Obstacles()) {
    const auto kind = o->ObstacleType();
    if (kind == Kinds::Obstacle::Ice || kind == Kinds::Obstacle::Chain) return false;
    if (const Branch* b = AsBranch(o); b && b->BranchTypeStruct().HasBottomBranch) return false;
  }
  return true;
}

// Falling through crosses both the top and the bottom side, so a wall on either stops it; side
// walls do not.
bool Slot::IsMoveAllowed() const {
  for (Obstacle* o : Obstacles())
    if (const Branch* b = AsBranch(o);
        b && (b->BranchTypeStruct().HasTopBranch || b->BranchTypeStruct().HasBottomBranch))
      return false;
  return true;
}

bool Slot::NeighbourHasWall(Side across, Side wallSide) const {
  MF::Grid* grid = Grid();
  if (!grid) return false;
  Slot* self = const_cast<Slot*>(this);
  Slot* neighbour = nullptr;
  switch (across) {
    case Side::Left: neighbour = grid->GetLeftNeighbour(self); break;
    case Side::Right: neighbour = grid->GetRightNeighbour(self); break;
    case Side::Top: neighbour = grid->GetTopNeighbour(self); break;
    case Side::Bottom: neighbour = grid->GetBottomNeighbour(self); break;
    case Side::None: break;
  }
  if (!neighbour) return false;
  for (Obstacle* o : neighbour->Obstacles())
    if (const Branch* b = AsBranch(o); b && HasWall(b->BranchTypeStruct(), static_cast<int>(wallSide))) return true;
  return false;
}

// A straight step is blocked by a wall on the one side it crosses. A diagonal step passes a
// corner, and a single wall ending there does not close it. It takes both walls of this cell, or
// one wall that continues in the next cell. Example: leaving to the top left with only a top wall
// here is allowed, but if the left neighbour has a top wall as well, the two form one line and the
// step is blocked.
bool Slot::WallBlocks(const Branch& branch, Side x, Side y) const {
  const auto& w = branch.BranchTypeStruct();
  const int xs = static_cast<int>(x), ys = static_cast<int>(y);
  if (x == Side::None && y == Side::None) return false;
  if (y == Side::None) return HasWall(w, xs);
  if (x == Side::None) return HasWall(w, ys);
  if (HasWall(w, xs) && HasWall(w, ys)) return true;
  if (HasWall(w, ys) && NeighbourHasWall(x, y)) return true;  // the wall runs on straight through the corner
  if (HasWall(w, xs) && NeighbourHasWall(y, x)) return true;
  return false;
}

namespace {
// The horizontal and vertical sides a movement crosses: its own sides when leaving, the opposite
// sides when entering.
template <class SideT>
std::pair<SideT, SideT> Crossed(const PopDirection& d, bool entering) {
  SideT x = SideT::None, y = SideT::None;
  // Entering mirrors the sides: a move with Left and Bottom set comes in through Right and Top. If
  // opposite flags are both set, Left wins over Right and Top over Bottom.
  if (d.Left) x = entering ? SideT::Right : SideT::Left;
  else if (d.Right) x = entering ? SideT::Left : SideT::Right;
  if (d.Top) y = entering ? SideT::Bottom : SideT::Top;
  else if (d.Bottom) y = entering ? SideT::Top : SideT::Bottom;
  return {x, y};
}
}  // namespace

// With no direction flag set no side is crossed, so walls cannot refuse the move, but ice and
// chain still do.
bool Slot::CanBeDrawnInChain(const PopDirection& direction) const {
  const auto [x, y] = Crossed<Side>(direction, true);
  for (Obstacle* o : Obstacles()) {
    const auto kind = o->ObstacleType();
    if (kind == Kinds::Obstacle::Ice || kind == Kinds::Obstacle::Chain) return false;
    if (const Branch* b = AsBranch(o); b && WallBlocks(*b, x, y)) return false;
  }
  return true;
}

// Ice and chain are not asked about here; only walls can stop a step from leaving.
bool Slot::CanDrawOnDirection(const PopDirection& direction) const {
  const auto [x, y] = Crossed<Side>(direction, false);
  for (Obstacle* o : Obstacles())
    if (const Branch* b = AsBranch(o); b && WallBlocks(*b, x, y)) return false;
  return true;
}

bool Slot::CanAcceptBlock(const PopDirection& direction) const {
  return IsVisible() && !Block() && CanBeDrawnInChain(direction);
}

bool Slot::CanAcceptBlockHorizontal(const PopDirection& direction) const {
  if (!IsVisible() || Block()) return false;
  for (Obstacle* o : Obstacles()) {
    const auto kind = o->ObstacleType();
    if (kind == Kinds::Obstacle::Ice || kind == Kinds::Obstacle::Chain) return false;
    const Branch* b = AsBranch(o);
    // Walls are tested only for a downward move with exactly one of Left and Right. Sliding down
    // to the left, for instance, enters through the right and top sides, so that corner is
    // checked.
    if (!b || !direction.Bottom || direction.Top) continue;
    if (direction.Left && !direction.Right && WallBlocks(*b, Side::Right, Side::Top)) return false;
    if (direction.Right && !direction.Left && WallBlocks(*b, Side::Left, Side::Top)) return false;
  }
  return true;
}

// Compares addresses without reading the object, so the pointer may name an obstacle that its own
// pop has destroyed.
void Slot::RemoveObstacle(const Obstacle* obstacle) {
  // By identity, not by place: a listener of PopBegan may already have dropped the destroyed
  // obstacle from the stack, and the place would then name the one below it.
  std::erase_if(_obstacles, [obstacle](const Engine::Ref<Obstacle>& o) { return !o || o.get() == obstacle; });
}

void Slot::BecomeRegularIfCleared() {
  // An invisible cell is not part of the field: popping it never turns it into a playable one.
  if (_type != Type::Invisible && Obstacles().empty()) _type = Type::Regular;
}

// One call takes at most one obstacle, the last in the vector. Without obstacles no event is
// raised, and only the cell's type may change.
void Slot::Pop() {
  Prune();
  if (!_obstacles.empty()) {
    Obstacle* top = _obstacles.back().get();
    const Kinds::Obstacle kind = top->ObstacleType();  // read before Pop may destroy it
    top->Pop();
    PopBegan.Invoke(this, PoppedEventArgs(this, kind));
    RemoveObstacle(top);
  }
  BecomeRegularIfCleared();
}

void Slot::NeighbourPop(const PopDirection& direction) {
  Prune();
  // Searches from the top down and skips kinds that ignore neighbours, so ice under a bubble still
  // takes the hit. The loop must end after that hit, because listeners and the removal can change
  // the vector being indexed.
  for (size_t i = _obstacles.size(); i-- > 0;) {
    Obstacle* o = _obstacles[i].get();
    if (!o->CanPopWithNeighbour()) continue;
    const Kinds::Obstacle kind = o->ObstacleType();  // read before the hit may destroy it
    const bool done = o->NeighbourPop(direction);
    PopBegan.Invoke(this, PoppedEventArgs(this, kind));
    if (done) RemoveObstacle(o);
    break;
  }
  BecomeRegularIfCleared();
}

// Only raises the event; the stack stays as it is unless a listener pushes the new obstacle.
void Slot::AddNewObstacle(Kinds::Obstacle kind) { AddObstacle.Invoke(this, AddObsEventArgs(this, kind)); }

}  // namespace MF

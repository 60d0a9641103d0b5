#pragma once
// One cell of the board: its board, the block it holds, its kind and its obstacle stack
// (first = lowest, last = top). It answers what may enter, leave or pass through the cell, and
// pops its obstacles, raising the events that count obstacle goals.
//
// A slot is a plain object owned by its board (held by shared pointer), so blocks and other
// slots can hold it through a weak handle that reads empty once the board lets it go.
#include <vector>

#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Grid/PopDirection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace MF {

class Block;
class Branch;
class Grid;
class Obstacle;

class Slot : public Engine::Object {
 public:
  // The kinds of cell.
  enum class Type : int { Regular = 0, HasItem = 1, Invisible = 2 };

  // Arguments of PopBegan: the slot and the kind of the obstacle that popped or took a hit.
  class PoppedEventArgs {
   public:
    PoppedEventArgs(MF::Slot* slot, Kinds::Obstacle type) : _slot(slot), _obstacleType(type) {}
    MF::Slot* Slot() const { return _slot.get(); }
    Kinds::Obstacle ObstacleType() const { return _obstacleType; }

   private:
    Engine::Ref<MF::Slot> _slot;
    Kinds::Obstacle _obstacleType;
  };

  // Arguments of AddObstacle: the slot, the obstacle kind and a totem picture.
  class AddObsEventArgs {
   public:
    AddObsEventArgs(MF::Slot* slot, Kinds::Obstacle type, Kinds::Totem totem = Kinds::Totem::Fish1)
        : _slot(slot), _type(type), _tType(totem) {}
    MF::Slot* Slot() const { return _slot.get(); }
    Kinds::Obstacle ObstacleType() const { return _type; }
    Kinds::Totem TotemType() const { return _tType; }

   private:
    Engine::Ref<MF::Slot> _slot;
    Kinds::Obstacle _type;
    Kinds::Totem _tType;
  };

  // An obstacle of a slot popped or took a hit (sender: the slot).
  static inline Engine::Event<Slot*, const PoppedEventArgs&> PopBegan;
  // An obstacle is to be added to a slot (sender: the slot).
  static inline Engine::Event<Slot*, const AddObsEventArgs&> AddObstacle;

  // A slot of that board and kind with an empty obstacle stack; ArgumentNullError("grid") without a live board.
  Slot(MF::Grid* grid, Type type);

  // The owning board (nullptr once it is gone).
  MF::Grid* Grid() const;
  // The block in the cell, or nullptr.
  MF::Block* Block() const;
  void SetBlock(MF::Block* block);
  Type SlotType() const { return _type; }
  void SetSlotType(Type type) { _type = type; }
  // The live obstacles, lowest first (destroyed ones are dropped on the way).
  std::vector<Obstacle*> Obstacles() const;
  void SetObstacles(const std::vector<Obstacle*>& obstacles);
  // Puts an obstacle on top of the stack.
  void PushObstacle(Obstacle* obstacle);
  // The board's position of this slot.
  Engine::Vector3 Position() const;
  // The slot is the lowest visible cell of its column.
  bool IsInLastRow() const;

  bool IsVisible() const { return _type != Type::Invisible; }
  bool HasBlock() const;
  bool IsEmpty() const;
  // Visible, holding a block, and neither iced nor chained.
  bool IsClickable() const;
  bool HasIce() const { return HasObstacle(Kinds::Obstacle::Ice); }
  bool HasChain() const { return HasObstacle(Kinds::Obstacle::Chain); }
  bool HasBranch() const;
  // The walls of the first branch in the stack; all false without one.
  Kinds::BranchWalls GetBranchType() const;
  // The block in this cell may leave it downwards.
  bool CanMove() const;
  // A falling block may pass through this cell.
  bool IsMoveAllowed() const;
  // A movement in that direction may enter this cell.
  bool CanBeDrawnInChain(const PopDirection& direction) const;
  // A movement in that direction may leave this cell.
  bool CanDrawOnDirection(const PopDirection& direction) const;
  // A falling block moving that way may land here.
  bool CanAcceptBlock(const PopDirection& direction) const;
  // A sliding block moving down diagonally that way may land here.
  bool CanAcceptBlockHorizontal(const PopDirection& direction) const;
  // Pops the top obstacle.
  void Pop();
  // The topmost obstacle that reacts to neighbour hits takes the hit.
  void NeighbourPop(const PopDirection& direction);
  // Asks the board to add an obstacle of that kind.
  void AddNewObstacle(Kinds::Obstacle kind);

 private:
  // One side of a cell; a movement crosses at most one horizontal and one vertical side.
  enum class Side { None, Left, Right, Top, Bottom };
  bool HasObstacle(Kinds::Obstacle kind) const;
  // True when a branch of this cell blocks the crossing of side x, side y or their corner.
  bool WallBlocks(const Branch& branch, Side x, Side y) const;
  // True when the cell across side holds a branch with a wall on wallSide.
  bool NeighbourHasWall(Side across, Side wallSide) const;
  // Drops destroyed obstacles from the stack.
  void Prune() const;
  // Takes one obstacle (and any destroyed ones) off the stack.
  void RemoveObstacle(const Obstacle* obstacle);
  void BecomeRegularIfCleared();

  Engine::Ref<MF::Grid> _grid;
  Engine::Ref<MF::Block> _block;
  Type _type;
  mutable std::vector<Engine::Ref<Obstacle>> _obstacles;
};

}  // namespace MF

#pragma once
// A layer on a board cell (bubble, ice, grass, chain; the totem and the branch derive from it).
// The cell keeps its obstacles as a stack and decides which one takes a pop or a neighbour hit;
// the obstacle only does what its kind does when hit, and destroys its own object when cleared.
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Grid/PopDirection.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace MF {

class Obstacle : public Engine::Component {
 public:
  // The obstacle kinds.
  using Type = Kinds::Obstacle;

  // The obstacle's picture.
  Engine::Ref<Engine::SpriteRenderer> _sprite;
  // The break animation, hidden until the break.
  Engine::Ref<SpineController> _spineController;

  Type ObstacleType() const { return _obstacleType; }
  void SetObstacleType(Type type) { _obstacleType = type; }
  // Always true.
  bool CanPop() const { return true; }
  // False for the kinds that ignore neighbour hits (bubble, grass, chain, totem).
  bool CanPopWithNeighbour() const;
  // True for the branch component (the one kind with walls).
  bool IsBranch() const { return _isBranch; }

  // Sets a totem's picture (nothing for other kinds).
  virtual void SetType(Kinds::Totem totemType) { (void)totemType; }
  // The piece in the cell popped.
  virtual void Pop();
  // A neighbour popped; true when the obstacle is done and leaves the cell.
  virtual bool NeighbourPop(const PopDirection& popDirection);

 protected:
  // Shows the break animation; when it ends, 20 points and the object goes.
  void PlayBreakAnimation();
  // Adds 20 points and destroys the object at once.
  void ClearAtOnce();

  Type _obstacleType = Type::None;
  bool _isBranch = false;
};

}  // namespace MF

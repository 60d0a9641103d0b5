#pragma once
// An item that is collected when a move brings it to the lowest visible cell of its column: it
// counts for its goal, flies to the hero and, once its flight has ended, the board refills the
// cell. An item the level itself places in that cell was not brought there by a move and stays.
#include <string>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/core/GameObject.h"
#include "engine/event/Event.h"

namespace MF {

class Collectibles : public Block {
 public:
  // The items.
  using Type = Kinds::Collectible;

  // A collected item has finished its flight (the board refills).
  static inline Engine::Event<> CollectiblePopped;

  Type _type = Type::None;
  // The arrow shown under the item.
  Engine::Ref<Engine::GameObject> _arrowObject;
  // The collection's four tweens on the item's picture: the pop, the swell, the flight and the fade.
  Engine::TweenHandle _tween1, _tween2, _tween3, _tween4;

  Type CollectibleType() const { return _type; }

  // The level loader's decoding of a level file's collectible tokens.
  static Type GetType(const std::string& type, const std::string& index);

  void Accept(BlockVisitor& visitor) override;
  // A special piece's pop: 5 points, the item stays.
  void Pop() override;
  // An item is never replaced through a pop.
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override { (void)replaceBlock; }
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  // Falls or slides into a slot; a move from another cell that ends in the lowest visible cell of
  // its column collects the item.
  void Move(Slot* slot, float moveTime) override;
  // Collects the item once: it counts for its goal, leaves its cell and flies to the hero; when the
  // flight has ended CollectiblePopped is raised and the item goes.
  void PopCollectible();

  // A disabled item's flight stops where it is.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void KillCollectTweens();

  // The item's current cell was reached by a move from another cell.
  bool _broughtByMove = false;
};

}  // namespace MF

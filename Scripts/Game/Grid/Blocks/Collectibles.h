#pragma once
// An item that is collected when it lands in the lowest visible cell of its column.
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

  Type CollectibleType() const { return _type; }

  // The level loader's decoding of a level file's collectible tokens.
  static Type GetType(const std::string& type, const std::string& index);

  void Accept(BlockVisitor& visitor) override;
  // A special piece's pop: 5 points, the item stays.
  void Pop() override;
  // An item is never replaced through a pop.
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override { (void)replaceBlock; }
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
};

}  // namespace MF

#pragma once
// May a block join a chain entering its cell in a given direction, and which chain colour it
// brings (None for a rocket, which fits any colour).
#include <string>

#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Game/Grid/PopDirection.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

class Block;

class CanBeInDrawChainVisitor : public BlockVisitor {
 public:
  CanBeInDrawChainVisitor() = default;
  explicit CanBeInDrawChainVisitor(const PopDirection& direction) : _direction(direction) {}

  Kinds::Simple SimpleBlockType() const { return _type; }
  bool CanBeIncluded() const { return _canBeIncluded; }

  void Visit(SimpleBlock& block) override;
  void Visit(Rocket& block) override;
  void Visit(Magnet& block) override;
  void Visit(Stone& block) override;
  void Visit(Brick& block) override;
  void Visit(Slime& block) override;
  void Visit(TeddyBear& block) override;
  void Visit(Collectibles& block) override;
  void Visit(WhiteRock& block) override;
  void Visit(Converter& block) override;
  void Visit(MiniRocket& block) override;
  void Visit(Canon& block) override;

 private:
  // Included when the block's slot lets the movement in; a block without a slot is a failure
  // that is reported (reportName names the visit) unless quietWithoutSlot.
  void Include(Block& block, Kinds::Simple colour, const char* reportName, const char* blockLabel,
               bool quietWithoutSlot);

  Kinds::Simple _type = Kinds::Simple::None;
  PopDirection _direction;
  bool _canBeIncluded = false;
};

}  // namespace MF

#pragma once
// A coloured special piece that pops every simple piece and magnet of its colour.
#include "Scripts/Game/Grid/Blocks/Block.h"

namespace MF {

class Magnet : public Block {
 public:
  // The magnet's colours (numbered as the simple colours).
  using Type = Kinds::Magnet;

  Type _type = Type::None;
  float _animWaitTime = 0.5f;

  Type MagnetType() const { return _type; }

  // Uniform over the five colours.
  static Type GetRandomType();

  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  // A magnet is never swapped for another piece.
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;

 protected:
  int _additionalBlockCount = 0;
  bool _isAnimPlayed = false;
};

}  // namespace MF

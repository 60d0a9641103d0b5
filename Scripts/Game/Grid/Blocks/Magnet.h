#pragma once
// A coloured special piece that pops every simple piece and magnet of its colour.
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Coroutine.h"

namespace MF {

class Magnet : public Block {
 public:
  // The magnet's colours (numbered as the simple colours).
  using Type = Kinds::Magnet;

  Type _type = Type::None;
  float _animWaitTime = 0.5f;
  // The lightning bolt drawn to each target (an object with a lightning-bolt effect).
  Engine::Template _boltTemplate;

  Type MagnetType() const { return _type; }

  // Uniform over the five colours.
  static Type GetRandomType();

  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  // A magnet is never swapped for another piece.
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  // Clears its own mark, then pops plainly (a magnet taken by another magnet).
  void MagnetPop() override;
  // Only starts the pop: the phase switcher then ends it and takes the magnet away.
  void PopWithNoEffect(bool destroyBlock) override;
  // Arms the magnet and every simple piece and magnet of its colour, which then wait for it.
  std::optional<BlockList> AdditionalBlocksToPop() override;
  // How long the firing takes: two waits per target.
  float MagnetPopTime() const override { return _animWaitTime * static_cast<float>(_additionalBlockCount) * 2 + 0.1f; }
  // True while the firing routine strikes its targets one at a time.
  bool IsFiring() const { return _animCor.IsRunning(); }

 protected:
  // True when a pop now fires the magnet rather than popping it plainly.
  bool Fires() const { return PopFromMagnet() && !_isAnimPlayed; }
  // The firing: one target at a time, then every target and the magnet itself pop together.
  Engine::Coroutine PopAnim();
  // The plain pop's points and event (with the replacement when there is one).
  void PlainPop(const Factory::BlockMakeParams* replaceBlock);

  // Points bolt number i from the magnet to the target, making bolts under the magnet until there
  // are enough (nothing without a template).
  void StrikeWithBolt(size_t i, Block& target);
  // The routine's state for a failure's breadcrumb: the bolts the step needs, the step and the
  // number of listed pieces.
  std::string RoutineState(size_t boltCount, size_t i, size_t listed) const;

  // The bolts, reused by index from one firing to the next.
  std::vector<Engine::Ref<Engine::GameObject>> _bolts;
  // The pieces the magnet armed last; a firing whose call for targets fails strikes these.
  BlockList _armed;
  int _additionalBlockCount = 0;
  bool _isAnimPlayed = false;
  // Set from the routine's start until its targets pop.
  bool _striking = false;
  Engine::CoroutineHandle _animCor;
};

}  // namespace MF

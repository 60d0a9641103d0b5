#pragma once
// The level tutorial's driver as the board and the chain see it: whether a scripted tutorial is
// running, the chain length its current step asks for, which levels are tutorial levels, and the
// event that puts the lifted blocks back on the board. The scripts that move through the steps
// build on this.
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace MF {

class TutorialController : public Engine::Component {
 public:
  // A tutorial chain was accepted: the board puts every block back on its own layers.
  static inline Engine::Event<> SetBlocksLayers;

  // The current step.
  int _step = 0;
  // A scripted tutorial is running.
  bool _isTutorialActive = false;
  // The chain length the current step requires.
  int _neededBlockPopCount = 3;

  int Step() const { return _step; }
  bool IsTutorialActive() const { return _isTutorialActive; }
  int NeededBlockPopCount() const { return _neededBlockPopCount; }

  // True when the level has a scripted tutorial (the level-test switch has its own list).
  static bool IsTutorialLevel(int levelId);
  // The same with the switch given.
  static bool IsTutorialLevel(int levelId, bool hexlingsLevelTest);

  // Picks the menu tutorial to show at menu start, if any (none yet).
  void CheckMenuTutorials() {}

  // A finished chain: while a tutorial runs, a chain of the needed length ends the step's lift.
  void DrawCompleted(int realChainLength);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription _drawCompleted;
};

}  // namespace MF

#pragma once
// Shows an idle player a chain to draw. Every time a puzzle turn can begin the countdown restarts;
// when it runs out, the longest chain on the board pulses until the player touches the board.
// Hints run only while both the remote feature switch and the player's own setting are on, and
// never on a tutorial level while its tutorial runs.
#include <string>
#include <vector>

#include "Scripts/Game/Hints/HintSearch.h"
#include "Scripts/Game/Hints/HintTree.h"
#include "Scripts/Game/Hints/HintTreeSearch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Coroutine.h"

namespace MF {

class Block;
class HintDump;

class HintManager : public Engine::Component {
 public:
  // The best chain of one start, its last block first.
  struct Paths {
    std::vector<Engine::Ref<Block>> Path;
  };
  // One node of the search in its tree form (HintTreeSearch), the form the fast search is held to.
  using Tree = HintTree;
  // The result for one start of that search: whether it has a chain, and its blocks.
  using HintResult = HintTreeSearch::HintResult;

  // Seconds added to the wait from this level on, when players need less help.
  static constexpr int LateLevelFrom = 11;
  static constexpr int LateLevelExtraWait = 11;

  // The wait before a hint shows on a level: the configured idle time, longer from level 11 on.
  static double HintWait(int hintWaitDuration, int levelId);

  // Restarts the countdown (nothing while hints are off or a tutorial runs on this level).
  void ShowHint();
  // The player touched the board: the pulsing blocks stop.
  void OnInput();
  // Stops the countdown and, while the feature is on, every block's hint pulse.
  void KillTweens();

  // The best chain of every start of the last search, in start order.
  const std::vector<Paths>& AllPaths() const { return _allPaths; }
  // The countdown is running.
  bool IsCounting() const { return _cor.IsRunning(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Coroutine Countdown(double seconds);
  // Searches the board and makes the longest chain found pulse.
  void CheckLevelSolution();
  // Fills _allPaths from the board of the scene.
  void PrepareAllSolutions();
  void HintChangedHandler();
  void ClearPaths();
  // The dump's path lines.
  void AddPaths(HintDump& dump) const;

  std::vector<Paths> _allPaths;
  Engine::CoroutineHandle _cor;
  HintSearch _search;
};

}  // namespace MF

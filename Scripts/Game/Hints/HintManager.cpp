/*
 * Counts down an idle player's wait, then searches the board and makes the blocks of the longest
 * chain pulse. ShowHint starts the single countdown coroutine, whose end runs CheckLevelSolution;
 * that fills _allPaths through PrepareAllSolutions and picks one path. The paths stay after the
 * search so that OnInput can reach their blocks, until ShowHint or HintChangedHandler clears them.
 * A failing step sends a HintDump instead of passing its exception on.
 */
#include "Scripts/Game/Hints/HintManager.h"

#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Hints/HintBoard.h"
#include "Scripts/Game/Hints/HintDump.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/SaveGame/SettingsData.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/log/Debug.h"

namespace MF {

// With a configured wait of 5, level 10 waits 5 seconds and level 11 waits 5 + 11 = 16.
double HintManager::HintWait(int hintWaitDuration, int levelId) {
  return hintWaitDuration + (levelId >= LateLevelFrom ? LateLevelExtraWait : 0);
}

void HintManager::OnEnable() {
  WhileEnabled(Save::SettingsData::HintChanged.Subscribe([this] { HintChangedHandler(); }));
  WhileEnabled(GameManager::LevelEnded.Subscribe(
      [this](GameManager*, const GameManager::GameManagerEventArgs&) { KillTweens(); }));
}

void HintManager::OnDisable() { KillTweens(); }

void HintManager::AddPaths(HintDump& dump) const { dump.PathLines(_allPaths.size()); }

void HintManager::ClearPaths() {
  for (auto& paths : _allPaths) paths.Path.clear();
  _allPaths.clear();
}

void HintManager::ShowHint() {
  auto feature = Configs::FeatureConfiguration();
  TutorialController* tutorial = References::TutorialController();
  try {
    Save::SaveGame* save = Save::SaveGame::Instance();
    if (!feature || !feature->Hint || !save || !save->SettingsData().IsHintOn) return;
    const int levelId = save->GameData().LevelID;
    if (tutorial && tutorial->IsTutorialActive() && TutorialController::IsTutorialLevel(levelId)) return;
    // The paths are cleared here because the search only appends to them, and the old countdown
    // stops first so that two never run side by side.
    ClearPaths();
    StopCoroutine(_cor);
    _cor = StartCoroutine(Countdown(HintWait(feature->HintWaitDuration, levelId)));
  } catch (const std::exception& e) {
    HintDump dump("ShowHint");
    dump.Line("FeatureConfiguration", feature != nullptr).Line("TutorialController", tutorial != nullptr);
    AddPaths(dump);
    dump.Send(e);
  }
}

Engine::Coroutine HintManager::Countdown(double seconds) {
  co_await Engine::WaitForSeconds(seconds);
  CheckLevelSolution();
  _cor = {};
}

void HintManager::PrepareAllSolutions() {
  Grid* grid = References::Grid();
  try {
    if (!grid) throw std::runtime_error("the scene has no board");
    const HintBoard board = HintBoard::FromGrid(*grid);
    std::vector<HintSearch::CellPath> found;
    const bool complete = _search.PrepareAllSolutions(board, found);
    for (const auto& cells : found) {
      Paths paths;
      // Cell numbers mean something only for this snapshot of the board, so they become block
      // handles before it goes out of scope.
      for (int cell : cells) paths.Path.emplace_back(board.At(cell).Block);
      _allPaths.push_back(std::move(paths));
    }
    // False means nine columns in a row gave no chain and a tenth was reached; the chains found
    // before that are already in _allPaths and still count.
    if (!complete) {
      const auto level = BoardServices::CurrentLevel();
      Report(Engine::Format("IsLevelSolvable\nlevel: {0}\n", level ? level->LevelID : 0),
             std::runtime_error("IsLevelSolvable: No solution"));
      Engine::Debug::LogWarning("Something went wrong: IsLevelSolvable");
    }
  } catch (const std::exception& e) {
    HintDump dump("PrepareAllSolutions");
    dump.Board(grid, true);
    AddPaths(dump);
    dump.Line("_solutionCheckLimiter", _search.SolutionCheckLimiter());
    dump.Send(e);
  }
}

void HintManager::CheckLevelSolution() {
  int longestPathIndex = -1;
  int longestPathLength = 0;
  try {
    PrepareAllSolutions();
    for (size_t i = 0; i < _allPaths.size(); ++i) {
      const int length = static_cast<int>(_allPaths[i].Path.size());
      // Only a strictly longer path wins, so lengths 4, 6, 6 pick index 1. With no path at all the
      // index stays -1.
      if (length <= longestPathLength) continue;
      longestPathLength = length;
      longestPathIndex = static_cast<int>(i);
    }
    if (longestPathIndex < 0) {
      Engine::Debug::LogError("No solution");
      return;
    }
    for (auto& ref : _allPaths[static_cast<size_t>(longestPathIndex)].Path) {
      Block* block = ref.get();
      if (!block) continue;
      block->CanShake = true;
      block->HintShake();
    }
  } catch (const std::exception& e) {
    HintDump dump("CheckLevelSolution");
    AddPaths(dump);
    dump.Line("longestPathIndex", longestPathIndex).Line("longestPathLength", longestPathLength);
    dump.Send(e);
  }
}

void HintManager::OnInput() {
  try {
    // Every block of every path is told, not just the pulsing chain, so a block shared by several
    // paths hears of the touch more than once.
    for (auto& paths : _allPaths)
      for (auto& ref : paths.Path)
        if (Block* block = ref.get()) block->OnInput();
  } catch (const std::exception& e) {
    HintDump dump("OnInput");
    AddPaths(dump);
    dump.Send(e);
  }
}

void HintManager::KillTweens() {
  auto feature = Configs::FeatureConfiguration();
  Grid* grid = References::Grid();
  try {
    // Coroutines stop before the checks, so the countdown ends even with the feature off or no
    // board.
    StopAllCoroutines();
    _cor = {};
    if (!feature || !feature->Hint || !grid) return;
    // The whole board is walked, not _allPaths, because HintChangedHandler has already emptied
    // that list when it calls this.
    for (const auto& column : grid->Slots())
      for (const auto& slot : column)
        if (Block* block = slot ? slot->Block() : nullptr) block->KillTween();
  } catch (const std::exception& e) {
    HintDump dump("KillTweens");
    dump.Board(grid, false);
    dump.Line("FeatureConfiguration", feature != nullptr);
    AddPaths(dump);
    dump.Send(e);
  }
}

void HintManager::HintChangedHandler() {
  try {
    Save::SaveGame* save = Save::SaveGame::Instance();
    // Switching hints on starts nothing by itself; the next ShowHint does. A missing save is
    // handled like hints switched off.
    if (save && save->SettingsData().IsHintOn) return;
    StopCoroutine(_cor);
    _cor = {};
    ClearPaths();
    KillTweens();
  } catch (const std::exception& e) {
    HintDump dump("HintChangedHandler");
    AddPaths(dump);
    dump.Line("_solutionCheckLimiter", _search.SolutionCheckLimiter())
        .Line("_solutionLoopLimiter", _search.SolutionLoopLimiter());
    dump.Send(e);
  }
}

}  // namespace MF

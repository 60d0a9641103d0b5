#pragma once
#include <memory>
#include <vector>

// A remote test level; its record belongs to the test-level code and is only carried here.
class TestLevel;

namespace MF::Configuration {

// Feature switches. The asset's values are the defaults until remote configuration answers;
// the answer overwrites them in memory (never saved), so they are the one mutable asset.
struct FeatureConfiguration {
  // Idle hints are offered at all.
  bool Hint = true;
  // Seconds of idleness before a hint shows.
  int HintWaitDuration = 5;
  // The end-of-level popups use their two-button layouts.
  bool EndOfLevelButtons = true;
  // The level map uses its newer layout with one button per reached level.
  bool Map = true;
  // The hero waits for the next phase when no zombie is left to attack.
  bool AnimationWait = true;
  // Test mode: levels come from AllLevels instead of the level files.
  bool HexlingsLevelTest = false;
  // Only reported (crash-report key and diagnostics); nothing depends on it.
  bool BlockSpill = false;
  // The test levels delivered by remote configuration (never part of the asset file).
  std::vector<std::shared_ptr<TestLevel>> AllLevels;
};

}  // namespace MF::Configuration

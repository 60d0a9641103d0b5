#pragma once
// A HUD of plain objects on a headless world: labels, animators with an "Enter" state, the goal
// intro, goal icon templates, stars, score bar and board background; a save game holding a level
// (with one goal of 3);
// the registry with six board backgrounds; a sound service whose star and boss clips are recorded;
// a ready crash reporter; the map pages and the last level of the shipped configuration.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/support/BoardReports.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

// A HUD of plain objects wired to fresh scene objects and joined to the registry; its first frame
// has not run yet.
HudManager* MakeBareHud(References& registry);

class HudFixture {
 public:
  HudFixture();

  // Creates a HUD wired to fresh scene objects (the first one made is `hud`); its first frame runs.
  HudManager* MakeHud();
  // A goal with a count and progress, appended to the level.
  void AddGoal(int count, int progress = 0);
  // The names of the clips played so far, in order.
  std::vector<std::string> Played() const;
  // The crash-report key's value, or "" when unset.
  std::string Key(const std::string& key) const;
  // Whether a star (0 to 2) is shown.
  bool Star(int index) const { return hud->_stars[static_cast<size_t>(index)]->activeSelf(); }
  // The HUD goal icon of goal i.
  Goal& GoalIcon(int i) const { return *hud->Goals().at(static_cast<size_t>(i)).get(); }

  TestWorld tw;
  BoardReports reports{tw};
  Save::SaveGame* save = nullptr;
  std::shared_ptr<Level::LevelData> level;
  References* registry = nullptr;
  std::vector<std::shared_ptr<const Engine::Sprite>> backgrounds;
  HudManager* hud = nullptr;
};

}  // namespace MF::Test

// Goal progress: popped and replaced pieces, popped obstacles and killed zombies count for the
// level's goals.
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Visitors/BlockSatisfiesGoalVisitor.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/StringFormat.h"

namespace MF {

using GoalData = Level::LevelData::GoalData;
using GoalType = GoalData::GoalType;

namespace {

// The visitor is handed to the block through Accept, so the match is decided for the block's
// concrete kind without a cast here, and the verdict is read back afterwards.
bool Satisfies(const std::shared_ptr<GoalData>& goal, Block& block) {
  BlockSatisfiesGoalVisitor visitor(goal);
  block.Accept(visitor);
  return visitor.Satisfies();
}

// The special piece a description makes counts for a combo goal.
bool IsGoalCombo(const GoalData& goal, const Factory::BlockMakeParams& params) {
  // BlockType is tested first because it tells which reading of SubType applies; a piece that is
  // neither rocket nor magnet never counts.
  switch (params.BlockType) {
    case Factory::BlockMakeType::Rocket: return goal.IsCurrentCombo(params.SubType.RocketType());
    case Factory::BlockMakeType::Magnet: return goal.IsCurrentCombo(params.SubType.MagnetType());
    default: return false;
  }
}

}  // namespace

// One pop can advance goals of two kinds. When a long chain's head pops and leaves a rocket, the
// popped piece counts for a matching PopBlock goal and the rocket for a matching CreateCombo goal,
// one step each.
void GameManager::BlockPopBeganHandler(Block* sender, const Block::PoppedEventArgs& args) {
  (void)sender;
  RunGuarded("GM BlockPopBeganHandler", [&] {
    auto level = BoardServices::CurrentLevel();
    Block* block = args.Block();
    if (!level || !block) return;
    for (const auto& goal : level->Goals)
      if (goal->Type == GoalType::PopBlock && Satisfies(goal, *block)) goal->MakeProgress(1, false);
    if (args.Replace())
      for (const auto& goal : level->Goals)
        if (goal->Type == GoalType::CreateCombo && IsGoalCombo(*goal, args.ReplaceBlockParams()))
          goal->MakeProgress(1, false);
    UpdateMainHud(false);
  });
}

// Counts a piece swapped for another without a pop: the old piece serves PopBlock goals, the new
// one CreateCombo goals. It catches exceptions itself instead of using RunGuarded, so that the
// report can list the level's goals.
void GameManager::BlockReplaceHandler(Block* sender, const Block::ReplacedEventArgs& args) {
  (void)sender;
  // Fetched only for the failure report; counting does not depend on a save.
  auto* save = Save::SaveGame::Instance();
  // Declared outside the try so the catch block can still read it; it stays null when the failure
  // came before the level was fetched.
  std::shared_ptr<Level::LevelData> level;
  try {
    Block* block = args.Block();
    // A replacement that does not raise the score leaves the goals and the HUD untouched.
    if (!block || !Factory::BlockFactory::Instance() || !args.IncreaseScore()) return;
    level = BoardServices::CurrentLevel();
    if (!level) return;
    for (const auto& goal : level->Goals) {
      if (goal->Type == GoalType::PopBlock && Satisfies(goal, *block)) goal->MakeProgress(1, true);
      else if (goal->Type == GoalType::CreateCombo && IsGoalCombo(*goal, args.ReplaceBlockParams()))
        goal->MakeProgress(1, true);
    }
    UpdateMainHud(false);
  } catch (const std::exception& e) {
    std::string text = "GM BlockReplaceHandler\n";
    text += Engine::Format("args: {0}\n", "True");
    text += Engine::Format("Block: {0}\n", Engine::ToText(args.Block() != nullptr));
    text += Engine::Format("SaveGame: {0}\n", Engine::ToText(save != nullptr));
    if (level) {
      text += Engine::Format("LevelData: {0}\n", "True");
      text += Engine::Format("Goals: {0}\n", "True");
      text += Engine::Format("GoalsCount: {0}\n", level->Goals.size());
      for (size_t i = 0; i < level->Goals.size(); ++i)
        text += Engine::Format("GoalsType_{0}: {1}\n", i, level->Goals[i] ? level->Goals[i]->ToString() : "null");
    }
    Report(text, e);
  }
}

// A popped obstacle advances each PopObstacle goal set for its type, so two goals for the same
// type both move by one.
void GameManager::SlotPopHandler(Slot* sender, const Slot::PoppedEventArgs& args) {
  (void)sender;
  RunGuarded("GM SlotPopHandler", [&] {
    auto level = BoardServices::CurrentLevel();
    if (!level) return;
    for (const auto& goal : level->Goals)
      if (goal->Type == GoalType::PopObstacle && goal->IsCurrentCombo(args.ObstacleType()))
        goal->MakeProgress(1, false);
    UpdateMainHud(false);
  });
}

void GameManager::ZombieKillHandler(Zombie* zombie) {
  // A thrown Z7 counts for nothing and decides nothing.
  if (zombie && zombie->Type() == Factory::ZombieType::Z7) return;
  // A null zombie passes the test above and still counts as a kill.
  RunGuarded("GM ZombieKillHandler", [&] {
    auto level = BoardServices::CurrentLevel();
    if (!level) return;
    // Progress comes before the completion check so that the last kill is seen: a goal lacking one
    // kill is completed here and the check can then end the level as won. During a combo check the
    // progress is kept, but the level does not end.
    for (const auto& goal : level->Goals)
      if (goal->Type == GoalType::KillZombie) goal->MakeProgress(1, false);
    // A kill can win the level in the middle of a battle.
    CheckGoalCompletion();
    // Runs whatever the check returned, so the winning kill is also passed on to the goal display.
    UpdateMainHud(false);
  });
}

}  // namespace MF

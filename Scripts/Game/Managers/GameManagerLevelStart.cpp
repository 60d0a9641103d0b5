// The level's start: the level model from its file, the board, the maximum score, the arena and
// the pre-level combos.
#include <stdexcept>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Factory/GridFactory.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Image.h"

namespace MF {

using Type = GameManager::State::Type;
using Factory::BlockMakeType;

namespace {

// One pre-level combo: its flag, its stock, the piece it places and its names in the reports.
struct PreCombo {
  // The members are pointers to members, so the table can be a constant and each use applies them
  // to the save data it has at hand.
  bool Save::GameData::*Flag;
  int Save::PlayerData::*Counter;
  FirebaseController::CurrencyUsed Currency;
  const char* ResourceCurrency;
};

Factory::BlockMakeParams PreComboBlock(FirebaseController::CurrencyUsed currency) {
  // Only the plain rocket draws its direction here, an even chance of horizontal or vertical. The
  // default branch takes the magnet and would also take any currency without a case of its own.
  switch (currency) {
    case FirebaseController::CurrencyUsed::big_rocket: return {BlockMakeType::Rocket, Kinds::Rocket::Bilinear};
    case FirebaseController::CurrencyUsed::rocket:
      return {BlockMakeType::Rocket,
              Engine::Random::value() < 0.5f ? Kinds::Rocket::Horizontal : Kinds::Rocket::Vertical};
    default: return {BlockMakeType::Magnet, Magnet::GetRandomType()};
  }
}

}  // namespace

void GameManager::OnNewGameBegan() {
  // On failure LeaveUnbuiltLevel has already shut off input and chosen the menu or the error
  // screen, so neither the intro nor the start events may follow.
  if (!TryGenerateLevel()) return;
  SetCanPlay(false);
  // A null reference leaves the present value alone, which matters for _grid: GenerateLevel may
  // just have made it.
  if (auto* grid = References::Grid()) _grid = grid;
  if (auto* blocker = References::GridBlocker()) _gridBlocker = blocker;
  // The callback may outlive this manager, so it holds a Ref instead of this and restarts the
  // hints only if the manager still exists when the intro ends.
  BeginGoalIntro([self = Engine::Ref<GameManager>(this)] {
    SetCanPlay(true);
    if (auto* tutorial = References::TutorialController()) tutorial->CheckTutorials();
    if (GameManager* manager = self.get()) manager->RestartHintCountdown();
  });
  // No null check is needed for the instance: GenerateLevel throws when it is missing, and the
  // method would have returned above.
  auto* save = Save::SaveGame::Instance();
  const int levelID = save->GameData().LevelID;
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendCustomEventParam("level_start", FirebaseController::CustomParams({"id"}, {std::to_string(levelID)}));
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendDesignEvent(Engine::Format("LevelStart:Level_{0}", levelID), AnalyticsController::NoValue);
}

void GameManager::OnNewLevelCreated() {
  // Builds the level in the same way as OnNewGameBegan, but without the goal intro, the input lock
  // around it or the start events.
  if (!TryGenerateLevel()) return;
  RestartHintCountdown();
}

void GameManager::GenerateLevel() {
  auto* save = Save::SaveGame::Instance();
  if (!save) throw std::runtime_error("Missing SaveGame instance.");
  Save::GameData& game = save->GameData();
  // A level already begun skips this block and goes on with the model held in the save.
  if (!game.HasStartedPlaying) {
    // While the level-test switch is on, the remote test list (indexed from 0) replaces the files.
    auto features = Configs::FeatureConfiguration();
    // LevelID counts from 1 here: level 1 asks for test entry 0, level 7 for entry 6. Without a
    // feature configuration the level's file is used.
    auto level = features && features->HexlingsLevelTest ? Level::LevelGenerator::GenerateTestLevels(game.LevelID - 1)
                                                         : Level::LevelGenerator::GenerateLevel(game.LevelID);
    save->SetLevelData(level);
    // A test level that could not be built or is not valid gives way to the level's file.
    level = save->LevelData();
    // TryGenerateLevel catches this and passes the text on to the log, and to the screen while the
    // tutorial is pending, so it has to read as a full sentence.
    if (!level) throw std::runtime_error(Engine::Format("Level {0} could not be built.", game.LevelID));
    // The total runs over all waves: waves of 3, 4 and 5 zombies give 12.
    int zombies = 0;
    for (const auto& wave : level->Waves) zombies += static_cast<int>(wave.Zombies.size());
    CrashKey("Remaining_Zombie_Count", std::to_string(zombies));
  }
  // Read again for both paths: a resumed game has not passed the check above, and its save may
  // hold no level.
  auto level = save->LevelData();
  if (!level) throw std::runtime_error(Engine::Format("Level {0} could not be built.", game.LevelID));

  // An existing board is filled anew in place; the factory is needed only when there is none yet.
  if (Grid* grid = _grid.get()) {
    grid->Initialize(level->GridMakeParams);
  } else {
    auto* factory = Factory::GridFactory::Instance();
    if (!factory) throw std::runtime_error("Missing GridFactory instance");
    _grid = factory->MakeGrid(level->GridMakeParams);
  }
  // The order matters from here on. The board must exist before the transition, whose action runs
  // inside the call, and before SetPreCombos, which picks its blocks from _grid.
  CalculateMaxScore(*level);
  UpdateMainHud(true);
  _state->TransitionTo(Type::Match3Playing);
  if (auto* arena = References::ArenaController()) arena->SetArena();
  SetPreCombos();
}

void GameManager::CalculateMaxScore(Level::LevelData& level) const {
  // Both totals start again from zero, so calling this twice for one level does not add the score
  // up twice. With 20 moves left the two base parts are 500 and 600.
  level.MaxScore = 0;
  level.IncreaseMaxScore(500);
  level.IncreaseMaxScore(30 * level.RemainingMoves);
  level.StarCount = 0;

  // The manager's own configuration goes before the shared one. With neither, the zombies add
  // nothing and the rest is still counted.
  auto conf = _conf ? _conf : Configs::VazuvadavorConfiguration();
  if (conf) {
    const auto& almanac = conf->Zombies;
    for (const auto& wave : level.Waves) {
      for (Factory::ZombieType kind : wave.Zombies) {
        // Kinds count from 1 and the almanac from 0: kind 4 reads entry 3, and kind 0 gives -1 and
        // is skipped below.
        const int index = static_cast<int>(kind) - 1;
        if (index < 0 || index >= static_cast<int>(almanac.size())) continue;  // no almanac entry, no stars
        const bool heavy = kind == Factory::ZombieType::Z4 || kind == Factory::ZombieType::Z7;
        // The division comes first: a StarValue of 160 gives 2, which makes 200 for a heavy kind
        // and 140 for the others.
        level.IncreaseMaxScore(almanac[index].StarValue / 80 * (heavy ? 100 : 70));
      }
    }
  }

  const auto& board = level.GridMakeParams;
  // Both the declared size and the real list length bound the loops, so a column list shorter than
  // Width or Height is not read past its end.
  for (int c = 0; c < board.Width && c < static_cast<int>(board.SlotColumns.size()); ++c) {
    const auto& column = board.SlotColumns[c].SlotMakeParams;
    for (int r = 0; r < board.Height && r < static_cast<int>(column.size()); ++r) {
      const auto& slot = column[r];
      // An ordinary cell with a simple block adds nothing. Each invisible cell, and each cell made
      // with another kind of block, adds 40, so five such cells add 200.
      if (slot.Type == Factory::SlotMakeType::Invisible || slot.BlockMakeParams.BlockType != BlockMakeType::Simple)
        level.IncreaseMaxScore(40);
    }
  }

  for (const auto& goal : level.Goals) {
    if (!goal) continue;
    using GoalType = Level::LevelData::GoalData::GoalType;
    // A goal of 2 combos adds 600, and so does one of 30 simple blocks. Goals of other types leave
    // the maximum as it is.
    if (goal->Type == GoalType::CreateCombo) level.IncreaseMaxScore(300 * goal->Count);
    else if (goal->Type == GoalType::PopBlock && goal->IsSimpleBlockGoal()) level.IncreaseMaxScore(20 * goal->Count);
  }

  // Levels 10, 15, 20 and so on get the extra 200; level 5 is shut out by the first test.
  if (level.LevelID > 5 && level.LevelID % 5 == 0) level.IncreaseMaxScore(200);
}

void GameManager::SetPreCombos() {
  auto* save = Save::SaveGame::Instance();
  if (!save) return;
  using Currency = FirebaseController::CurrencyUsed;
  static constexpr PreCombo kCombos[] = {
      {&Save::GameData::WillBigRocketBeUsed, &Save::PlayerData::BigRocketAmount, Currency::big_rocket, "BigRocket"},
      {&Save::GameData::WillRocketBeUsed, &Save::PlayerData::RocketAmount, Currency::rocket, "Rocket"},
      {&Save::GameData::WillMagnetBeUsed, &Save::PlayerData::MagnetAmount, Currency::magnet, "Magnet"},
  };
  for (const PreCombo& combo : kCombos) {
    Save::GameData& game = save->GameData();
    if (!(game.*combo.Flag)) continue;
    // The flag is cleared before the piece is placed, so a later build of the level does not spend
    // the same combo again.
    game.*combo.Flag = false;
    save->PlayerData().*combo.Counter -= 1;
    if (SimpleBlock* block = _grid ? _grid->GetRandomSimpleBlock() : nullptr) {
      block->Replace(PreComboBlock(combo.Currency), true, true);
      PlaySound(AudioNames::Pop);
    }
    if (auto* firebase = FirebaseController::Instance())
      firebase->SendMoneySpendEvent(3, FirebaseController::ItemTypes::combo, combo.Currency, 1);
    if (auto* analytics = AnalyticsController::Instance())
      analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, combo.ResourceCurrency, 1, "Combo",
                                    "Combo");
  }
}

void GameManager::SetCrashKeys() const {
  auto* save = Save::SaveGame::Instance();
  if (!save) return;
  CrashKey("Game_Level", std::to_string(save->GameData().LevelID));
  CrashKey("Current_Level", std::to_string(save->GameData().CurrentLevelID));
  // The level keys are written before this point, so they are set even when there is no feature
  // configuration.
  auto f = Configs::FeatureConfiguration();
  if (!f) return;
  CrashKey("Feature_Hint", Engine::ToText(f->Hint));
  CrashKey("Feature_EndOfLevelButtons", Engine::ToText(f->EndOfLevelButtons));
  CrashKey("Feature_Map", Engine::ToText(f->Map));
  CrashKey("Feature_AnimationWait", Engine::ToText(f->AnimationWait));
  CrashKey("Feature_HexlingsLevelTest", Engine::ToText(f->HexlingsLevelTest));
  CrashKey("Feature_BlockSpill", Engine::ToText(f->BlockSpill));
}

}  // namespace MF

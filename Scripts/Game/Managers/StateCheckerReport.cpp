// The watchdog's diagnostic text. Every object and record it reads may be missing in a stalled
// game: each is printed as present or not ("True"/"False") before any of its fields is read.
#include <string>

#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/Managers/StateChecker.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace MF {

namespace {

// The build index GetErrorLog compares with the active scene; it has to follow the scene order of
// the build, or the game section drops out of the report.
constexpr int GameSceneIndex = 2;

template <class... Args>
void Line(std::string& text, std::string_view format, const Args&... args) {
  text += Engine::Format(format, args...);
  text += '\n';
}

// The value itself is the index, so each table must list its names in the enum's order. A value
// outside the table prints as its number: with four names, 2 gives the third name and 7 gives "7".
template <class E, size_t N>
std::string NameIn(const char* const (&names)[N], E value) {
  const auto i = static_cast<int>(value);
  return i >= 0 && i < static_cast<int>(N) ? names[i] : std::to_string(i);
}

std::string NameOf(Level::LevelData::GoalData::GoalType v) {
  static constexpr const char* names[] = {"PopBlock", "CreateCombo", "PopObstacle", "KillZombie"};
  return NameIn(names, v);
}

std::string NameOf(CharacterController::PlayerState v) {
  static constexpr const char* names[] = {"Spawned", "Idle", "Attacking", "TakingDamage", "Dead"};
  return NameIn(names, v);
}

std::string KindName(Factory::ZombieType v) {
  // A type without a name comes back as null and is printed as its number, so no null pointer
  // reaches the string.
  const char* name = Factory::NameOf(v);
  return name ? name : std::to_string(static_cast<int>(v));
}

// Lines that start with a tab are fields of the record named above them. A missing record leaves
// just its "False" line, so the report's length varies with what is loaded.
void SavedState(std::string& text, Save::SaveGame& save) {
  const Save::DataContainer& c = save.Container();
  Line(text, "IsAppPaused: {0}", save.IsAppPaused());
  Line(text, "IsLevelContinued: {0}", save.IsLevelContinued());
  Line(text, "GameData: {0}", c._gameData != nullptr);
  if (c._gameData) Line(text, "\tLevelID: {0}", c._gameData->LevelID);

  // The held level model only: asking the save game for it would build one from its file.
  const auto level = save.HeldLevelData();
  Line(text, "LevelData: {0}", level != nullptr);
  if (level) {
    Line(text, "\tLevelID: {0}", level->LevelID);
    Line(text, "\tStarCount: {0}", level->StarCount);
    Line(text, "\tRemainingMoves: {0}", level->RemainingMoves);
    Line(text, "\tCurrentWave: {0}", level->CurrentWave);
    Line(text, "\tScore: {0}", level->Score);
    Line(text, "\tMaxScore: {0}", level->MaxScore);
    // The list is part of the level model, so it is present whenever the model is; only its
    // entries can be null.
    Line(text, "\tGoals: {0}", true);
    Line(text, "\tGoals count: {0}", level->Goals.size());
    for (size_t i = 0; i < level->Goals.size(); ++i) {
      const auto& goal = level->Goals[i];
      if (!goal) {
        // The index is printed for an empty entry too, so the numbers keep matching positions in
        // the list.
        Line(text, "\tGoals_{0}: null", i);
        continue;
      }
      // A goal to pop 10 blocks with 4 done reads
      // "Goals_0:PopBlock_count:10_progress:4_isCompleted:False".
      Line(text, "\tGoals_{0}:{1}_count:{2}_progress:{3}_isCompleted:{4}", i, NameOf(goal->Type), goal->Count,
           goal->Progress, goal->IsCompleted());
    }
  }

  Line(text, "PlayerData: {0}", c._playerData != nullptr);
  if (c._playerData) {
    Line(text, "\tAntidotes: {0}", c._playerData->Antidotes.ToString());
    Line(text, "\tBullets: {0}", c._playerData->Bullets.ToString());
  }
  Line(text, "StatsData: {0}", c._statsData != nullptr);
  Line(text, "HeroData: {0}", c._heroData != nullptr);
  if (c._heroData) {
    Line(text, "\tSelectedHeroIndex: {0}", c._heroData->SelectedHeroIndex);
    // One line per stored hero, numbered from 0 like SelectedHeroIndex above; an empty list prints
    // nothing.
    for (size_t i = 0; i < c._heroData->HeroLevels.size(); ++i)
      Line(text, "\tHero_{0} level: {1}", i, c._heroData->HeroLevels[i]);
  }
  Line(text, "DailyData: {0}", c._dailyData != nullptr);
  Line(text, "SettingsData: {0}", c._settingsData != nullptr);
  Line(text, "EnergyData: {0}", c._energyData != nullptr);
  if (c._energyData) Line(text, "\tEnergy: {0}", c._energyData->Energy);
  Line(text, "TutorialData: {0}", c._tutorialData != nullptr);
  if (c._tutorialData) {
    Line(text, "\tIsHeroTutorialCompleted: {0}", c._tutorialData->IsHeroTutorialCompleted);
    Line(text, "\tIsNewHeroTutorialCompleted: {0}", c._tutorialData->IsNewHeroTutorialCompleted);
    Line(text, "\tIsTutorialCompleted: {0}", c._tutorialData->IsTutorialCompleted);
  }
  Line(text, "NotifData: {0}", c._notifData != nullptr);
  Line(text, "GeneralData: {0}", c._generalData != nullptr);
  if (c._generalData) Line(text, "\tIsDataTransferred: {0}", c._generalData->IsDataTransferred);
}

// Takes a reference because GameScene calls it only once the arena is known to exist.
void Arena(std::string& text, const ArenaController& arena) {
  Line(text, "IsArenaInitialized: {0}", arena.IsArenaInitialized());
  Line(text, "IsHeroActionFinished: {0}", arena.IsHeroActionFinished());
  Line(text, "AwaitedZombieCount: {0}", arena.AwaitedZombieCount());
  Line(text, "CurrentWave: {0}", arena.CurrentWave());
  Line(text, "MaxWaveCount: {0}", arena.MaxWaveCount());
  const auto& lanes = arena.Lanes();
  Line(text, "Lanes: {0}", true);
  Line(text, "LanesCount: {0}", lanes.size());
  for (size_t i = 0; i < lanes.size(); ++i) {
    // Lanes and their enemy lists are held by value, so both lines are constant; what can be
    // missing is a single enemy, shown in the second loop.
    Line(text, "Lane_{0}: {1}", i, true);
    Line(text, "Lane_{0}_Enemies: {1}", i, true);
  }
  // A second pass, so the presence lines of all lanes come before the enemy lists. Each list is
  // built piece by piece on one line, hence the direct appends instead of Line.
  for (size_t i = 0; i < lanes.size(); ++i) {
    text += Engine::Format("Lane_{0}:", i);
    for (const auto& ref : lanes[i].Enemies) {
      if (const Zombie* z = ref.get())
        text += Engine::Format(" type:{0}_state:{1} ", KindName(z->Type()), Zombie::StateName(z->State()));
      else text += " null ";
    }
    text += '\n';
  }
}

void GameScene(std::string& text) {
  GameManager* manager = References::GameManager();
  Line(text, "GameManager: {0}", manager != nullptr);
  if (manager) {
    Line(text, "Last states: {0}", manager->GetState()->GetLastStateInfo());
    Engine::Image* blocker = References::GridBlocker();
    // A missing blocker prints False and 0, the same as one that is inactive and fully
    // transparent.
    Line(text, "GridBlocker_active: {0}", blocker && blocker->gameObject()->activeInHierarchy());
    Line(text, "GridBlocker_alpha: {0}", blocker ? blocker->color.a : 0.0f);
  }

  ArenaController* arena = References::ArenaController();
  Line(text, "ArenaController: {0}", arena != nullptr);
  if (arena) Arena(text, *arena);
  // Counted by tag and not through the arena, so it prints even without one, and a difference from
  // the lane lists shows zombies that only one side knows about.
  Line(text, "Real zombie count: {0}", Engine::GameObject::FindGameObjectsWithTag("Zombie").size());

  // The hero is reached through the arena, so a missing arena prints False here as well.
  CharacterController* hero = arena ? arena->GetCharacterController() : nullptr;
  Line(text, "CharacterController: {0}", hero != nullptr);
  if (hero) {
    Line(text, "State: {0}", NameOf(hero->State()));
    Line(text, "Health: {0}", hero->Health());
  }

  PhaseSwitcher* switcher = References::PhaseSwitcher();
  Line(text, "PhaseSwitcher: {0}", switcher != nullptr);
  if (switcher) {
    // The watchdog's first repair comes before its report. If that repair forced the puzzle turn,
    // AbandonTurn has already set the count to 0 and the lock to False; a count below 0 then
    // points to flights that landed later. The chain length isn't reset, so it still describes the
    // last accepted turn.
    Line(text, "BlockCountInChain: {0}", switcher->BlockCountInChain());
    Line(text, "RealChainLength: {0}", switcher->RealChainLength());
    Line(text, "ArenaBeginLock: {0}", switcher->ArenaBeginLock());
  }

  PlayerController* input = References::PlayerController();
  Line(text, "PlayerController: {0}", input != nullptr);
  if (input) Line(text, "CanPlay: {0}", input->CanPlay());
}

}  // namespace

// Goes from what exists in any scene to what only the game scene has: the first-run flag, the
// saved records, the scene index, then the level's objects. Countdown2 calls it when the forced
// puzzle turn hasn't changed the state.
std::string StateChecker::GetErrorLog() const {
  std::string text;
  // A key that was never stored prints the default 0, just like a stored 0.
  Line(text, "FirstTime: {0}", Engine::PlayerPrefs::GetInt("FirstTime", 0));
  Save::SaveGame* save = Save::SaveGame::Instance();
  Line(text, "SaveGame: {0}", save != nullptr);
  if (save) SavedState(text, *save);

  const int scene = Engine::SceneManager::GetActiveScene().buildIndex;
  Line(text, "Scene: {0}", scene);
  // In other scenes the text ends with the scene index, and the registry isn't read at all.
  if (scene == GameSceneIndex) GameScene(text);
  return text;
}

}  // namespace MF

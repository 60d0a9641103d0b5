// The end screen: the level's analytics, the rewards and star record of a win, and the won or
// lost popup with its buttons.
#include <exception>
#include <sstream>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/RateController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::UI {

namespace {

// Levels whose end is counted as a milestone, won or lost.
constexpr int MilestoneLevels[] = {1, 5, 10, 20};
// Appends for skipped levels at most, before the record gives up.
constexpr int MaxStarAppends = 9;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing feature configuration counts as the flag being off.
bool EndOfLevelButtons() {
  const auto features = Configs::FeatureConfiguration();
  return features && features->EndOfLevelButtons;
}

// A hero tutorial waits in the menu: the first upgrade from level 5 on, or the purchase of hero 1
// once it unlocks.
bool HeroTutorialDue(int levelID) {
  auto* save = Save::SaveGame::Instance();
  if (!save) return false;
  const Save::TutorialData& done = save->TutorialData();
  // Tested before the hero configuration is read, so the upgrade tutorial is due even when that
  // configuration is missing.
  if (!done.IsHeroTutorialCompleted && levelID > 4) return true;
  const auto heroes = Configs::HeroConfiguration();
  if (done.IsNewHeroTutorialCompleted || !heroes || heroes->Heroes.size() < 2) return false;
  // Hero 1 is the second entry of both lists. A level list too short to hold it, or a level below
  // 1 there, means it has not been bought yet.
  const auto& levels = save->HeroData().HeroLevels;
  return levelID >= heroes->Heroes[1].UnlockLevel && (levels.size() < 2 || levels[1] < 1);
}

// Lets the tutorial point at the popup's menu button.
void PointAtMenuButton(PopUp& won, size_t menuButton) {
  TutorialController* tutorial = References::TutorialController();
  if (!tutorial) return;
  // The layout may have fewer buttons or an empty entry; the tutorial then keeps its old target,
  // but SetButtonController still runs.
  if (menuButton < won.Buttons().size() && won.Buttons()[menuButton])
    tutorial->_gameWonMenuButton = won.Buttons()[menuButton]->transform();
  tutorial->SetButtonController();
}

}  // namespace

void EndOfLevel::OpenLevelEndsScreen(bool levelWon) {
  SendLevelEndEvents(levelWon);
  SetShown(_skipObject, false);
  if (levelWon) OpenWonPopUp();
  else OpenLostPopUp();
  // The stars, the energy unit and the won popup's bullets (added as its star routine starts).
  Save::SaveGame::SaveProgress();
}

// Catches standard exceptions and only logs them, so a failed event cannot keep the player from
// the rewards and the popup. The id comes from the level data, since GameData's LevelID may
// already point to the next level after a win.
void EndOfLevel::SendLevelEndEvents(bool levelWon) {
  try {
    auto level = Save::SaveGame::Instance()->LevelData();
    GameManager* manager = References::GameManager();
    const std::string reason = manager ? manager->LoseReason() : "none";
    const std::string id = std::to_string(level->LevelID);
    const std::string stars = std::to_string(level->StarCount);
    auto* firebase = FirebaseController::Instance();
    auto* analytics = AnalyticsController::Instance();
    if (firebase)
      firebase->SendCustomEventParam("level_end",
                                     FirebaseController::CustomParams({"id", "status", "reason", "stars"},
                                                                      {id, levelWon ? "won" : "lost", reason, stars}));
    // Sent for a loss as well as a win, although the event names say completed.
    if (std::find(std::begin(MilestoneLevels), std::end(MilestoneLevels), level->LevelID) !=
        std::end(MilestoneLevels)) {
      if (firebase) firebase->SendCustomEvent(Engine::Format("level_{0}_completed", id));
      if (analytics) analytics->SendDesignEvent(Engine::Format("LevelCompleted:Level_{0}", id));
    }
    // What follows goes to analytics alone; the firebase events are already out.
    if (!analytics) return;
    if (levelWon) {
      analytics->SendDesignEvent(Engine::Format("LevelWon:Level_{0}:StarCount_{1}", id, stars));
    } else {
      analytics->SendDesignEvent(Engine::Format("LevelLost:Level_{0}:StarCount_{1}", id, stars));
      analytics->SendDesignEvent(Engine::Format("LoseReason:Level_{0}:{1}", id, reason));
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("level end event error: ") + e.what());
  }
}

void EndOfLevel::CreditEarnedStars() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  auto level = save->LevelData();
  if (!level) return;
  // The level id was already moved on to the next level when the level ended.
  const int earned = save->GameData().LevelID <= LastThreeStarLevel ? 3 : level->StarCount;
  // A player who leaves during the bonus keeps the level advance and the stars earned so far;
  // the bonus only adds what it raised.
  if (earned > _starsCredited) {
    save->PlayerData().TotalStars += earned - _starsCredited;
    _starsCredited = earned;
  }
  RecordStars(earned);
}

void EndOfLevel::RecordStars(int stars) {
  Save::SaveGame* save = Save::SaveGame::Instance();
  int appends = 0;
  try {
    auto level = save->LevelData();
    std::vector<int>& record = save->StarData().Star;
    const auto p = static_cast<size_t>(std::max(level->LevelID, 1));
    if (!_starsRecorded) {
      _starsRecorded = true;
      _firstAppendedStar = record.size();
      // Levels skipped on the way here take this level's stars.
      while (record.size() < p) {
        record.push_back(stars);
        if (++appends >= MaxStarAppends) return;
      }
    }
    // A later pass of the same win raises what the first one appended, and the level's own entry.
    for (size_t i = _firstAppendedStar; i < record.size() && i < p; ++i) record[i] = std::max(record[i], stars);
    if (record.size() >= p) record[p - 1] = std::max(record[p - 1], stars);
  } catch (const std::exception& e) {
    std::ostringstream log;
    log << "OpenLevelEndsScreen\n"
        << "safe: " << appends << "\n";
    if (save) {
      log << "SaveGame: " << save->gameObject()->name << "\n";
      const std::vector<int>& record = save->StarData().Star;
      log << "StarData: StarData\n"
          << "StarData.Star: [";
      for (size_t i = 0; i < record.size(); ++i) log << (i ? ", " : "") << record[i];
      log << "]\n"
          << "StarData.Star.Count: " << record.size() << "\n";
      log << "GameData: GameData\n"
          << "LevelID: " << save->GameData().LevelID << "\n";
      if (auto level = save->HeldLevelData())
        log << "LevelData: LevelData\n"
            << "StarCount: " << level->StarCount << "\n";
    }
    Report(log.str(), e);
  }
}

void EndOfLevel::OpenWonPopUp() {
  Save::SaveGame* save = Save::SaveGame::Instance();
  const Save::GameData& game = save->GameData();
  auto level = save->LevelData();
  // The level id was already moved on to the next level when the level ended.
  if (game.LevelID <= LastThreeStarLevel) level->StarCount = 3;
  PlaySound(AudioNames::Win);
  if (ArenaController* arena = References::ArenaController()) arena->KillAllZombies();
  save->EnergyData().AddEnergy(1);
  CreditEarnedStars();

  PopUp* won = _gameWonPopUp.get();
  if (!won) return;
  won->Open();
  won->SetWinPopUp();
  const bool buttons = EndOfLevelButtons();
  if (buttons) {
    const bool early = game.LevelID < 5;
    SetShown(_winOneButtonLayout, early);
    SetShown(_winTwoButtonsLayout, !early);
    if (early) {
      SetShown(_menuButtonText, true);
      SetShown(_ContinueButtonText, false);
    } else {
      won->SetListener(2, [] { SceneLoader::LoadMenu(); });
      if (!won->Buttons().empty()) won->Buttons()[0] = _winTwoContinueButton;
    }
    if (HeroTutorialDue(game.LevelID)) PointAtMenuButton(*won, early ? 0 : 2);
  }
  if (buttons && game.LevelID > 4) won->SetListener(0, [] { SceneLoader::LoadGame(); });
  else won->SetListener(0, [] { SceneLoader::LoadMenu(); });
  won->SetListener(1, [] { SceneLoader::LoadMenu(); });
}

void EndOfLevel::OpenLostPopUp() {
  PlaySound(AudioNames::Lose);
  // The wins in a row end here, with or without a popup to show.
  if (::RateController* rate = References::RateController()) rate->GameLost();
  PopUp* lost = _gameLostPopUp.get();
  if (!lost) return;
  lost->SetPlay();
  lost->SetSpine();
  lost->Open();
  if (EndOfLevelButtons()) {
    SetShown(_lostOneButtonLayout, false);
    SetShown(_lostTwoButtonsLayout, true);
    if (!lost->Buttons().empty()) lost->Buttons()[0] = _lostTwoContinueButton;
    lost->SetListener(2, [] { SceneLoader::LoadMenu(); });
  }
  Engine::Ref<EnergyPopUp> energyPopUp = _energyPopUp;
  lost->SetListener(0, [energyPopUp] {
    const Save::EnergyData& energy = Save::SaveGame::Instance()->EnergyData();
    if (energy.Energy > 0 || energy.FreeEnergyRemainingTime > 1) {
      if (GameManager* manager = References::GameManager()) manager->ReplayCurrentLevel();
    } else if (EnergyPopUp* popUp = energyPopUp.get()) {
      popUp->Open(false);
    }
  });
  lost->SetListener(1, [] { SceneLoader::LoadMenu(); });
}

}  // namespace MF::UI

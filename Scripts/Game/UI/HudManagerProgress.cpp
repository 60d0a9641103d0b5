// The HUD's part in the level's progress: the score bar with its stars, the map page and the
// level advance when a level ends.
#include <string>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

void SetKey(const std::string& key, int value) { CrashKey(key, std::to_string(value)); }

}  // namespace

void HudManager::ScoreHandler() {
  auto level = Save::SaveGame::Instance()->LevelData();
  // A level whose maximum is not known yet has no ratio: a division by zero would hand out stars.
  const float ratio = level->MaxScore > 0 ? static_cast<float>(level->Score) / static_cast<float>(level->MaxScore) : 0;
  if (ratio >= ThreeStarRatio) level->StarCount = 3;
  else if (ratio >= TwoStarRatio) level->StarCount = 2;
  else if (ratio >= OneStarRatio) level->StarCount = 1;
  SetKey("Star_Count", level->StarCount);

  _tween.Kill();
  if (!_scoreBarFill) return;
  Engine::Image* bar = _scoreBarFill.get();
  _tween = Engine::Tweens::Value(bar->fillAmount, ratio, 1, [this, bar](float value) {
    bar->fillAmount = value;
    RevealStar(value);
  });
}

void HudManager::RevealStar(float value) {
  struct Mark {
    float ratio;
    size_t star;
    AudioNames sound;
  };
  // The highest star the value has reached comes first, so a jump shows them one per update.
  static constexpr Mark marks[] = {{ThreeStarRatio, 2, AudioNames::ThreeStar},
                                   {TwoStarRatio, 1, AudioNames::TwoStar},
                                   {OneStarRatio, 0, AudioNames::OneStar}};
  for (const Mark& m : marks) {
    Engine::GameObject* star = _stars[m.star].get();
    if (value < m.ratio || !star || star->activeSelf()) continue;
    star->SetActive(true);
    PlaySound(m.sound);
    return;
  }
}

void HudManager::CheckMapNumber() {
  if (!_mapConf) return;
  Save::SaveGame* save = Save::SaveGame::Instance();
  const int levelID = save->GameData().LevelID;
  const auto& maps = _mapConf->Maps;
  for (size_t i = 0; i < maps.size(); ++i) {
    // A last level of -1 leaves the page open upwards.
    const bool belowEnd = maps[i].LevelRangeMax == -1 || levelID <= maps[i].LevelRangeMax;
    if (maps[i].LevelRangeMin <= levelID && belowEnd) {
      save->PlayerData().MapNumber = static_cast<int>(i);
      return;
    }
  }
}

void HudManager::LevelEndedHandler(GameManager* sender, const GameManager::GameManagerEventArgs& args) {
  (void)sender;
  Save::SaveGame* save = Save::SaveGame::Instance();
  Save::GameData& game = save->GameData();
  UI::EndOfLevel* end = _endOfLevel.get();
  if (args.IsLevelWon) {
    if (end) end->PlayRemainingMovesAnim();
    const auto misc = Configs::MiscConfiguration();
    if (misc && game.LevelID < misc->LastLevel) {
      game.LevelID += 1;
      if (game.CurrentLevelID < game.LevelID) game.CurrentLevelID = game.LevelID;
      ::LevelIdData& backup = save->LevelIdData();
      backup.LevelID = game.LevelID;
      backup.CurrentLevelID = game.CurrentLevelID;
    }
    // The stars go with the advance, so that leaving during the bonus loses neither.
    if (end) end->CreditEarnedStars();
  } else if (end) {
    end->OpenOutOfMoves(args.IsOutOfMoves);
  }
  CheckMapNumber();
  SetKey("Game_Level", game.LevelID);
  SetKey("Current_Level", game.CurrentLevelID);
  // A level won is on disk before its bonus and popups play, whatever ends the run afterwards.
  Save::SaveGame::SaveProgress();
}

}  // namespace MF

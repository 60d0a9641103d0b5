/*
 * Keeps a level's on-screen counters in step with the save data and plays the goal intro and the
 * boss warning. Awake registers one instance, Start subscribes it to the balance, score and
 * level-end events, and OnDestroy drops both. The goal icons have to be created before their
 * counts can refresh, because SetGoals(false) and UpdateSingleGoal return early until
 * _isInitialized is set. The intro and the boss warning meet in _initialGoalsActive, which
 * SetInitialGoalAnim clears when the panel has left and BossAnimRoutine polls.
 */
#include "Scripts/Game/UI/HudManager.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

// The intro panel slides in from the left and out to the right, over this distance.
constexpr float IntroSlide = 1300;
constexpr float IntroDimAlpha = 0.65f;

Save::SaveGame* SaveGame() { return Save::SaveGame::Instance(); }

}  // namespace

void HudManager::Awake() {
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(Engine::Format(
        "Additional HudManager object is trying to be created. Destroying instance {0}...", gameObject()->name));
    Engine::Object::Destroy(gameObject());
    return;
  }
  s_instance = this;
}

void HudManager::Start() {
  // A duplicate turned away in Awake must not subscribe: a second LevelEndedHandler would advance
  // LevelID twice for one win.
  if (s_instance.get() != this) return;
  _levelEnded = GameManager::LevelEnded.Subscribe(
      [this](GameManager* sender, const GameManager::GameManagerEventArgs& args) { LevelEndedHandler(sender, args); });
  _bulletsChanged = Save::PlayerData::BulletAmountChanged.Subscribe([this] { OnBulletsChanged(); });
  _antidotesChanged = Save::PlayerData::AntidoteAmountChanged.Subscribe([this] { OnAntidotesChanged(); });
  _scoreChanged = Level::LevelData::ScoreChanged.Subscribe([this] { ScoreHandler(); });
}

void HudManager::OnDisable() {
  // The tween callbacks hold this and raw pointers to the score bar and the intro panel, so they
  // must not run on once the HUD is disabled. StopAllCoroutines likewise ends a boss warning that
  // is still waiting.
  for (Engine::TweenHandle* t : {&_tween, &_tween1, &_tween2, &_tween3}) t->Kill();
  StopAllCoroutines();
}

void HudManager::OnDestroy() {
  // Only the registered HUD clears s_instance, so the destruction of a duplicate leaves the real
  // one registered.
  if (s_instance.get() != this) return;
  for (Engine::Subscription* s : {&_levelEnded, &_bulletsChanged, &_antidotesChanged, &_scoreChanged}) s->Reset();
  s_instance.Reset();
}

void HudManager::InitializeHud() {
  SetRemainingMoves(false);
  SetGoals(true);
  if (auto* save = SaveGame()) {
    SetBullets(save->PlayerData().Bullets);
    SetAntidotes(save->PlayerData().Antidotes);
  }
  SetGridBg();
  // ScoreHandler animates from the current fill, so the bar has to start the level at zero.
  if (_scoreBarFill) _scoreBarFill->fillAmount = 0;
  _isInitialized = true;
}

void HudManager::SetRemainingMoves(bool endOfLevel) {
  const int moves = SaveGame()->LevelData()->RemainingMoves;
  if (_remainingMovesText)
    _remainingMovesText->text = Engine::Format("<size=80>{0}</size>\n{1}", moves, Localization::Text("moves"));
  // The test is for equality: a count that jumps from 6 to 4 skips the warning, and a second
  // refresh at 5 plays it again.
  if (moves == WarningMoves && !endOfLevel && _last5MovesAnim) _last5MovesAnim->Play("Enter");
}

// Count 12 with Progress 5 gives 7. The result is not clamped at zero, and at() throws for an
// index outside the level's goals.
int HudManager::Remaining(int index) {
  const auto& goal = SaveGame()->LevelData()->Goals.at(static_cast<size_t>(index));
  return goal->Count - goal->Progress;
}

void HudManager::SetGoals(bool initialze) {
  const auto level = SaveGame()->LevelData();
  if (initialze) {
    // Icons are created from the last goal to the first, which sets their order under the parent.
    // The reverse after the loop then puts goal i back at _goals[i], the index that the count
    // updates rely on.
    for (int i = static_cast<int>(level->Goals.size()) - 1; i >= 0; --i) {
      Engine::GameObject* icon = Engine::Object::Instantiate(_goalTemplate, _goalParent.get());
      Goal* goal = icon->GetComponent<Goal>();
      if (!goal) throw std::logic_error("the HUD goal template has no Goal");
      goal->Initialize(level->Goals[static_cast<size_t>(i)]->Sprite, Remaining(i), Goal::GoalPlace::InGame);
      _goals.emplace_back(goal);
    }
    std::reverse(_goals.begin(), _goals.end());
    _isInitialized = true;
    return;
  }
  if (!_isInitialized) return;
  // Both sizes bound the loop, and an icon that no longer exists is skipped.
  for (size_t i = 0; i < level->Goals.size() && i < _goals.size(); ++i)
    if (Goal* goal = _goals[i].get()) goal->SetCount(Remaining(static_cast<int>(i)));
}

void HudManager::UpdateSingleGoal(int index) {
  if (!_isInitialized || index < 0 || index >= static_cast<int>(_goals.size())) return;
  if (Goal* goal = _goals[static_cast<size_t>(index)].get()) goal->SetCount(Remaining(index));
}

void HudManager::SetInitialGoalAnim(std::function<void()> completed) {
  const auto level = SaveGame()->LevelData();
  for (size_t i = 0; i < level->Goals.size(); ++i) {
    Engine::GameObject* icon = Engine::Object::Instantiate(_initialGoalTemplate, _initialGoalParent.get());
    if (Goal* goal = icon->GetComponent<Goal>())
      goal->Initialize(level->Goals[i]->Sprite, Remaining(static_cast<int>(i)), Goal::GoalPlace::Initial);
  }

  if (_initialGoals) _initialGoals->SetActive(true);
  // Set again here so that a boss warning requested during this intro waits for it. The flag also
  // starts out true, which holds back a warning requested before the intro begins.
  _initialGoalsActive = true;
  if (_initialGoalBlackBg) _initialGoalBlackBg->color.a = 0;
  _tween1.Kill();
  if (_initialGoalBlackBg) _tween1 = Engine::Tweens::Fade(_initialGoalBlackBg.get(), IntroDimAlpha, 0.3f);

  Engine::Transform* panel = _initialGoalBg.get();
  // Clears the flag before calling completed, so the callback already sees the intro as over.
  // Without a panel it runs at once, and the level start does not hang on a missing reference.
  auto finish = [this, completed = std::move(completed)] {
    if (_initialGoals) _initialGoals->SetActive(false);
    _initialGoalsActive = false;
    if (completed) completed();
  };
  if (!panel) {
    finish();
    return;
  }
  panel->localPosition = {-IntroSlide, 0, 0};
  _tween2.Kill();
  // The panel moves from -1300 to 0 in 0.7 seconds, rests for 1, then moves to 1300 in 0.7, so
  // finish runs about 2.4 seconds after the start. The second tween is created only when the first
  // completes.
  _tween2 = Engine::Tweens::LocalMove(panel, {0, 0, 0}, 0.7f).OnComplete([this, panel, finish] {
    _tween3.Kill();
    _tween3 = Engine::Tweens::LocalMove(panel, {IntroSlide, 0, 0}, 0.7f).SetDelay(1).OnComplete(finish);
  });
}

void HudManager::PlayBossAnim() { StartCoroutine(BossAnimRoutine()); }

// Both conditions are tested again each frame, so a popup that opens as the intro ends still
// delays the warning. A missing tutorial controller counts as no popup, and the sound plays even
// without an animator.
Engine::Coroutine HudManager::BossAnimRoutine() {
  // The warning waits for the goal intro and for the tutorial's popups.
  auto tutorialPopUpOpen = [] {
    TutorialController* tutorial = References::TutorialController();
    return tutorial && tutorial->IsTutorialPopUpOpen();
  };
  while (_initialGoalsActive || tutorialPopUpOpen()) co_await Engine::WaitForNextFrame();
  if (_bossAnim) _bossAnim->Play("Enter");
  PlaySound(AudioNames::Boss);
}

void HudManager::SetBullets(const InfNumber& amount) {
  if (_bulletText) _bulletText->text = amount.ToString();
}

void HudManager::SetAntidotes(const InfNumber& amount) {
  if (_antidoteText) _antidoteText->text = amount.ToString();
}

void HudManager::OnBulletsChanged() {
  if (auto* save = SaveGame()) SetBullets(save->PlayerData().Bullets);
}

void HudManager::OnAntidotesChanged() {
  if (auto* save = SaveGame()) SetAntidotes(save->PlayerData().Antidotes);
}

void HudManager::SetGridBg() {
  const auto sprites = References::GridBgSprites();
  const int n = SaveGame()->PlayerData().MapNumber;
  // With three sprites, pages 0 to 2 are valid; page 3 or -1 is reported and falls back to the
  // first sprite.
  if (n >= 0 && n < static_cast<int>(sprites.size())) {
    if (_gridBg) _gridBg->sprite = sprites[static_cast<size_t>(n)];
    return;
  }
  Report(Engine::Format("MapNumber: {0}\n", n) + Engine::Format("Level: {0}\n", SaveGame()->GameData().LevelID) +
             Engine::Format("Length: {0}\n", sprites.size()),
         std::runtime_error("Grid bg could not be initialized"), AfterReport::ClearBreadcrumb);
  // Without any background sprite the image keeps what it shows.
  if (_gridBg && !sprites.empty()) _gridBg->sprite = sprites[0];
}

}  // namespace MF

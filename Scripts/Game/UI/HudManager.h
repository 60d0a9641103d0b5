#pragma once
// The game scene's heads-up display: the moves counter, the two balances, one icon per goal with
// its remaining count, the score bar with its three stars, the board background of the current
// map page, the goal intro at level start and the boss warning. It also turns the end of a level
// into the level advance (with its backup record). One per game scene; a second copy removes
// itself.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Configuration/MapConfiguration.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/UI/Goal.h"
#include "Scripts/Utilities/Math/InfNumber.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/event/Event.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF::UI {
class EndOfLevel;
}

namespace MF {

class HudManager : public Engine::Component {
 public:
  // Score ratios of the three stars.
  static constexpr float OneStarRatio = 0.33f;
  static constexpr float TwoStarRatio = 0.73f;
  static constexpr float ThreeStarRatio = 0.95f;
  // The moves count at which the warning plays.
  static constexpr int WarningMoves = 5;

  // The registered HUD, or nullptr.
  static HudManager* Instance() { return s_instance.get(); }

  // Scene references, set by the HUD builder.
  std::shared_ptr<const Configuration::MapConfiguration> _mapConf;
  Engine::Ref<Engine::Text> _remainingMovesText, _bulletText, _antidoteText;
  Engine::Ref<Engine::Animator> _last5MovesAnim, _bossAnim;
  // The goal intro: its root, the dimming image, the sliding panel and where its icons go.
  Engine::Ref<Engine::GameObject> _initialGoals;
  Engine::Ref<Engine::Image> _initialGoalBlackBg;
  Engine::Ref<Engine::Transform> _initialGoalBg;
  Engine::Ref<Engine::Transform> _initialGoalParent;
  Engine::Template _initialGoalTemplate;
  // The HUD's goal icons.
  Engine::Template _goalTemplate;
  Engine::Ref<Engine::Transform> _goalParent;
  Engine::Ref<Engine::Image> _gridBg;
  Engine::Ref<Engine::Image> _scoreBarFill;
  // One, two and three stars.
  std::array<Engine::Ref<Engine::GameObject>, 3> _stars;
  // The bonus and the continue offer of the level's end.
  Engine::Ref<UI::EndOfLevel> _endOfLevel;

  // The full set-up at level start: moves, goal icons, balances, background, empty score bar.
  void InitializeHud();
  // The moves label; the warning plays at exactly 5 moves, never during the end-of-level bonus.
  void SetRemainingMoves(bool endOfLevel);
  // Creates the goal icons (initialze) or refreshes their counts.
  void SetGoals(bool initialze);
  // Refreshes one goal's count.
  void UpdateSingleGoal(int index);
  // The goal intro: the icons slide in, wait, slide out; then completed runs.
  void SetInitialGoalAnim(std::function<void()> completed);
  // The boss warning, once the goal intro is over.
  void PlayBossAnim();
  // The balance labels.
  void SetBullets(const InfNumber& amount);
  void SetAntidotes(const InfNumber& amount);
  // The board background of the player's map page (the first one, reported, for a bad page).
  void SetGridBg();
  // The map page of the level to play.
  void CheckMapNumber();
  // The end of a level: the level advance on a win (handler of GameManager::LevelEnded).
  void LevelEndedHandler(GameManager* sender, const GameManager::GameManagerEventArgs& args);

  // The HUD goal icons, entry i for goal i.
  const std::vector<Engine::Ref<Goal>>& Goals() const { return _goals; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsInitialGoalsActive() const { return _initialGoalsActive; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnBulletsChanged();
  void OnAntidotesChanged();
  // The score bar and the stars (handler of LevelData::ScoreChanged).
  void ScoreHandler();
  // Shows at most one hidden star that the bar's value has reached, with its sound.
  void RevealStar(float value);
  Engine::Coroutine BossAnimRoutine();
  // The remaining count of goal i of the current level.
  static int Remaining(int index);

  static inline Engine::Ref<HudManager> s_instance;

  std::vector<Engine::Ref<Goal>> _goals;
  bool _initialGoalsActive = true;
  bool _isInitialized = false;
  Engine::TweenHandle _tween, _tween1, _tween2, _tween3;
  Engine::Subscription _levelEnded, _bulletsChanged, _antidotesChanged, _scoreChanged;
};

}  // namespace MF

/*
 * Runs the fight part of a turn, from the hero's attack to the return to the board. SetArena comes
 * first, as it builds the lanes that the zombie queries and spawns work on. BeginArenaPhase then
 * resets the turn's counters and starts the hero; when the attacks are over, a delayed check
 * either moves the living zombies or brings in a wave. Reported moves lower _awaitedZombieCount,
 * and at 0 a coroutine waits for loose ends and raises ArenaActionsFinished. _battlePhase numbers
 * the turns, so a late coroutine cannot end a newer one.
 */
#include "Scripts/Game/Arena/ArenaController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Factory/CharacterFactory.h"
#include "Scripts/Game/Factory/ZombieFactory.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/SaveGame/HeroData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

// The level-id bands of the arena backgrounds (upper bound included, then the index).
struct Band {
  int upTo;
  int arena;
  int grid;
};
// The bounds must ascend, since BandOf takes the first band that still contains the level id.
// Level 41 passes over {40, 4, 1} and lands on {50, 5, 1}.
constexpr Band kBands[] = {
    {5, 0, 0},  {13, 1, 0},  {20, 2, 0},   {30, 3, 1},   {40, 4, 1},   {50, 5, 1},   {60, 6, 1},   {70, 7, 2},
    {85, 8, 2}, {100, 9, 2}, {115, 10, 3}, {130, 11, 3}, {150, 12, 3}, {175, 13, 4}, {200, 14, 4}, {250, 15, 5},
};

// Null stands for a level id below 1 or above the last bound, 250; both background lookups turn
// that into index 0, the same as the first band.
const Band* BandOf(int levelId) {
  if (levelId < 1) return nullptr;
  for (const Band& band : kBands)
    if (levelId <= band.upTo) return &band;
  return nullptr;
}

}  // namespace

// Invoke and IsInvoking address these methods by name, so the strings here must match the ones
// used in CheckWaveProgress, CheckWaveProgressHelper and GoToMatch3Phase.
ArenaController::ArenaController() {
  RegisterMethod("CheckWaveProgressHelper", [this] { CheckWaveProgressHelper(); });
  RegisterMethod("MoveEnemies", [this] { MoveEnemies(); });
}

int ArenaController::GetBgIndex(int levelId) {
  const Band* band = BandOf(levelId);
  return band ? band->arena : 0;
}

int ArenaController::GetGridBgIndex(int levelId) {
  const Band* band = BandOf(levelId);
  return band ? band->grid : 0;
}

void ArenaController::SetConfigurations(std::shared_ptr<const Configuration::ArenaConfiguration> arena,
                                        std::shared_ptr<const Configuration::CriticalDamageConfiguration> critical,
                                        std::shared_ptr<const Configuration::VazuvadavorConfiguration> zombies) {
  _arenaConf = std::move(arena);
  _configuration = std::move(critical);
  _zombieConf = std::move(zombies);
}

void ArenaController::SetLaneStartPositions(const std::vector<Engine::Transform*>& value) {
  _laneStartPositions.assign(value.begin(), value.end());
}

void ArenaController::OnEnable() {
  const auto& shared = Configuration::ConfigurationAssets::Shared();
  if (!_arenaConf) _arenaConf = shared.Arena;
  if (!_configuration) _configuration = shared.CriticalDamage;
  if (!_zombieConf) _zombieConf = shared.Vazuvadavor;
  _wait05 = 0.5;
  WhileEnabled(DrawChain::ChainChanged.Subscribe(
      [this](const Dictionary::BlockDict& blocks, int length) { ChainChanged(blocks, length); }));
  WhileEnabled(DrawChain::DrawCompleted.Subscribe(
      [this](DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) { DrawCompleted(sender, args); }));
  WhileEnabled(GameManager::ArenaPhase.Subscribe(
      [this](GameManager* sender, const GameManager::ArenaPhaseArgs& args) { BeginArenaPhase(sender, args); }));
  WhileEnabled(CharacterController::PlayerAttack.Subscribe(
      [this](Kinds::Simple color, int count, Boost::BoostType boost) { PlayerAttack(color, count, boost); }));
  WhileEnabled(CharacterController::AllAttacksFinished.Subscribe([this] { CheckWaveProgress(); }));
  WhileEnabled(Zombie::AllMovesFinished.Subscribe([this] { ZombieFinishedMoving(); }));
  WhileEnabled(Zombie::Die.Subscribe([this](Zombie* zombie) { ZombieDie(zombie); }));
}

void ArenaController::Start() {
  if (_comboText) _comboTextOriginalPos = _comboText->transform()->localPosition;
}

// Stopping the coroutines also drops a pending GoToMatch3Phase, so a return under way ends without
// raising ArenaActionsFinished. The praise label is cleared under two targets, as its transform
// carries the move and scale tweens and the label itself the fade.
void ArenaController::OnDisable() {
  CancelInvoke();
  StopAllCoroutines();
  if (_praiseText) Engine::Tweens::KillTweensOf(_praiseText->transform());
  if (_praiseText) Engine::Tweens::KillTweensOf(_praiseText.get());
  if (_comboText) Engine::Tweens::KillTweensOf(_comboText->transform());
}

// Needs the current level in place, and fills the lanes before the first wave because SpawnEnemies
// indexes them. A background index beyond the assigned prefabs or sprites is skipped.
void ArenaController::SetArena() {
  auto* save = Save::SaveGame::Instance();
  const int levelId = BoardServices::GameLevelID();
  const size_t bg = static_cast<size_t>(GetBgIndex(levelId));
  if (bg < _arenaBgs.size() && _arenaBgs[bg]) Engine::Object::Instantiate(_arenaBgs[bg], _arenaBgParent.get());
  const size_t gridBg = static_cast<size_t>(GetGridBgIndex(levelId));
  if (_gridBg && gridBg < _gridBgSprites.size()) _gridBg->sprite = _gridBgSprites[gridBg];

  auto level = BoardServices::CurrentLevel();
  _currentWave = 0;
  _maxWaveCount = level ? static_cast<int>(level->Waves.size()) : 0;

  if (auto* factory = Factory::CharacterFactory::Instance()) {
    Factory::CharacterMakeParams hero;
    int index = 0;
    int heroLevel = 0;
    if (save) {
      const auto& heroes = save->HeroData();
      // A negative saved index is raised to 0. Character types start one higher than hero indexes,
      // so index 0 becomes type 1, and an index beyond HeroLevels gives level 0.
      index = std::max(0, heroes.SelectedHeroIndex);
      const size_t at = static_cast<size_t>(index);
      heroLevel = at < heroes.HeroLevels.size() ? heroes.HeroLevels[at] : 0;
    }
    hero.CharacterType = static_cast<Factory::CharacterType>(index + 1);
    hero.CharacterLevel = heroLevel;
    hero.Health = -1;
    _characterController = factory->MakeCharacter(hero);
  }

  _lanes.assign(_laneCount, Lane());
  if (_maxWaveCount > 0) SpawnEnemies(0);
  _isArenaInitialized = true;
}

// Creates the whole wave at the spawn point but sends just one random zombie walking. A bad wave
// index or a missing factory is thrown in either mode; with awaitWalkIn a wave without a walker is
// thrown too, and CheckWaveProgressHelper catches it and ends the turn.
void ArenaController::SpawnEnemies(int wave, bool awaitWalkIn) {
  auto level = BoardServices::CurrentLevel();
  if (!level || wave < 0 || static_cast<size_t>(wave) >= level->Waves.size())
    throw std::out_of_range(Engine::Format("The level has no wave {0}", wave));
  auto* factory = Factory::ZombieFactory::Instance();
  if (!factory) throw std::runtime_error("There is no zombie factory to spawn a wave");
  const Level::LevelData::WaveData& data = level->Waves[static_cast<size_t>(wave)];
  Engine::Transform* spawn = References::ZombieSpawnPos();
  const Engine::Vector3 spawnPos = spawn ? spawn->position() : Engine::Vector3();
  for (size_t i = 0; i < data.Zombies.size(); ++i) {
    const int lane = GetLaneWithLeastZombies();
    Factory::ZombieMakeParams params;
    // The params list may be shorter than the zombie list; the remaining zombies start from
    // default params. Type and lane are set afterwards and win over what the level's params hold.
    if (i < data.ZombieMakeParams.size()) params = data.ZombieMakeParams[i];
    params.ZombieType = data.Zombies[i];
    params.Lane = lane;
    Engine::Transform* anchor =
        static_cast<size_t>(lane) < _laneStartPositions.size() ? _laneStartPositions[lane].get() : nullptr;
    params.StartPos = anchor ? anchor->localPosition : Engine::Vector3();
    params.StartPos.x += static_cast<float>(Engine::Random::Range(-50, 11));
    params.SpawnPos = spawnPos;
    Zombie* zombie = factory->MakeZombie(params);
    _lanes[static_cast<size_t>(lane)].Enemies.emplace_back(zombie);
  }
  Zombie* walker = GetRandomZombie();
  if (!walker) {
    // A turn would wait for a walk-in that never comes: fail, so the turn ends through the
    // failure path. At the level's start an empty wave just brings nobody.
    if (awaitWalkIn) throw std::runtime_error(Engine::Format("Wave {0} holds no zombie to walk in", wave));
    return;
  }
  if (awaitWalkIn && walker->WillReportMove()) {
    // The turn that wiped out the last wave ends with this walk-in; the one at the level's start
    // is not waited for.
    ++_awaitedZombieCount;
    SetRemainingZombieKey();
    walker->MarkAwaited();
  }
  walker->EnemyMove();
}

// Adds one zombie during the fight with values from the almanac, where SpawnEnemies takes them
// from the level. It starts no move and leaves _awaitedZombieCount alone.
void ArenaController::SpawnZombie(Factory::ZombieType kind, Engine::Vector3 spawnPos, float localSpawnPosX) {
  // A thrower's move ends all the same, so a zombie that cannot be made is logged and left out.
  auto* factory = Factory::ZombieFactory::Instance();
  // Types start at 1, so type 3 reads record 2. Type 0 gives -1, which becomes a huge size_t and
  // fails the bound check below.
  const size_t record = static_cast<size_t>(static_cast<int>(kind) - 1);
  if (!factory || !_zombieConf || record >= _zombieConf->Zombies.size()) {
    Engine::Debug::LogError(
        Engine::Format("No zombie of type {0} can be thrown: no factory or no almanac record", static_cast<int>(kind)));
    return;
  }
  const Configuration::Zombies& z = _zombieConf->Zombies[record];
  const int lane = GetLaneWithLeastZombies();
  Factory::ZombieMakeParams params;
  params.ZombieType = kind;
  params.Lane = lane;
  params.Health = params.Life = z.Life;
  params.Power = z.Power;
  params.Speed = z.Speed;
  params.StepSize = z.StepSize;
  params.GoldValue = z.GoldValue;
  params.StarValue = z.StarValue;
  Engine::Transform* anchor =
      static_cast<size_t>(lane) < _laneStartPositions.size() ? _laneStartPositions[lane].get() : nullptr;
  const Engine::Vector3 local = anchor ? anchor->localPosition : Engine::Vector3();
  params.StartPos = Engine::Vector3(localSpawnPosX, local.y, local.z);
  params.SpawnPos = spawnPos;
  Zombie* zombie = factory->MakeZombie(params);
  _lanes[static_cast<size_t>(lane)].Enemies.emplace_back(zombie);
}

// Finds the smallest size first, then draws among the lanes that share it: sizes 2, 1, 1 leave
// lanes 1 and 2. Every entry counts, even one whose zombie is dead but not yet removed.
int ArenaController::GetLaneWithLeastZombies() const {
  if (_lanes.empty()) return 0;
  size_t least = _lanes.front().Enemies.size();
  for (const Lane& lane : _lanes) least = std::min(least, lane.Enemies.size());
  std::vector<int> candidates;
  for (size_t i = 0; i < _lanes.size(); ++i)
    if (_lanes[i].Enemies.size() == least) candidates.push_back(static_cast<int>(i));
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Zombie* ArenaController::GetRandomZombie() const {
  // Only a zombie still waiting at the spawn point may be picked to walk in.
  std::vector<Zombie*> waiting;
  for (const Lane& lane : _lanes)
    for (const auto& ref : lane.Enemies)
      if (Zombie* z = ref.get(); z && z->State() == Zombie::ZombieState::Spawned) waiting.push_back(z);
  if (waiting.empty()) return nullptr;
  return waiting[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(waiting.size())))];
}

// Tests for death, not readiness, so zombies still waiting at the spawn point count and keep the
// wave from being over.
int ArenaController::GetAliveZombies() const {
  int alive = 0;
  for (const Lane& lane : _lanes)
    for (const auto& ref : lane.Enemies)
      if (Zombie* z = ref.get(); z && !z->IsDead()) ++alive;
  return alive;
}

float ArenaController::DistanceToHero(const Zombie& zombie) const {
  const float hero = _characterController ? _characterController->PositionX() : 0;
  return zombie.PositionX() - hero;
}

// Searches the half-open lane range and skips zombies that are not ready. The distance is signed
// along x, so a zombie with a smaller x than the hero ranks as closer still; on a tie the first
// one found stays.
Zombie* ArenaController::ClosestIn(size_t firstLane, size_t endLane) const {
  Zombie* closest = nullptr;
  float best = 0;
  for (size_t i = firstLane; i < endLane && i < _lanes.size(); ++i)
    for (const auto& ref : _lanes[i].Enemies) {
      Zombie* z = ref.get();
      if (!z || !z->IsReady()) continue;
      const float d = DistanceToHero(*z);
      if (!closest || d < best) {
        closest = z;
        best = d;
      }
    }
  return closest;
}

Zombie* ArenaController::GetClosestZombie() const { return ClosestIn(0, _lanes.size()); }

// A lane without a ready zombie adds no entry, so positions in the result are not lane numbers:
// with only lanes 0 and 2 occupied, entry 1 belongs to lane 2.
std::vector<Zombie*> ArenaController::GetFirstZombiesInEachLane() const {
  std::vector<Zombie*> fronts;
  for (size_t i = 0; i < _lanes.size(); ++i)
    if (Zombie* front = ClosestIn(i, i + 1)) fronts.push_back(front);
  return fronts;
}

std::vector<Zombie*> ArenaController::CollectAllZombies() const {
  std::vector<Zombie*> all;
  for (const Lane& lane : _lanes)
    for (const auto& ref : lane.Enemies)
      if (Zombie* z = ref.get(); z && z->IsReady()) all.push_back(z);
  return all;
}

std::vector<Zombie*> ArenaController::GetAllZombies() const {
  try {
    return CollectAllZombies();
  } catch (const std::exception& e) {
    Report(AllZombiesDiagnostics(e), e, AfterReport::ClearBreadcrumb);
    return {};
  }
}

std::string ArenaController::AllZombiesDiagnostics(const std::exception& e) const {
  std::string text = "GetAllZombies\n";
  text += Engine::Format("_laneCount: {0}\n", _laneCount);
  text += Engine::Format("real laneCount: {0}\n", _lanes.size());
  for (size_t i = 0; i < _lanes.size(); ++i)
    text += Engine::Format("_lane[{0}].enemy: {1}\n", i, _lanes[i].Enemies.size());
  text += "ex: ";
  text += e.what();
  text += "\n";
  text += Engine::Format("real zombie count: {0}\n", Engine::GameObject::FindGameObjectsWithTag("Zombie").size());
  return text;
}

std::vector<Engine::Vector3> ArenaController::GetZombiePositionsOnLanes() const {
  std::vector<Engine::Vector3> positions;
  for (Zombie* z : GetFirstZombiesInEachLane()) positions.push_back(z->Position());
  return positions;
}

// Copies the refs so that callers can walk them while ZombieDie or SpawnZombie changes the lanes.
// Null and dead entries are copied too, so callers test each ref.
std::vector<Engine::Ref<Zombie>> ArenaController::SnapshotZombies() const {
  std::vector<Engine::Ref<Zombie>> all;
  for (const Lane& lane : _lanes) all.insert(all.end(), lane.Enemies.begin(), lane.Enemies.end());
  return all;
}

void ArenaController::BeginArenaPhase(GameManager* sender, const GameManager::ArenaPhaseArgs& args) {
  (void)sender;
  try {
    // A new phase: whatever the last one still had pending can no longer end this one.
    ++_battlePhase;
    _returnStarted = false;
    if (_returnRoutine) StopCoroutine(_returnRoutine);
    _awaitedZombieCount = 0;
    for (const auto& ref : SnapshotZombies())
      if (Zombie* z = ref.get()) z->ClearAwaited();
    _isHeroActionFinished = false;
    CheckPraiseText(args.RealChainLength);
    // Comes last because the hero's attacks lead to CheckWaveProgress, which must find this
    // phase's counters already reset.
    if (_characterController) _characterController->PlayerMove(args.Chain, args.BoostType);
  } catch (const std::exception& e) {
    Report("AC BeginArenaPhase", e);
  }
}

void ArenaController::CheckWaveProgress() {
  RunGuarded("AC CheckWaveProgress", [&] { Invoke("CheckWaveProgressHelper", _waveProgressInvokeTime); });
}

// Decides what follows the hero's attacks: living zombies move, otherwise the next wave comes, and
// after the last one the game may end. With 3 waves, index 2 becomes 3, steps back to 2, and that
// last wave is spawned again unless CheckGameEnd returns true.
void ArenaController::CheckWaveProgressHelper() {
  try {
    _isHeroActionFinished = true;
    if (GetAliveZombies() != 0) {
      Invoke("MoveEnemies", 0.5f);
      return;
    }
    ++_currentWave;
    if (_currentWave < _maxWaveCount) {
      SpawnEnemies(_currentWave, true);
      return;
    }
    _currentWave = _maxWaveCount - 1;
    auto* manager = GameManager::Instance();
    if (manager && manager->CheckGameEnd()) return;
    if (_maxWaveCount <= 0) {
      // A level without enemies has no wave to bring back: the turn simply ends.
      StartReturn();
      return;
    }
    SpawnEnemies(_currentWave, true);
  } catch (const std::exception& e) {
    Report(WaveProgressDiagnostics(), e);
    // Nothing counted before the failure will be waited for: the turn ends.
    _awaitedZombieCount = 0;
    StartReturn();
  }
}

// Runs as an argument inside the catch block, so an exception from here would leave the helper
// before StartReturn. Hence the level, the goal list and the first goal are each tested before
// use.
std::string ArenaController::WaveProgressDiagnostics() const {
  std::string text = "AC CheckWaveProgressHelper\n";
  text += Engine::Format("_currentWave: {0}\n", _currentWave);
  text += Engine::Format("_maxWaveCount: {0}\n", _maxWaveCount);
  auto* save = Save::SaveGame::Instance();
  text += Engine::Format("SaveGame: {0}\n", save != nullptr);
  if (auto level = BoardServices::CurrentLevel()) {
    text += Engine::Format("LevelData: {0}\n", true);
    text += Engine::Format("Waves: {0}\n", true);
    text += Engine::Format("WavesCount: {0}\n", level->Waves.size());
    text += Engine::Format("Goals: {0}\n", true);
    text += Engine::Format("GoalsCount: {0}\n", level->Goals.size());
    if (!level->Goals.empty() && level->Goals.front()) {
      text += Engine::Format("ZombieGoal_Count: {0}\n", level->Goals.front()->Count);
      text += Engine::Format("ZombieGoal_Progress: {0}\n", level->Goals.front()->Progress);
    }
  }
  return text;
}

void ArenaController::SetRemainingZombieKey() const {
  CrashKey("Remaining_Zombie_Count", std::to_string(_awaitedZombieCount));
}

void ArenaController::MoveEnemies() {
  // Count every move that will report before starting any, so that a move which reports at once
  // cannot bring the count to 0 while later zombies have yet to move.
  const auto zombies = SnapshotZombies();
  std::vector<Zombie*> movers;
  for (const auto& ref : zombies)
    if (Zombie* z = ref.get(); z && z->WillReportMove()) movers.push_back(z);
  _awaitedZombieCount += static_cast<int>(movers.size());
  SetRemainingZombieKey();
  for (Zombie* z : movers) z->MarkAwaited();
  // Walks the copy, since a move can throw a new zombie onto the lanes; one added that way gets no
  // move in this pass.
  for (const auto& ref : zombies)
    if (Zombie* z = ref.get()) z->EnemyMove();
  // Nobody will report: the pass is over already.
  if (_awaitedZombieCount <= 0) ZombieFinishedMoving();
}

// Runs for each reported move, and directly from MoveEnemies when nobody is awaited. In that case
// the count goes from 0 to -1, and the reset to 0 is needed because GoToMatch3Phase tests for
// exactly 0.
void ArenaController::ZombieFinishedMoving() {
  try {
    --_awaitedZombieCount;
    SetRemainingZombieKey();
    if (_awaitedZombieCount <= 0) {
      _awaitedZombieCount = 0;
      StartReturn();
    }
  } catch (const std::exception& e) {
    Report("AC ZombieFinishedMoving", e);
  }
}

// A latch that BeginArenaPhase clears: several paths can ask for the return, but one phase starts
// one coroutine at most.
void ArenaController::StartReturn() {
  if (_returnStarted) return;
  _returnStarted = true;
  _returnRoutine = StartCoroutine(GoToMatch3Phase(_battlePhase));
}

Engine::Coroutine ArenaController::GoToMatch3Phase(int phase) {
  // Even with the count at 0, a delayed wave check or enemy move may still be pending, and ending
  // the turn then would let it run into the board phase.
  co_await Engine::WaitUntil([this] {
    const bool heroDone = !_characterController || !_characterController->Waiting;
    return _isHeroActionFinished && heroDone && _awaitedZombieCount == 0 && !IsInvoking("MoveEnemies") &&
           !IsInvoking("CheckWaveProgressHelper");
  });
  co_await Engine::WaitForSeconds(_wait05);
  // The phase number was passed by value at the start, so a phase begun during the waits makes
  // this coroutine stale and it leaves without raising the event.
  if (phase != _battlePhase) co_return;
  try {
    ResetComboText();
    ArenaActionsFinished.Invoke();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    Report("ArenaController | GoToMatch3Phase", e);
  }
}

void ArenaController::ResetComboText() {
  if (Engine::Text* label = _comboText.get()) {
    // The tweens are killed first, otherwise a running one could move the label away again after
    // the position is restored.
    Engine::Tweens::KillTweensOf(label->transform());
    label->text.clear();
    label->transform()->localPosition = _comboTextOriginalPos;
  }
  if (_comboAnimator) _comboAnimator->gameObject()->SetActive(false);
}

void ArenaController::ZombieDie(Zombie* zombie) {
  try {
    if (!zombie) return;
    const size_t lane = static_cast<size_t>(zombie->Lane());
    if (lane >= _lanes.size()) return;
    auto& enemies = _lanes[lane].Enemies;
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                 [zombie](const Engine::Ref<Zombie>& z) { return !z || z.get() == zombie; }),
                  enemies.end());
  } catch (const std::exception& e) {
    Report("AC ZombieDie", e);
  }
}

void ArenaController::KillAllZombies() {
  if (!_isArenaInitialized) return;
  // Each kill removes its zombie from the lane at once, so walk a copy of the lanes.
  for (const auto& ref : SnapshotZombies())
    if (Zombie* z = ref.get()) z->Kill();
}

void ArenaController::Replay() {
  if (_characterController) _characterController->Resurrect();
}

void ArenaController::ZombieAttack(float damage) {
  if (_characterController) _characterController->Damage(damage);
}

void ArenaController::CheckPraiseText(int count) {
  Engine::Text* label = _praiseText.get();
  if (!label || !_arenaConf || _arenaConf->PraiseTextTresholds.empty()) return;
  const auto& thresholds = _arenaConf->PraiseTextTresholds;
  if (count < thresholds.front()) return;
  Engine::Transform* t = label->transform();
  t->localPosition = Engine::Vector3(0, -335, 0);
  for (size_t i = 0; i < thresholds.size(); ++i) {
    // Each threshold is the upper bound of its text. With 5, 7 and 9, a chain of 5 takes key 0 and
    // a chain of 6 or 7 takes key 1.
    if (thresholds[i] >= count) {
      if (i < _arenaConf->PraiseTextKeys.size()) label->text = Localization::Upper(_arenaConf->PraiseTextKeys[i]);
      break;
    }
  }
  // A chain soon after another can find the last animation still running; both sets are stopped so
  // that two do not drive one label.
  Engine::Tweens::KillTweensOf(t);
  Engine::Tweens::KillTweensOf(label);
  t->localScale = Engine::Vector3(0, 0, 0);
  Engine::Tweens::MoveBy(t, Engine::Vector3(0, 800, 0), 2.3f).SetEase(Engine::Ease::InOutSine);
  Engine::Tweens::Scale(t, Engine::Vector3(1.2f, 1.2f, 1.2f), 1)
      .SetRelative()
      .SetDelay(0.1f)
      .SetEase(Engine::Ease::OutBack);
  const float shrink = -1 / 1.3f;
  Engine::Tweens::Scale(t, Engine::Vector3(shrink, shrink, shrink), 2.7f)
      .SetRelative()
      .SetDelay(1.01f)
      .SetEase(Engine::Ease::OutCubic);
  // An earlier fade leaves alpha at 0, and the new one starts 0.5 s late, so the label must be
  // opaque from here on.
  label->color.a = 1;
  Engine::Ref<Engine::Text> ref = label;
  // The value tween has no object of its own, so SetTarget ties it to the label for KillTweensOf
  // to find.
  Engine::Tweens::Value(1, 0, 1.2f,
                        [ref](float alpha) {
                          if (Engine::Text* l = ref.get()) l->color.a = alpha;
                        })
      .SetTarget(label)
      .SetDelay(0.5f)
      .SetEase(Engine::Ease::InExpo)
      .OnComplete([ref] {
        // The fade ends at 0.5 + 1.2 = 1.7 s, before the 2.3 s move and the shrink, which would
        // last until 1.01 + 2.7 = 3.71 s. Both are stopped here, as the label is invisible by
        // then.
        if (Engine::Text* l = ref.get()) {
          Engine::Tweens::KillTweensOf(l->transform());
          Engine::Tweens::KillTweensOf(l);
        }
      });
}

}  // namespace MF

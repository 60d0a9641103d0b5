/*
 * Turns a finished chain, merged combo or fired boost into one ArenaBegin event. Accepting a turn
 * stores its length, boost type, colour counts and number of simple blocks, then raises
 * Match3Ended. From there the turn ends by one of two routes: each simple block's flight lowers
 * _blockCountInChain until CountDown sees the last one, or, with no simple block in the set, the
 * BeginArenaWithoutFlights coroutine waits for the pops and raises the event itself. Failures go
 * through RecoverTurn, which starts the battle early, while AbandonTurn drops the turn without
 * starting one.
 */
#include "Scripts/Game/Managers/PhaseSwitcher.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Managers/StateChecker.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tweens.h"

namespace MF {

using Factory::BlockMakeType;

namespace {

// Turns off the renderer alone; the object stays active until FinishRocketPop destroys it.
void HideSprite(Block* block) {
  if (Engine::SpriteRenderer* sprite = block->SpriteRenderer()) sprite->SetEnabled(false);
}

// Ends a pop that the switcher owns: the event, then the object goes.
void FinishAndDestroy(Block* block) {
  // The event comes first, so its listeners still find a live block.
  block->OnPopFinish();
  Engine::Object::Destroy(block->gameObject());
}

}  // namespace

// ---- lifecycle ----

void PhaseSwitcher::OnEnable() {
  // One handler serves both events; only args.FromComboMerge tells a combo from a drawn chain.
  auto draw = [this](DrawChain* s, const DrawChain::DrawCompleteAgrs& a) { DrawCompleted(s, a); };
  WhileEnabled(DrawChain::DrawCompleted.Subscribe(draw));
  WhileEnabled(DrawChain::ComboPopCompleted.Subscribe(draw));
  WhileEnabled(Boost::BoostUsed.Subscribe([this](Boost* s, const Boost::BoostUsedArgs& a) { BoostUsedHandler(s, a); }));
  WhileEnabled(Block::PopBegan.Subscribe([this](Block* s, const Block::PoppedEventArgs& a) { PopBegan(s, a); }));
  WhileEnabled(
      StateChecker::SetState.Subscribe([this](StateChecker*, const StateChecker::SetStateArgs&) { AbandonTurn(); }));
}

void PhaseSwitcher::OnDisable() {
  // This also ends a waiting hand-over and any rocket pop that is still being timed.
  StopAllCoroutines();
  // Only the latest flight's tweens are the switcher's to stop; earlier flights run on.
  _tween1.Kill();
  _tween2.Kill();
}

// ---- accepting a turn ----

bool PhaseSwitcher::IsChainBigEneough(int chainCount) { return DrawChain::IsChainBigEneough(chainCount); }

// Keys whose block is gone are skipped: three simple blocks, a rocket and a dead key give 3.
int PhaseSwitcher::SimpleBlockCount(const Dictionary::BlockDict& blockDict) {
  int count = 0;
  for (const auto& key : blockDict.Keys())
    if (Block* block = key.get(); block && KindOf(block) == BlockMakeType::Simple) ++count;
  return count;
}

// ArenaBeginArgs refers to this same dictionary, so a listener that needs the counts beyond its
// turn must copy them before the next one refills it.
void PhaseSwitcher::BuildChainDict(const Dictionary::BlockDict& blockDict) { _chainDict = CountColours(blockDict); }

void PhaseSwitcher::DrawCompleted(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) {
  (void)sender;
  try {
    // Tested before anything is written, so a refused chain can't overwrite the count that the
    // running turn's flights are lowering.
    if (_arenaBeginLock) return;
    // A merged combo passes at any length; only a drawn chain has to meet the minimum.
    if (!IsChainBigEneough(args.RealChainLength) && !args.FromComboMerge) return;
    _boostType = Boost::BoostType::None;
    _realChainLength = args.RealChainLength;
    _blockCountInChain = SimpleBlockCount(args.BlockDict);
    // The lock and the count are set before Match3Ended, so its listeners already see the new
    // turn.
    _arenaBeginLock = true;
    BuildChainDict(args.BlockDict);
    Match3Ended.Invoke();
    // From 0 the first countdown would go to -1 and never make the step that ends a turn, so the
    // coroutine has to end it.
    if (_blockCountInChain == 0) _handOver = StartCoroutine(BeginArenaWithoutFlights());
  } catch (const std::exception& e) {
    Report("PS DrawCompleted\n" + Engine::Format("_arenaBeginLock: {0}", _arenaBeginLock), e);
    Match3Ended.Invoke();
  }
}

// The list is taken by value because the coroutine outlives its caller's copy. An empty list, as
// for a chain or combo, makes the wait just the one frame.
Engine::Coroutine PhaseSwitcher::BeginArenaWithoutFlights(std::vector<Engine::Ref<Block>> awaited) {
  // A combo announces its pieces before they pop: the battle (and the refill) waits a frame.
  co_await Engine::WaitForNextFrame();
  // A refill before the pops would find no hole, and none would come after them.
  auto waiting = [&awaited] {
    for (const auto& block : awaited)
      if (block && !block->HasPopped()) return true;
    return false;
  };
  while (waiting()) co_await Engine::WaitForNextFrame();
  // Cleared before the event, so that a listener that leads to AbandonTurn doesn't try to stop the
  // coroutine it is running in.
  _handOver = {};
  RaiseArenaBegin();
  _arenaBeginLock = false;
}

void PhaseSwitcher::BoostUsedHandler(Boost* sender, const Boost::BoostUsedArgs& args) {
  (void)sender;
  try {
    _realChainLength = args.RealChainLength;
    _boostType = args.BoostType;
    _blockCountInChain = SimpleBlockCount(args.BlockDict);
    BuildChainDict(args.BlockDict);
    Match3Ended.Invoke();
    // Three cases: length 0 has nothing to pop and starts the battle at once; length 5 with 5
    // simple blocks leaves the end to CountDown; length 5 with none hands over to the coroutine.
    if (_realChainLength == 0) {
      ArenaBegin.Invoke(this, ArenaBeginArgs(_chainDict, 0, _boostType));
    } else if (_blockCountInChain == 0) {
      // A strike on a colour that is on the board only as magnets: no flight ends the turn.
      std::vector<Engine::Ref<Block>> struck;
      for (const auto& key : args.BlockDict.Keys()) struck.emplace_back(key.get());
      _handOver = StartCoroutine(BeginArenaWithoutFlights(std::move(struck)));
    }
  } catch (const std::exception& e) {
    Report("PS BoostUsedHandler", e);
    Match3Ended.Invoke();
    if (args.RealChainLength == 0) ArenaBegin.Invoke(this, ArenaBeginArgs(_chainDict, 0, _boostType));
  }
}

void PhaseSwitcher::RaiseArenaBegin() {
  ArenaBegin.Invoke(this, ArenaBeginArgs(_chainDict, _realChainLength, _boostType));
}

// The battle starts at once and doesn't wait for the block's clean-up.
void PhaseSwitcher::RecoverTurn(const Engine::Ref<Engine::GameObject>& blockObject) {
  StartCoroutine(DestroyRemainingBlocks(blockObject));
  RaiseArenaBegin();
  _arenaBeginLock = false;
}

// No ArenaBegin is raised. With the count at 0, three flights still in the air take it to -1, -2
// and -3, so they can't start a battle for the abandoned turn.
void PhaseSwitcher::AbandonTurn() {
  if (_handOver.IsRunning()) StopCoroutine(_handOver);
  _handOver = {};
  _arenaBeginLock = false;
  _blockCountInChain = 0;
}

// ---- the pops ----

void PhaseSwitcher::PopBegan(Block* sender, const Block::PoppedEventArgs& args) {
  (void)sender;
  Block* block = args.Block();
  // Taken before the try block, so the recovery can still reach the object if the block component
  // is gone by then.
  const Engine::Ref<Engine::GameObject> blockObject(block ? block->gameObject() : nullptr);
  try {
    if (BoardServices::HexlingsLevelTest()) {
      StartCoroutine(DestroyGrimletsBlocks(args));
      return;
    }
    if (!block) return;
    switch (KindOf(block)) {
      case BlockMakeType::Simple: FlyToHero(block); break;
      case BlockMakeType::Rocket:
        HideSprite(block);
        StartCoroutine(FinishRocketPop(block));
        break;
      case BlockMakeType::Magnet:
      case BlockMakeType::Converter: FinishAndDestroy(block); break;
      default: break;  // the other kinds end their pops themselves
    }
  } catch (const std::exception& e) {
    Report("PS PopBegan", e);
    RecoverTurn(blockObject);
  }
}

void PhaseSwitcher::FlyToHero(Block* block) {
  block->GetOnTopLayer();
  const float time = block->BlockPopTime();
  // Scaling acts on the whole block, while the move below acts on the sprite's transform. Both
  // last the same time, so one completion callback is enough.
  _tween1 = Engine::Tweens::Scale(block->transform(), FlightEndScale, time);
  Engine::Transform* sprite = block->SpriteRenderer() ? block->SpriteRenderer()->transform() : block->transform();
  // Without an anchor the target is the sprite's own position; the tween still runs its full time
  // and its completion still counts the block down.
  const Engine::Vector3 target = _characterPosTransform ? _characterPosTransform->position() : sprite->position();
  // Weak handles, because an earlier flight's tween isn't killed in OnDisable and may complete
  // after the switcher or the block is destroyed.
  Engine::Ref<PhaseSwitcher> self(this);
  Engine::Ref<Block> flying(block);
  _tween2 = Engine::Tweens::Move(sprite, target, time).OnComplete([self, flying] {
    if (self) self->EndFlight(flying);
  });
}

void PhaseSwitcher::EndFlight(const Engine::Ref<Block>& block) {
  const Engine::Ref<Engine::GameObject> blockObject(block ? block->gameObject() : nullptr);
  try {
    // A block destroyed while it vanished has ended its pop all the same: it still counts.
    if (Block* b = block.get()) FinishAndDestroy(b);
    CountDown();
  } catch (const std::exception& e) {
    Report("PS PopBegan 2", e);
    RecoverTurn(blockObject);
  }
}

void PhaseSwitcher::CountDown() {
  // Blocks that pop outside an accepted pop set fly too and may take the count below 0; only the
  // step from 1 to 0 ends the turn.
  if (_blockCountInChain-- != 1) return;
  RaiseArenaBegin();
  _arenaBeginLock = false;
}

Engine::Coroutine PhaseSwitcher::FinishRocketPop(Engine::Ref<Block> block) {
  if (!block) co_return;
  // Both times are read before the first wait, and the handle is tested again after each one,
  // since the block may be destroyed meanwhile.
  const float popTime = block->BlockPopTime();
  const float effectTime = block->RocketAnimTime();
  co_await Engine::WaitForSeconds(popTime);
  if (!block) co_return;
  block->OnPopFinish();
  // Only the rest of the effect is waited for: with a pop time of 0.4 and an effect time of 1.0,
  // the pop finishes at 0.4 and the object goes at 1.0.
  co_await Engine::WaitForSeconds(effectTime - popTime);
  if (block) Engine::Object::Destroy(block->gameObject());
}

Engine::Coroutine PhaseSwitcher::DestroyRemainingBlocks(Engine::Ref<Engine::GameObject> blockObject) {
  co_await Engine::WaitForEndOfFrame();
  co_await Engine::WaitForEndOfFrame();
  if (blockObject) Engine::Object::Destroy(blockObject.get());
}

Engine::Coroutine PhaseSwitcher::DestroyGrimletsBlocks(Block::PoppedEventArgs args) {
  const Engine::Ref<Block> block(args.Block());
  if (!block) co_return;
  // Read while the block is known to exist; the choice after the wait needs the kind even if the
  // block is gone.
  const BlockMakeType kind = KindOf(block.get());
  if (kind == BlockMakeType::Rocket) {
    HideSprite(block.get());
    StartCoroutine(FinishRocketPop(block));
    co_return;
  }
  // Mini rockets are finished here, although the normal route in PopBegan leaves them to
  // themselves.
  if (kind != BlockMakeType::Simple && kind != BlockMakeType::Magnet && kind != BlockMakeType::MiniRocket &&
      kind != BlockMakeType::Converter)
    co_return;
  if (Engine::SpriteRenderer* sprite = block->SpriteRenderer()) sprite->gameObject()->SetActive(false);
  co_await Engine::WaitForSeconds(block->BlockPopTime());
  // A simple block goes through EndFlight even when already destroyed, because the turn's count
  // depends on it; the other kinds aren't counted.
  if (kind == BlockMakeType::Simple) EndFlight(block);
  else if (block) FinishAndDestroy(block.get());
}

}  // namespace MF

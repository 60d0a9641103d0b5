/*
 * Grows and shrinks a chain of blocks as the pointer moves over the board, then pops it or gives
 * it up on release. PointToBlock adds a piece or steps back, keeping the chain, the pop set
 * (_blockDict) and the drawn line in step. Complete decides by length, may turn the head into a
 * reward, and reports the outcome before Reset empties the shared collections. ComboPop fills the
 * same chain and pop set from given slots, at once or through a coroutine that first draws bolts,
 * so both ways end in GetEffectedBlocks, an event and Reset.
 */
#include "Scripts/Game/Managers/DrawChain.h"

#include <algorithm>
#include <exception>
#include <string>

#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/ChainStepRule.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Transform.h"
#include "engine/render/LightningBoltScript.h"

namespace MF {

using Factory::BlockMakeParams;
using Factory::BlockMakeType;

namespace {

bool IsSimple(Block* block) { return As<SimpleBlock>(block) != nullptr; }

// Without a configuration the bands are those of a default CriticalDamage, so callers need no null
// test.
Configuration::CriticalDamage CriticalDamageBands() {
  auto config = Configs::CriticalDamageConfiguration();
  return config ? config->CriticalDamageInfo : Configuration::CriticalDamage{};
}

}  // namespace

// ---- readings ----

Block* DrawChain::Head() const { return _chain.empty() ? nullptr : _chain.back().get(); }

std::vector<Block*> DrawChain::Chain() const {
  std::vector<Block*> out;
  for (const auto& b : _chain) out.push_back(b.get());
  return out;
}

bool DrawChain::IsBlockInChain(const Block* block) const {
  // A chain entry whose piece is gone reads as null, so without this test a null argument could
  // count as a member.
  if (!block) return false;
  return std::any_of(_chain.begin(), _chain.end(), [block](const auto& b) { return b.get() == block; });
}

// A chain made of rockets alone has no colour yet and gives 5.
int DrawChain::GetChainType() const {
  switch (_currentChainType) {
    case SimpleBlock::Type::Red: return 0;
    case SimpleBlock::Type::Green: return 1;
    case SimpleBlock::Type::Purple: return 2;
    case SimpleBlock::Type::Blue: return 3;
    case SimpleBlock::Type::Yellow: return 4;
    default: return 5;
  }
}

Engine::Color DrawChain::GetLineColor(SimpleBlock::Type type) {
  // The float divisor matters: 235 becomes about 0.92, where integer division would give 0.
  auto rgb = [](int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
  switch (type) {
    case SimpleBlock::Type::Red: return rgb(255, 0, 0);
    case SimpleBlock::Type::Green: return rgb(0, 255, 0);
    case SimpleBlock::Type::Blue: return rgb(0, 0, 255);
    case SimpleBlock::Type::Yellow: return rgb(255, 235, 4);
    case SimpleBlock::Type::Purple: return rgb(255, 0, 255);
    default: return rgb(255, 120, 0);
  }
}

// Outside a tutorial two pieces are given up and three pop; an active tutorial sets its own
// minimum, which may be lower or higher.
bool DrawChain::IsChainBigEneough(int chainCount) {
  if (TutorialController* tutorial = References::TutorialController(); tutorial && tutorial->IsTutorialActive())
    return chainCount >= tutorial->NeededBlockPopCount();
  return chainCount > 2;
}

// ---- pop set ----

void DrawChain::AddToBlocksToPop(Block* block, bool rocketHighlight) {
  // The membership test also ends the recursion: a block enters the set before its extras are
  // followed, so two blocks that name each other do not loop.
  if (!block || _blockDict.ContainsKey(block) || !block->CanBePopped) return;
  const auto extras = block->AdditionalBlocksToPop();
  _blockDict.Set(block, true);
  if (rocketHighlight) block->SetHighlightedAnim(true);
  if (!extras) return;
  for (const auto& extra : *extras) {
    Block* b = extra.get();
    if (!b) continue;
    // A simple piece taken along by another is pinned, so stepping back off it does not drop it
    // from the set while its taker stays. If a magnet takes a red piece that is also in the chain,
    // only giving up the magnet releases that piece.
    if (IsSimple(b) && !_unremovableBlocks.ContainsKey(b)) _unremovableBlocks.Set(b, true);
    AddToBlocksToPop(b, rocketHighlight);
  }
}

// Undoes AddToBlocksToPop along the same extras. A pinned block is left as it is, highlight
// included.
void DrawChain::RemoveBlocksToPop(Block* block) {
  if (!block || !_blockDict.ContainsKey(block) || _unremovableBlocks.ContainsKey(block)) return;
  _blockDict.Remove(block);
  block->SetHighlightedAnim(false);
  const auto extras = block->AdditionalBlocksToPop();
  if (!extras) return;
  for (const auto& extra : *extras) {
    Block* b = extra.get();
    if (!b) continue;
    // The pin has to go first, or the recursive call would return at its own guard and leave the
    // piece in the set.
    _unremovableBlocks.Remove(b);
    b->SetPopFromMagnet(false);
    RemoveBlocksToPop(b);
  }
}

// Collects the cells hit by the pop and the direction they are hit from. It needs the finished pop
// set, because a magnet's targets are found there and not in the chain.
void DrawChain::GetEffectedBlocks() {
  std::vector<Kinds::Simple> magnetColours;
  std::vector<Canon*> canons;
  auto hit = [this](const Dictionary::NeighbourPopDict& cells, std::vector<Canon*>* noteCanons) {
    for (const auto& [cell, direction] : cells) {
      Slot* slot = cell.get();
      if (!slot) continue;
      // A cell hit twice keeps the later direction, but its canon is noted on the first hit only.
      const bool known = _effectedBlocks.ContainsKey(slot);
      _effectedBlocks.Set(slot, direction);
      if (known || !noteCanons) continue;
      if (auto* canon = As<Canon>(slot->Block()))
        if (std::find(noteCanons->begin(), noteCanons->end(), canon) == noteCanons->end()) noteCanons->push_back(canon);
    }
  };
  for (const auto& ref : _chain) {
    Block* block = ref.get();
    if (!block) continue;
    // The cast relies on both enums giving a colour the same value; the comparison with the simple
    // blocks below depends on it.
    if (auto* magnet = As<Magnet>(block)) magnetColours.push_back(static_cast<Kinds::Simple>(magnet->MagnetType()));
    hit(block->EffectedBlocks(), &canons);
  }
  // A magnet's targets hit their own neighbours; the pieces rockets take along do not.
  if (!magnetColours.empty())
    for (const auto& key : _blockDict.Keys()) {
      auto* simple = As<SimpleBlock>(key.get());
      if (!simple) continue;
      if (std::find(magnetColours.begin(), magnetColours.end(), simple->SimpleBlockType()) != magnetColours.end())
        hit(simple->EffectedBlocks(), nullptr);
    }
  // Canons join after the magnet pass, so pieces they take along are not treated as a magnet's
  // targets.
  for (Canon* canon : canons) AddToBlocksToPop(canon, true);
}

// ---- pointing ----

PopDirection DrawChain::StepDirection(Block* head, Block* block) const {
  return ChainStepRule::Direction(head ? head->GetSlot() : nullptr, block->GetSlot());
}

// Runs every frame while the pointer is pressed, so repeated reports of the same piece must do no
// harm. In a chain A, B the first report of B after its addition only sets Idle; a later report of
// A then removes B.
void DrawChain::PointToBlock(Block* block) {
  if (!block || block->IsDestroyed()) return;
  if (!IsBlockInChain(block)) {
    AddBlock(block);
    return;
  }
  // The first report after an addition only settles it, so that a step back needs the pointer
  // to come back to the piece before the head.
  if (_state == State::Added) {
    _state = State::Idle;
    return;
  }
  // Only the piece just before the head steps back. In A, B, C, pointing at B drops C, while
  // pointing at A or C changes nothing.
  if (_chain.size() < 2 || _chain[_chain.size() - 2].get() != block) return;
  if (_chainContainMiniRocket) {
    // Counts down the rocket's forward moves. After two moves the first step back leaves 1 and the
    // flag set; the second reaches 0, and later steps back take the ordinary path below.
    if (--_miniRocketForwardLength <= 0) {
      _miniRocketForwardLength = 0;
      _chainContainMiniRocket = false;
    }
    SwapMiniRocket(block);
    return;
  }
  Block* head = Head();
  // The set and the chain shrink before the event, so listeners see both without the old head.
  RemoveBlocksToPop(head);
  _chain.pop_back();
  PlaySound(AudioNames::Chain);
  RaiseChainChanged();
  if (head) head->Dehighlight();
  block->Select();
  DropLinePoint();
}

// Takes a piece only if it passes the step rule, the colour test and, when there is a head, the
// neighbour test. Every way out must leave the Adding state, since that state refuses all further
// pieces.
void DrawChain::AddBlock(Block* block) {
  if (_state == State::Adding) return;  // a handler running inside an addition points again
  _state = State::Adding;
  try {
    Block* head = Head();
    const PopDirection direction = StepDirection(head, block);
    const ChainStepRule::Verdict verdict = ChainStepRule::Check(head ? head->GetSlot() : nullptr, *block, direction);
    if (!verdict.CanBeIncluded) {
      _state = State::Idle;
      return;
    }
    // A chain started on a rocket takes the first colour pointed at, even from a piece that is
    // then refused for not touching the head.
    const SimpleBlock::Type colour = verdict.Colour;
    if (_currentChainType == SimpleBlock::Type::None) _currentChainType = colour;
    // In a red chain a blue piece is refused here, while a rocket passes because it brings no
    // colour.
    if (colour != SimpleBlock::Type::None && colour != _currentChainType) {
      _state = State::Idle;
      return;
    }
    if (head) {
      Slot* headSlot = head->GetSlot();
      MF::Grid* grid = headSlot ? headSlot->Grid() : nullptr;
      if (!grid || !grid->AreNeighbours(headSlot, block->GetSlot())) {
        _state = State::Idle;
        return;
      }
    }
    Block* adding = block;
    Block* previous = head;
    if (auto* miniRocket = As<MiniRocket>(head)) {
      // The mini rocket rides the chain's head: it swaps cells with the piece it moves onto.
      _chainContainMiniRocket = true;
      ++_miniRocketForwardLength;
      // The rocket leaves the set and rejoins below after the swap. AddToBlocksToPop ignores a
      // block already present, so without this its extras would not be asked for again from the
      // new cell.
      RemoveBlocksToPop(miniRocket);
      miniRocket->Deselect();
      _chain.pop_back();
      if (MF::Grid* grid = miniRocket->GetSlot() ? miniRocket->GetSlot()->Grid() : nullptr)
        grid->SwapBlock(miniRocket->GetSlot(), block->GetSlot());
      // The passed piece takes the rocket's place in the chain and the rocket follows as head: A,
      // R pointed at B becomes A, B, R. The shared code below then adds the rocket.
      _chain.emplace_back(block);
      AddToBlocksToPop(block, true);
      block->Select();
      block->Deselect();
      adding = miniRocket;
      previous = block;
    }
    // From here both cases are alike; the set and the chain are complete before the event goes
    // out.
    AddToBlocksToPop(adding, true);
    _chain.emplace_back(adding);
    PlaySound(AudioNames::Chain);
    RaiseChainChanged();
    adding->Select();
    if (previous) previous->Deselect();
    DrawLineTo(adding);
    _state = State::Added;
  } catch (...) {
    // A failure must not leave the drawer refusing every later piece of the level.
    _state = State::Idle;
    throw;
  }
}

// Takes back one move of the rocket, with block being the piece it last passed.
void DrawChain::SwapMiniRocket(Block* block) {
  Block* head = Head();
  if (!head || !block) return;
  RemoveBlocksToPop(head);
  head->Deselect();
  // Both pieces leave the chain: stepping back in A, B, R leaves A. The swap puts the rocket back
  // under the pointer, so the next report can add it again as an ordinary piece.
  std::erase_if(_chain, [head, block](const auto& b) { return b.get() == head || b.get() == block; });
  if (MF::Grid* grid = head->GetSlot() ? head->GetSlot()->Grid() : nullptr)
    grid->SwapBlock(head->GetSlot(), block->GetSlot());
  // The stepped-over piece has left the chain, so it leaves the pop set as well: otherwise it
  // would pop on release without being part of the chain.
  RemoveBlocksToPop(block);
  block->Dehighlight();
  head->Select();
  DropLinePoint();
  RaiseChainChanged();
}

// ---- release ----

void DrawChain::Complete() {
  // A rocket that moved just once makes a chain of two. Taking that move back returns both pieces
  // to their cells and empties the chain, so the length below must be read afterwards.
  if (_chain.size() == 2 && _chainContainMiniRocket) {
    Block* second = _chain[1].get();
    SwapMiniRocket(_chain[0].get());
    if (second) second->Deselect();
  }
  // Reset does not touch these two, so they are cleared here or the next chain would start with a
  // stale count.
  _chainContainMiniRocket = false;
  _miniRocketForwardLength = 0;
  const int n = ChainLenght();
  const bool bigEnough = IsChainBigEneough(n);
  if (!bigEnough) {
    // Given up as a step back gives pieces up, while they are still highlighted: the pieces a
    // magnet in the chain armed would otherwise ignore every later chain until a magnet of their
    // colour fires.
    _unremovableBlocks.Clear();
    // Newest first, as the player would step back.
    for (auto it = _chain.rbegin(); it != _chain.rend(); ++it) RemoveBlocksToPop(it->get());
  }
  for (const auto& ref : _chain) {
    Block* block = ref.get();
    if (!block) continue;
    block->Dehighlight();
    // Pieces already in the set are ignored, so this only adds one that is not there yet.
    if (bigEnough) AddToBlocksToPop(block, true);
    else block->ReConvertBlocks();
  }
  GetEffectedBlocks();
  // Comes after GetEffectedBlocks because the canons added there are highlighted too.
  for (const auto& key : _blockDict.Keys())
    if (Block* b = key.get()) b->SetHighlightedAnim(false);
  Block* head = Head();
  if (bigEnough) {
    PlaySound(AudioNames::Pop);
    const bool noReward = BoardServices::HexlingsLevelTest();
    for (const auto& key : _blockDict.Keys()) {
      Block* b = key.get();
      if (!b) continue;
      // The head gets its reward only if it is in the pop set; in the level test it pops like the
      // others.
      if (b != head || noReward) b->Pop();
      else PopHeadWithReward(b, n);
    }
  } else {
    _blockDict.Clear();
    RaiseChainChanged();
  }
  // Fires for a given-up chain as well, then with an empty pop set. It must precede Reset, which
  // clears the collections the arguments are built from.
  DrawCompleted.Invoke(this, DrawCompleteAgrs(_blockDict, _effectedBlocks, n, false));
  Reset();
}

// Tests the bands from the longest down, which needs thresholds in rising order. With thresholds
// of, say, 6, 8 and 10, a chain of 5 just pops, 7 gives a small rocket, 9 a bilinear one and 10 a
// magnet.
void DrawChain::PopHeadWithReward(Block* head, int chainLength) {
  const Configuration::CriticalDamage bands = CriticalDamageBands();
  if (chainLength >= bands.CriticalDamageTreshold3) {
    Magnet::Type colour = Magnet::GetRandomType();
    TutorialController* tutorial = References::TutorialController();
    // The level-4 tutorial's second step is drawn on a green magnet.
    if (tutorial && tutorial->IsTutorialActive() && BoardServices::GameLevelID() == 4 && tutorial->Step() == 1)
      colour = Magnet::Type::Green;
    head->PopAndReplace({BlockMakeType::Magnet, colour});
  } else if (chainLength >= bands.CriticalDamageTreshold2) {
    head->PopAndReplace({BlockMakeType::Rocket, Rocket::Type::Bilinear});
  } else if (chainLength < bands.CriticalDamageTreshold1) {
    head->Pop();
  } else {
    head->PopAndReplace({BlockMakeType::Rocket, Rocket::GetRandomSmallRocket()});
  }
}

// Leaves _state, the mini rocket fields and the bolts alone; Complete and FinishCombo see to the
// last two.
void DrawChain::Reset() {
  if (_lineRenderer) _lineRenderer->SetPositionCount(0);
  _currentChainType = SimpleBlock::Type::None;
  _chain.clear();
  _blockDict.Clear();
  _unremovableBlocks.Clear();
  _effectedBlocks.Clear();
}

void DrawChain::RaiseChainChanged() { ChainChanged.Invoke(_blockDict, ChainLenght()); }

// The block must already be in the chain, as its point is the last index. Earlier points stay put,
// which suits the mini rocket: the piece it passed now sits in the cell its old point marks. The
// colour is set afresh, so a line begun on a rocket changes once a coloured piece joins.
void DrawChain::DrawLineTo(Block* block) {
  if (!_lineRenderer) return;
  const int count = ChainLenght();
  _lineRenderer->SetPositionCount(count);
  _lineRenderer->SetPosition(count - 1, block->transform()->position());
  const Engine::Color colour = GetLineColor(_currentChainType);
  _lineRenderer->startColor = colour;
  _lineRenderer->endColor = colour;
}

void DrawChain::DropLinePoint() {
  // An empty line is left alone, since the count would turn negative.
  if (_lineRenderer && _lineRenderer->positionCount() > 0)
    _lineRenderer->SetPositionCount(_lineRenderer->positionCount() - 1);
}

// ---- combo pops ----

void DrawChain::PopAll() {
  for (const auto& key : _blockDict.Keys())
    if (Block* b = key.get()) b->Pop();
}

// Chooses one of three ways: wholeGrid wins even with a magnet slot given, no magnet slot pops at
// once, and otherwise the pieces turn into rockets first. The coroutines get Refs instead of raw
// pointers because pieces may vanish during their waits.
void DrawChain::ComboPop(std::vector<Slot*> slotsToPop, Slot* magnetSlot, Rocket::Type rocketType, bool wholeGrid) {
  std::vector<Engine::Ref<Block>> blocks;
  for (Slot* slot : slotsToPop)
    if (slot && slot->Block()) blocks.emplace_back(slot->Block());
  if (wholeGrid) {
    StartCoroutine(MagnetMagnetPop(std::move(blocks), Engine::Ref<Block>(magnetSlot ? magnetSlot->Block() : nullptr)));
    return;
  }
  if (!magnetSlot) {
    _chain.insert(_chain.end(), blocks.begin(), blocks.end());
    // A rocket's line leaves out highlighted pieces; each piece is dehighlighted just before it
    // joins the pop set.
    // Read each piece afresh: a dehighlight may swap a piece for another (a converter gives its
    // neighbours their colours back), and nothing touches a piece that is gone.
    for (size_t i = 0; i < _chain.size(); ++i)
      if (Block* block = _chain[i].get()) {
        block->Dehighlight();
        if (Block* still = _chain[i].get()) AddToBlocksToPop(still, false);
      }
    GetEffectedBlocks();
    // Listeners hear of a combo before its pieces pop, whereas a drawn chain pops first and
    // reports afterwards.
    ComboPopCompleted.Invoke(this, DrawCompleteAgrs(_blockDict, _effectedBlocks, ChainLenght(), true));
    PopAll();
    Reset();
    return;
  }
  std::vector<Engine::Ref<Slot>> slots(slotsToPop.begin(), slotsToPop.end());
  StartCoroutine(
      MagnetRocketPop(std::move(slots), std::move(blocks), Engine::Ref<Block>(magnetSlot->Block()), rocketType));
}

// Gives null when there is nothing to clone; callers ignore the result because the bolt is kept in
// _bolts for DestroyBolts. An end whose block is gone falls to the zero position.
Engine::GameObject* DrawChain::MakeBolt(Block* from, Block* to) {
  if (!_boltTemplate) return nullptr;
  Engine::GameObject* bolt = Engine::Object::Instantiate(_boltTemplate);
  if (!bolt) return nullptr;
  if (auto* line = bolt->GetComponent<Engine::LineRenderer>()) line->SetPositionCount(0);
  if (auto* effect = bolt->GetComponent<Engine::LightningBoltScript>()) {
    effect->ManualMode = false;
    effect->StartPosition = from ? from->transform()->position() : Engine::Vector3::zero();
    effect->EndPosition = to ? to->transform()->position() : Engine::Vector3::zero();
  }
  _bolts.emplace_back(bolt);
  return bolt;
}

void DrawChain::DestroyBolts() {
  for (auto it = _bolts.rbegin(); it != _bolts.rend(); ++it)
    if (Engine::GameObject* bolt = it->get()) Engine::Object::Destroy(bolt);
  // Emptying the list makes a second call harmless, as when OnDestroy follows a finished combo.
  _bolts.clear();
}

namespace {

std::string Presence(bool present) { return present ? "True" : "False"; }

}  // namespace

std::string DrawChain::ComboState() const {
  // Each collection's line and its length's line; the collections always exist here.
  return "_effectedBlocks: True\n_effectedBlocks.Len: " + std::to_string(_effectedBlocks.Count()) +
         "\n_blockDict: True\n_blockDict.Len: " + std::to_string(_blockDict.Count()) +
         "\n_chain: True\n_chain.Len: " + std::to_string(_chain.size()) + "\n";
}

// An exception is reported and not passed on, so the calling coroutine still reaches FinishCombo
// with whatever was gathered.
void DrawChain::GatherCombo(const std::string& breadcrumb) {
  try {
    for (size_t i = 0; i < _chain.size(); ++i) AddToBlocksToPop(_chain[i].get(), false);
    GetEffectedBlocks();
  } catch (const std::exception& e) {
    Report(breadcrumb + ComboState() + "ex: " + e.what(), e);
  }
}

void DrawChain::FinishCombo(const std::string& breadcrumb) {
  try {
    ComboPopCompleted.Invoke(this, DrawCompleteAgrs(_blockDict, _effectedBlocks, ChainLenght(), true));
    DestroyBolts();
    PopAll();
    Reset();
  } catch (const std::exception& e) {
    Report(breadcrumb + "_bolts: True\n_bolts.Len: " + std::to_string(_bolts.size()) + "\n" + ComboState() +
               "ex: " + e.what(),
           e);
  }
}

// Links the pieces to the starter one by one, 0.1 s apart, then pops them together: 20 live pieces
// take 2 s plus the 0.3 s pause. Parameters are taken by value because references could dangle
// after the first wait.
Engine::Coroutine DrawChain::MagnetMagnetPop(std::vector<Engine::Ref<Block>> blocks, Engine::Ref<Block> starter) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    Block* block = blocks[i].get();
    if (!block) continue;
    try {
      MakeBolt(starter.get(), block);
      _chain.emplace_back(block);
    } catch (const std::exception& e) {
      Report("MagnetMagnetPop 1\nstarterBlock: " + Presence(starter.get() != nullptr) +
                 "\ncount: " + std::to_string(_chain.size()) + "\ni: " + std::to_string(i) +
                 "\nblocksToPop.Len: " + std::to_string(blocks.size()) + "\nex: " + e.what(),
             e);
    }
    // Outside the try block, so a piece that failed still takes its beat, while one already gone
    // is skipped without a wait.
    co_await Engine::WaitForSeconds(0.1);
  }
  for (int i = 0; i < 3; ++i) co_await Engine::WaitForSeconds(0.1);
  // The pop set is built only after the waits, so a piece that vanished meanwhile reads as null
  // and is passed over.
  GatherCombo("MagnetMagnetPop 2\n");
  FinishCombo("MagnetMagnetPop 2\ncount: " + std::to_string(blocks.size()) + "\n");
}

Engine::Coroutine DrawChain::MagnetRocketPop(std::vector<Engine::Ref<Slot>> slots,
                                             std::vector<Engine::Ref<Block>> blocks, Engine::Ref<Block> magnet,
                                             Rocket::Type rocketType) {
  BlockMakeParams rocket{BlockMakeType::Rocket, rocketType};
  // Goes from the back so that erasing entry k moves only entries already visited.
  for (size_t k = blocks.size(); k-- > 0;) {
    Block* block = blocks[k].get();
    if (!block) {
      blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    try {
      PlaySound(AudioNames::Pop);
      MakeBolt(magnet.get(), block);
      // A bilinear combo gives all pieces the same rocket; otherwise a small one is drawn anew for
      // each piece.
      if (rocketType != Rocket::Type::Bilinear) rocket = {BlockMakeType::Rocket, Rocket::GetRandomSmallRocket()};
      block->Replace(rocket, true, true);
    } catch (const std::exception& e) {
      Report("MagnetRocketPop 1\nmagnetBlock: " + Presence(magnet.get() != nullptr) + "\ni: " + std::to_string(k) +
                 "\nblocksToReplace.Len: " + std::to_string(blocks.size()) + "\nex: " + e.what(),
             e);
    }
    co_await Engine::WaitForSeconds(0.1);
  }
  for (int i = 0; i < 3; ++i) co_await Engine::WaitForSeconds(0.1);
  try {
    if (Block* m = magnet.get()) m->PopWithNoEffect(false);
    // The pieces are read from the slots again because the blocks list holds those that were
    // replaced, not the rockets now in the cells.
    for (const auto& slot : slots)
      if (slot && slot->Block()) _chain.emplace_back(slot->Block());
  } catch (const std::exception& e) {
    Report("MagnetRocketPop 2\nmagnetBlock: " + Presence(magnet.get() != nullptr) +
               "\nslotsToPop: True\nslotsToPop.Len: " + std::to_string(slots.size()) + "\nex: " + e.what(),
           e);
  }
  GatherCombo("MagnetRocketPop 3\n");
  FinishCombo("MagnetRocketPop 4\n");
}

// Bolts are objects of their own, and a combo cut short during a wait would not reach the cleanup
// in FinishCombo.
void DrawChain::OnDestroy() { DestroyBolts(); }

}  // namespace MF

// Firing a boost: the strike with one bolt per block of its colour, or, in a test level, the
// picture that flies to the board and leaves a special block there.
#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Boosts/BoostKinds.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Managers/PhaseSwitcher.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/LightningBoltScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MF {

namespace {

// The sorting order of a struck block, over its neighbours and the bolts' ends.
constexpr int kStruckBlockOrder = 51;

void SetTargetLayer(const char* layer) {
  if (PlayerController* player = References::PlayerController()) player->SetTargetLayer(layer);
}

// A point of the boost's canvas as a point of the board's world: an overlay canvas is laid out
// in screen pixels, so its points go through the main camera.
Engine::Vector3 ToWorld(const Engine::Canvas* canvas, Engine::Vector3 point) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!canvas || canvas->renderCamera() || !camera) return point;
  const Engine::Vector2 screen = canvas->WorldToScreenPoint(point);
  Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}

// A point of the board's world as a point of the boost's canvas.
Engine::Vector3 ToCanvas(const Engine::Canvas* canvas, Engine::Vector3 world) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!canvas || canvas->renderCamera() || !camera) return world;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return canvas->ScreenToWorldPoint({screen.x, screen.y});
}

}  // namespace

std::vector<Block*> Boost::GetBlocksToPop(bool prepareBlocks) const {
  const BoostKinds::Kind* kind = BoostKinds::Of(_boostType);
  if (!kind) throw std::invalid_argument("Undefined boost type");
  std::vector<Block*> blocks;
  Grid* grid = References::Grid();
  if (!grid) return blocks;
  for (Slot* slot : grid->GetAllSlotsWithBlock(kind->popColour)) {
    Block* block = slot ? slot->Block() : nullptr;
    // A block of the chain being drawn stays the player's.
    if (!block || block->IsHighlighted()) continue;
    if (prepareBlocks) block->SetPopFromMagnet(true);
    blocks.push_back(block);
  }
  return blocks;
}

Dictionary::NeighbourPopDict Boost::GetEffectedBlocks(const Dictionary::BlockDict& blockDict) {
  Dictionary::NeighbourPopDict hits;
  for (const auto& key : blockDict.Keys()) {
    Block* block = key.get();
    if (!block) continue;
    for (const auto& [cell, direction] : block->EffectedBlocks()) {
      Slot* slot = cell.get();
      if (slot && !hits.ContainsKey(slot)) hits.Set(slot, direction);
    }
  }
  return hits;
}

void Boost::BoostClicked(bool plusClicked) {
  try {
    if (!CanBoostAct()) return;
    const BoostKinds::Kind* kind = BoostKinds::Of(_boostType);
    if (!kind) throw std::invalid_argument("Undefined boost type");
    _state = State::InUse;
    HintManager* hints = References::HintManager();
    if (hints) hints->KillTweens();
    PlaySound(kind->sound);
    if (!plusClicked) {
      // A bought use keeps the charge; a charged use starts it again.
      _progress = 0;
      SetPlusButtons(true);
      _tween.Kill();
      if (Engine::Image* cover = _blackImage.get()) {
        cover->gameObject()->SetActive(true);
        cover->fillAmount = 1;
      }
    }
    BoardServices::IncreaseScore(FireScore);
    // Set before the strike starts, so that no pop of its own can charge it.
    _boostUsed = true;
    if (BoardServices::HexlingsLevelTest()) FireAtTestLevel();
    else StartCoroutine(PopAnim());
    if (hints) hints->ShowHint();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    Report("Boost BoostClicked", e);
  }
}

Engine::Coroutine Boost::PopAnim() {
  const std::vector<Block*> struck = GetBlocksToPop(true);
  if (PhaseSwitcher* switcher = References::PhaseSwitcher())
    switcher->SetBlockCountForBoost(static_cast<int>(struck.size()));
  Dictionary::BlockDict blockDict;
  std::vector<Engine::Ref<Block>> blocks;
  const Engine::Vector3 start = ToWorld(GetComponentInParent<Engine::Canvas>(), transform()->position());
  for (Block* block : struck) {
    if (_boltTemplate) {
      Engine::GameObject* bolt = Engine::Object::Instantiate(_boltTemplate, transform());
      if (auto* line = bolt->GetComponent<Engine::LineRenderer>()) line->SetPositionCount(0);
      if (auto* effect = bolt->GetComponent<Engine::LightningBoltScript>()) {
        effect->ManualMode = false;
        effect->StartPosition = start;
        effect->EndPosition = block->transform()->position();
        effect->Trigger();
      }
      _bolts.emplace_back(bolt);
    }
    block->SetSortingOrder(kStruckBlockOrder);
    blockDict.Set(block, true);
    blocks.emplace_back(block);
  }
  const Dictionary::NeighbourPopDict hits = GetEffectedBlocks(blockDict);
  BoostUsed.Invoke(this, BoostUsedArgs(blockDict, hits, static_cast<int>(struck.size()), _boostType));

  co_await Engine::WaitForSeconds(_animWaitTime);

  for (size_t i = blocks.size(); i-- > 0;) {
    if (Block* block = blocks[i].get()) block->MagnetPop();
    if (i < _bolts.size())
      if (Engine::GameObject* bolt = _bolts[i].get()) Engine::Object::Destroy(bolt);
  }
  for (const auto& bolt : _bolts)
    if (Engine::GameObject* go = bolt.get()) Engine::Object::Destroy(go);
  _bolts.clear();
  _boostUsed = false;
  _state = State::InProgress;
}

void Boost::Match3StartedHandler() {
  // A test level's boost fires itself once charged, as the next turn starts.
  if (BoardServices::HexlingsLevelTest() && _state == State::Ready) BoostClicked(false);
}

void Boost::FireAtTestLevel() {
  Engine::Transform* picture = _boostObject.get();
  if (picture) {
    picture->gameObject()->SetActive(true);
    picture->SetPosition(transform()->position());
  }
  Grid* grid = References::Grid();
  Slot* slot = grid ? grid->GetRandomTopSlot() : nullptr;
  if (!slot) {
    // Nothing to land on: the boost is spent and charges again.
    if (picture) picture->gameObject()->SetActive(false);
    _boostUsed = false;
    _state = State::InProgress;
    return;
  }
  _grimletsTween.Kill();
  SetTargetLayer("Idle");
  Engine::Ref<Slot> target = slot;
  if (!picture) {
    LandAtTestLevel(target);
    return;
  }
  _grimletsTween =
      Engine::Tweens::Move(picture, ToCanvas(GetComponentInParent<Engine::Canvas>(), slot->Position()), FlightTime)
          .SetEase(Engine::Ease::InOutCubic)
          .OnComplete([this, target] { LandAtTestLevel(target); });
}

void Boost::LandAtTestLevel(Engine::Ref<Slot> target) {
  try {
    if (Engine::Transform* picture = _boostObject.get()) picture->gameObject()->SetActive(false);
    const BoostKinds::Kind* kind = BoostKinds::Of(_boostType);
    if (!kind)
      throw std::invalid_argument(Engine::Format("Boost type: {0} is not found", static_cast<int>(_boostType)));
    Slot* slot = target.get();
    if (Block* block = slot ? slot->Block() : nullptr) block->Replace(kind->testBlock, false, true);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    Report("Boost BoostClicked", e);
  }
  _state = State::InProgress;
  _boostUsed = false;
  SetTargetLayer("Block");
}

}  // namespace MF

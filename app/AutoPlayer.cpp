#include "app/AutoPlayer.h"

#include <algorithm>
#include <string>

#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/ChainStepRule.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Application.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace MF::App {

namespace {
using StateType = GameManager::State::Type;
using AutoPlayerCell = std::pair<int, int>;
// Input must have been on this long before a chain starts: pieces still falling would be
// picked in the wrong cells.
constexpr int SettleFrames = 30;
// A release the game has not answered within this time was refused; the next turn chooses again.
constexpr int ReleaseAnswerFrames = 120;
// Search steps per starting cell: a large patch of one colour has more paths than are worth walking.
constexpr int SearchBudget = 400;

// A piece the search may put in a chain: one the pointer can pick (a tutorial lifts the pieces it
// allows onto their own layer), and not a mini rocket, which swaps cells as the chain moves onto
// the next piece, which a search over the still board cannot follow.
Block* Candidate(const Grid& grid, int column, int row) {
  if (column < 0 || row < 0 || column >= grid.Width() || row >= grid.Height()) return nullptr;
  Slot* slot = grid.GetSlot(column, row);
  Block* block = slot ? slot->Block() : nullptr;
  if (!block || block->IsDestroyed() || dynamic_cast<MiniRocket*>(block)) return nullptr;
  PlayerController* pointer = References::PlayerController();
  if (pointer && block->gameObject()->layer != Engine::LayerMask::NameToLayer(pointer->TargetLayer())) return nullptr;
  return block;
}

// The chain the running tutorial step asks for, while the pointer picks only what it lifted.
std::vector<AutoPlayerCell> ScriptedChain() {
  TutorialController* tutorial = References::TutorialController();
  PlayerController* pointer = References::PlayerController();
  if (!tutorial || !pointer || !tutorial->IsTutorialActive() || pointer->TargetLayer() != "TutorialBlock") return {};
  return tutorial->ChainPath();
}

// A button that is shown and can be pressed, or nullptr.
Engine::Transform* Pressable(Engine::Button* button) {
  return button && button->IsInteractable() ? button->transform() : nullptr;
}

// Whether the drawer takes the piece in `to` onto a chain of the colour (0: none yet) whose head is
// in `from`; the colour the chain then has goes to *joined.
bool Joins(const Grid& grid, AutoPlayerCell from, AutoPlayerCell to, int colour, int* joined) {
  Block* block = Candidate(grid, to.first, to.second);
  if (!block) return false;
  Slot* head = grid.GetSlot(from.first, from.second);
  const auto verdict =
      ChainStepRule::Check(head, *block, ChainStepRule::Direction(head, grid.GetSlot(to.first, to.second)));
  if (!verdict.CanBeIncluded) return false;
  // A rocket fits any colour; the first coloured piece sets the chain's colour.
  const int pieceColour = static_cast<int>(verdict.Colour);
  if (pieceColour != 0 && colour != 0 && pieceColour != colour) return false;
  if (joined) *joined = pieceColour != 0 ? pieceColour : colour;
  return true;
}

template <class T>
void Shuffle(std::vector<T>& items, Engine::XorShiftRandom& random) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.RangeInt(0, i + 1)]);
}
}  // namespace

std::vector<AutoPlayer::Cell> AutoPlayer::ChooseChain(const Grid& grid) {
  std::vector<Cell> starts;
  for (int c = 0; c < grid.Width(); ++c)
    for (int r = 0; r < grid.Height(); ++r)
      if (Block* block = Candidate(grid, c, r); block && ChainStepRule::Check(nullptr, *block, {}).CanBeIncluded)
        starts.emplace_back(c, r);
  Shuffle(starts, _random);
  std::vector<Cell> best;
  for (const Cell& start : starts) {
    const auto verdict = ChainStepRule::Check(nullptr, *Candidate(grid, start.first, start.second), {});
    std::vector<Cell> path{start};
    int budget = SearchBudget;
    Extend(grid, path, best, static_cast<int>(verdict.Colour), budget);
  }
  if (!DrawChain::IsChainBigEneough(static_cast<int>(best.size()))) return {};
  return best;
}

void AutoPlayer::Extend(const Grid& grid, std::vector<Cell>& path, std::vector<Cell>& best, int colour, int& budget) {
  if (path.size() > best.size()) best = path;
  if (--budget <= 0) return;
  const Cell head = path.back();
  std::vector<Cell> steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  Shuffle(steps, _random);
  for (const auto& [dc, dr] : steps) {
    const Cell next{head.first + dc, head.second + dr};
    if (std::find(path.begin(), path.end(), next) != path.end()) continue;
    int chainColour = colour;
    if (!Joins(grid, head, next, colour, &chainColour)) continue;
    // A diagonal step passes the corner of the two cells beside it: neither may be a piece the
    // drawer would take or a piece of the chain, or the pointer would change the chain on the way.
    if (dc != 0 && dr != 0) {
      const Cell sideA{head.first + dc, head.second}, sideB{head.first, head.second + dr};
      auto unsafe = [&](Cell side) {
        return std::find(path.begin(), path.end(), side) != path.end() || Joins(grid, head, side, colour, nullptr);
      };
      if (unsafe(sideA) || unsafe(sideB)) continue;
    }
    path.push_back(next);
    Extend(grid, path, best, chainColour, budget);
    path.pop_back();
    if (budget <= 0) return;
  }
}

void AutoPlayer::Point(int kind, Cell cell) {
  Grid* grid = References::Grid();
  Engine::Camera* camera = Engine::Camera::main();
  if (!grid || !camera) return;
  const Engine::Vector2 at(camera->WorldToScreenPoint(grid->GetSlotPosition(grid->GetSlot(cell.first, cell.second))));
  const double time = Engine::Time::unscaledTime();
  auto& input = Engine::InputSystem::Current();
  const auto device = Engine::PointerDevice::Touchscreen;
  if (kind == 0) input.QueuePointerDown(device, at, time);
  else if (kind == 1) input.QueuePointerMove(device, at, time);
  else input.QueuePointerUp(device, at, time);
}

bool AutoPlayer::TapTutorialButton() {
  TutorialController* tutorial = References::TutorialController();
  if (!tutorial) return false;
  Engine::Transform* target = nullptr;
  if (tutorial->_newItemObject && tutorial->_newItemObject->activeInHierarchy())
    if (Engine::Transform* close = tutorial->_newItemObject->transform()->Find("CloseButton"))
      target = Pressable(close->gameObject()->GetComponent<Engine::Button>());
  if (!target) target = Pressable(tutorial->_closeButton.get());
  if (!target) return false;
  // An overlay canvas's world is the screen.
  _tapAt = Engine::Vector2(target->position());
  Engine::InputSystem::Current().QueuePointerDown(Engine::PointerDevice::Touchscreen, _tapAt,
                                                  Engine::Time::unscaledTime());
  _phase = Phase::Tapping;
  return true;
}

void AutoPlayer::Update() {
  if (_ended) return;
  GameManager* manager = References::GameManager();
  PlayerController* pointer = References::PlayerController();
  if (!manager || !pointer) return;
  const StateType state = manager->CurrentState();
  if (state == StateType::LevelEnded) {
    _ended = true;
    _won = manager->LoseReason() == "none";
    if (_quitWhenEnded) Engine::Application::Quit();
    return;
  }
  switch (_phase) {
    case Phase::Waiting: {
      const bool ready = state == StateType::Match3Playing && pointer->CanPlay() && !pointer->IsPointerPressed();
      _readyFrames = ready ? _readyFrames + 1 : 0;
      if (_readyFrames < SettleFrames) return;
      if (TapTutorialButton()) return;
      Grid* grid = References::Grid();
      _chain = ScriptedChain();
      if (_chain.empty()) _chain = grid ? ChooseChain(*grid) : std::vector<Cell>{};
      if (_chain.empty()) {
        // Nothing to draw: the board's own deadlock check recolours it; look again later.
        _readyFrames = 0;
        return;
      }
      Point(0, _chain.front());
      _step = 1;
      _phase = Phase::Drawing;
      return;
    }
    case Phase::Drawing:
      if (_step < _chain.size()) {
        Point(1, _chain[_step++]);
        return;
      }
      Point(2, _chain.back());
      _releasedFrames = 0;
      _phase = Phase::Released;
      return;
    case Phase::Tapping: {
      auto& input = Engine::InputSystem::Current();
      input.QueuePointerUp(Engine::PointerDevice::Touchscreen, _tapAt, Engine::Time::unscaledTime());
      _readyFrames = 0;
      _phase = Phase::Waiting;
      return;
    }
    case Phase::Released:
      if (state != StateType::Match3Playing || !pointer->CanPlay()) {
        ++_turns;
        _readyFrames = 0;
        _phase = Phase::Waiting;
      } else if (++_releasedFrames > ReleaseAnswerFrames) {
        _readyFrames = 0;
        _phase = Phase::Waiting;
      }
      return;
  }
}

std::string AutoPlayer::ResultLine() const {
  auto* save = Save::SaveGame::Instance();
  const auto level = save ? save->LevelData() : nullptr;
  const char* result = !_ended ? "stalled" : _won ? "won" : "lost";
  // The HUD keeps a star ratio of the score while the level is played; only a won level earns it.
  const int stars = _ended && _won && level ? level->StarCount : 0;
  auto field = [](const char* name, int value) { return std::string(",\"") + name + "\":" + std::to_string(value); };
  return "{\"level\":" + std::to_string(level ? level->LevelID : 0) + ",\"result\":\"" + result + "\"" +
         field("moves_left", level ? level->RemainingMoves : 0) + field("score", level ? level->Score : 0) +
         field("stars", stars) + field("turns", _turns) + "}";
}

}  // namespace MF::App

/*
 * Turns a board description into slots, blocks, obstacles and tiles, then keeps that board current
 * while play goes on. MakeSlot records each slot twice: _slots owns it and leads from coordinates
 * to slot, while _slotIndexPairs leads from slot back to coordinates. Neighbour, line and position
 * questions go through IndexOf first and then GetSlot or VisibleAt, so both records have to agree.
 * Initialize runs release, build, paint and solvability check in that order. Later changes arrive
 * through the events subscribed in Awake, whose handlers swap pieces, count slimes and add
 * obstacles until OnDestroy ends the subscriptions.
 */
#include "Scripts/Game/Grid/Grid.h"

#include <cmath>

#include "GrimletLevels/Scripts/Branch.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace MF {

using Engine::Vector3;
using Factory::BlockMakeType;

// ---- lookup ----

std::optional<Grid::CellIndex> Grid::IndexOf(const Slot* slot) const {
  // The pointer serves only as a lookup key and is not dereferenced, so a slot of another board
  // simply gives no index. The questions below build their false, null or empty answers on this.
  if (!slot) return std::nullopt;
  auto it = _slotIndexPairs.find(slot);
  if (it == _slotIndexPairs.end()) return std::nullopt;
  return it->second;
}

// Checks both bounds before indexing, so callers may step off the edge, as in column -1, and get
// nullptr. The row is checked against its own column's length because columns may differ.
Slot* Grid::GetSlot(int column, int row) const {
  if (column < 0 || column >= static_cast<int>(_slots.size())) return nullptr;
  const auto& col = _slots[static_cast<size_t>(column)];
  if (row < 0 || row >= static_cast<int>(col.size())) return nullptr;
  return col[static_cast<size_t>(row)].get();
}

// Folds three cases into one nullptr: outside the board, an empty entry and an invisible slot. The
// neighbour methods rely on it and need no border checks of their own.
Slot* Grid::VisibleAt(int column, int row) const {
  Slot* s = GetSlot(column, row);
  return s && s->IsVisible() ? s : nullptr;
}

// ---- neighbours ----

bool Grid::AreNeighbours(const Slot* a, const Slot* b) const {
  // Both distances may be at most one, so diagonals count: (2,3) and (3,4) are neighbours, (2,3)
  // and (4,3) are not. A slot also counts as its own neighbour.
  auto ia = IndexOf(a), ib = IndexOf(b);
  if (!ia || !ib) return false;
  return std::abs(ia->first - ib->first) <= 1 && std::abs(ia->second - ib->second) <= 1;
}

// The answer describes b as seen from a, by column alone: a in column 3 and b in column 2 give
// true whatever their rows are.
bool Grid::AreLeftNeighbours(const Slot* a, const Slot* b) const {
  auto ia = IndexOf(a), ib = IndexOf(b);
  return ia && ib && ib->first == ia->first - 1;
}

bool Grid::AreRightNeighbours(const Slot* a, const Slot* b) const {
  auto ia = IndexOf(a), ib = IndexOf(b);
  return ia && ib && ib->first == ia->first + 1;
}

// Rows grow upwards, so the top test looks for a row one higher than a's: a in row 4 and b in row
// 5 give true, by row alone.
bool Grid::AreTopNeighbours(const Slot* a, const Slot* b) const {
  auto ia = IndexOf(a), ib = IndexOf(b);
  return ia && ib && ib->second == ia->second + 1;
}

bool Grid::AreBottomNeighbours(const Slot* a, const Slot* b) const {
  auto ia = IndexOf(a), ib = IndexOf(b);
  return ia && ib && ib->second == ia->second - 1;
}

Slot* Grid::GetLeftNeighbour(const Slot* slot) const {
  auto i = IndexOf(slot);
  return i ? VisibleAt(i->first - 1, i->second) : nullptr;
}
Slot* Grid::GetRightNeighbour(const Slot* slot) const {
  auto i = IndexOf(slot);
  return i ? VisibleAt(i->first + 1, i->second) : nullptr;
}
Slot* Grid::GetTopNeighbour(const Slot* slot) const {
  auto i = IndexOf(slot);
  return i ? VisibleAt(i->first, i->second + 1) : nullptr;
}
Slot* Grid::GetBottomNeighbour(const Slot* slot) const {
  auto i = IndexOf(slot);
  return i ? VisibleAt(i->first, i->second - 1) : nullptr;
}

std::vector<Slot*> Grid::GetAllNeighbours(const Slot* slot) const {
  std::vector<Slot*> out;
  auto i = IndexOf(slot);
  if (!i) return out;
  const auto [c, r] = *i;
  // The order of the offsets is the order of the result: left, right, below, above. Cells that
  // VisibleAt rejects are left out, so the list can hold fewer than four entries and positions in
  // it do not identify a side.
  for (auto [dc, dr] : {CellIndex{-1, 0}, CellIndex{1, 0}, CellIndex{0, -1}, CellIndex{0, 1}})
    if (Slot* s = VisibleAt(c + dc, r + dr)) out.push_back(s);
  return out;
}

std::vector<Slot*> Grid::GetAllStarNeighbours(const Slot* slot) const {
  std::vector<Slot*> out;
  auto i = IndexOf(slot);
  if (!i) return out;
  const auto [c, r] = *i;
  // In a corner only three of the eight offsets stay on the board, so the result is that much
  // shorter.
  for (auto [dc, dr] : {CellIndex{-1, 0}, CellIndex{-1, -1}, CellIndex{-1, 1}, CellIndex{1, 0}, CellIndex{1, -1},
                        CellIndex{1, 1}, CellIndex{0, -1}, CellIndex{0, 1}})
    if (Slot* s = VisibleAt(c + dc, r + dr)) out.push_back(s);
  return out;
}

std::vector<Slot*> Grid::GetTwoSlotsHorizontal(const Slot* slot) const {
  std::vector<Slot*> out;
  auto i = IndexOf(slot);
  if (!i) return out;
  // Runs from two columns left to two right, and GetSlot drops what lies outside: from column 1 it
  // tries -1 to 3 and skips -1. Visibility is not tested here; holding a block is what counts.
  for (int c = i->first - 2; c <= i->first + 2; ++c)
    if (Slot* s = GetSlot(c, i->second); s && s->Block()) out.push_back(s);
  return out;
}

std::vector<Slot*> Grid::GetTwoSlotsVertical(const Slot* slot) const {
  std::vector<Slot*> out;
  auto i = IndexOf(slot);
  if (!i) return out;
  for (int r = i->second - 2; r <= i->second + 2; ++r)
    if (Slot* s = GetSlot(i->first, r); s && s->Block()) out.push_back(s);
  return out;
}

std::vector<Slot*> Grid::GetAllSlotsHorizontal(const Slot* slot) const {
  std::vector<Slot*> out;
  auto i = IndexOf(slot);
  if (!i) return out;
  for (int c = 0; c < _width; ++c)
    if (Slot* s = GetSlot(c, i->second)) out.push_back(s);
  return out;
}

std::vector<Slot*> Grid::GetAllSlotsVertical(const Slot* slot) const {
  std::vector<Slot*> out;
  auto i = IndexOf(slot);
  if (!i) return out;
  for (int r = 0; r < _height; ++r)
    if (Slot* s = GetSlot(i->first, r)) out.push_back(s);
  return out;
}

// ---- searches ----

std::vector<Slot*> Grid::GetAllSlotsWithBlock(Kinds::Simple colour) const {
  std::vector<Slot*> out;
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      Slot* s = GetSlot(c, r);
      if (!s || !s->Block()) continue;
      // The visitor is fresh for each block, so no type or colour carries over from the previous
      // cell. A magnet has a colour as its subtype too, which is why one comparison serves both
      // kinds.
      BlockDataTypeVisitor v;
      s->Block()->Accept(v);
      if ((v.BlockType() == BlockMakeType::Simple || v.BlockType() == BlockMakeType::Magnet) &&
          v.SubType()._value == static_cast<int>(colour))
        out.push_back(s);
    }
  return out;
}

std::vector<Slot*> Grid::GetAllSlotsWithPopableBlock() const {
  std::vector<Slot*> out;
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      Slot* s = GetSlot(c, r);
      if (!s) continue;
      const auto kind = KindOf(s->Block());
      if (kind == BlockMakeType::Simple || kind == BlockMakeType::Rocket || kind == BlockMakeType::Magnet)
        out.push_back(s);
    }
  return out;
}

// Scans column by column from the left and each column from the bottom, so with rockets at (1,5)
// and (2,0) the answer is (1,5). GetSlotWithMagnet follows the same order.
Grid::CellIndex Grid::GetSlotWithRocket() const {
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r)
      if (Slot* s = GetSlot(c, r); s && KindOf(s->Block()) == BlockMakeType::Rocket) return {c, r};
  return {-1, -1};
}

Grid::CellIndex Grid::GetSlotWithMagnet() const {
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r)
      if (Slot* s = GetSlot(c, r); s && KindOf(s->Block()) == BlockMakeType::Magnet) return {c, r};
  return {-1, -1};
}

SimpleBlock* Grid::GetRandomSimpleBlock() const {
  std::vector<SimpleBlock*> found;
  // Collects every candidate first and draws once, so all the simple blocks share a single draw.
  // The cast is valid because the kind was tested just before.
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r)
      if (Slot* s = GetSlot(c, r); s && KindOf(s->Block()) == BlockMakeType::Simple)
        found.push_back(static_cast<SimpleBlock*>(s->Block()));
  if (found.empty()) return nullptr;
  // The list's size is passed as the upper bound, so this indexing depends on Range leaving that
  // bound out. The empty list has to be handled before this point, as there would be nothing to
  // index.
  return found[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(found.size())))];
}

Slot* Grid::GetRandomSlotWithSimpleBlock() const {
  std::vector<Slot*> found;
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r)
      if (Slot* s = GetSlot(c, r); s && KindOf(s->Block()) == BlockMakeType::Simple && !s->HasChain())
        found.push_back(s);
  if (found.empty()) return nullptr;
  return found[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(found.size())))];
}

Slot* Grid::GetRandomTopSlot() const {
  // Walks down from the highest row and draws within the first row that has a simple block. Lower
  // rows are not considered once a row has a candidate, even if it is the only one there.
  for (int r = _height - 1; r >= 0; --r) {
    std::vector<Slot*> row;
    for (int c = 0; c < _width; ++c)
      if (Slot* s = GetSlot(c, r); s && KindOf(s->Block()) == BlockMakeType::Simple) row.push_back(s);
    if (!row.empty()) return row[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(row.size())))];
  }
  return nullptr;
}

bool Grid::IsInLastRow(const Slot* slot) const {
  auto i = IndexOf(slot);
  if (!i) return false;
  // Finds the lowest visible cell of the slot's own column, so with rows 0 and 1 invisible the
  // last row there is 2. In a column without a visible cell the value stays 0 and the cell in row
  // 0 answers true.
  int lowest = 0;
  for (int r = 0; r < _height; ++r)
    if (VisibleAt(i->first, r)) {
      lowest = r;
      break;
    }
  return i->second == lowest;
}

// ---- positions ----

Vector3 Grid::GetSlotPosition2(int column, int row, int width, int height) const {
  // Centres the whole board on this object's position. With seven columns, size 1 and padding 0.1,
  // the board is 7.6 wide: column 0 lies at 0.5 - 3.8 = -3.3 from the centre and column 3 at 3.3 +
  // 0.5 - 3.8 = 0. The last column has no padding after it, hence width - 1. Height works the same
  // way.
  const Vector3 o = transform()->position();
  const auto s = _slotSize;
  const auto p = _slotPadding;
  const float x = o.x + static_cast<float>(column) * (s.x + p.x) + s.x / 2 -
                  (static_cast<float>(width) * s.x + static_cast<float>(width - 1) * p.x) / 2;
  const float y = o.y + static_cast<float>(row) * (s.y + p.y) + s.y / 2 -
                  (static_cast<float>(height) * s.y + static_cast<float>(height - 1) * p.y) / 2;
  return {x, y, o.z};
}

Vector3 Grid::GetSlotPosition(const Slot* slot) const {
  auto i = IndexOf(slot);
  return i ? GetSlotPosition2(i->first, i->second, _width, _height) : Vector3::zero();
}

// One pitch is the cell height plus the padding, 1.1 with the default sizes. For a slot this board
// does not know, the base is zero, so the result is one pitch above the world origin.
Vector3 Grid::GetBlockSpawnPosition(const Slot* slot) const { return GetSlotPosition(slot) + Vector3(0, PitchY(), 0); }

Grid::CellIndex Grid::GetSlotRowCol(const Slot* slot) const { return IndexOf(slot).value_or(CellIndex{-1, -1}); }

// ---- building ----

void Grid::Initialize(const Factory::GridMakeParams& params) {
  // Slot positions are computed from this object's transform at each call, so any move caused by
  // centring has to happen before pieces are placed.
  if (_gridScaler) _gridScaler->CenterGrid();

  // The old blocks are reached through their slots, so they are released before the lookup is
  // cleared and before the array lets go of the slots.
  for (auto& column : _slots)
    for (auto& slot : column)
      if (slot && _slotIndexPairs.count(slot.get()))
        if (Block* block = slot->Block()) block->Release();
  _slotIndexPairs.clear();

  if (_slots.empty() || _width != params.Width || _height != params.Height) {
    _width = params.Width;
    _height = params.Height;
  }
  // Replaces the old array, which drops the board's ownership of the earlier slots. The clamp to
  // zero matters because a negative size converted to size_t would become a huge one.
  _slots.assign(static_cast<size_t>(std::max(_width, 0)), {});
  for (auto& column : _slots) column.assign(static_cast<size_t>(std::max(_height, 0)), nullptr);

  // The highest row and the rightmost column that hold a visible cell (for the scaler).
  int topRow = 0, rightColumn = 0;
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      // Guards At() against a description with fewer columns than Width, or a column shorter than
      // Height.
      const bool described = c < static_cast<int>(params.SlotColumns.size()) &&
                             r < static_cast<int>(params.SlotColumns[static_cast<size_t>(c)].SlotMakeParams.size());
      if (described && params.At(c, r).Type != Factory::SlotMakeType::Invisible) {
        topRow = std::max(topRow, r);
        rightColumn = std::max(rightColumn, c);
      }
    }
  if (_gridScaler)
    _gridScaler->FitGrid(GetSlotPosition2(0, topRow, _width, _height),
                         GetSlotPosition2(rightColumn, 0, _width, _height));

  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      const bool described = c < static_cast<int>(params.SlotColumns.size()) &&
                             r < static_cast<int>(params.SlotColumns[static_cast<size_t>(c)].SlotMakeParams.size());
      // A description shorter than its own size leaves the missing cells without a slot.
      if (!described) continue;
      _slots[static_cast<size_t>(c)][static_cast<size_t>(r)] = MakeSlot({c, r}, params.At(c, r));
    }

  // Painting and the solution check both read the finished board, so they follow the loop that
  // fills it. The slime flag is reset in between so that a pop on an earlier board does not count
  // on this one.
  PaintTiles();
  _isSlimePopped = false;
  CheckLevelSolution();
}

std::shared_ptr<Slot> Grid::MakeSlot(CellIndex index, const Factory::SlotMakeParams& params) {
  // The factory is required even for a cell of type None, since this test precedes the switch. An
  // unknown slot type throws as well, and Initialize lets both errors pass to its caller.
  Factory::BlockFactory* factory = Factory::BlockFactory::Instance();
  if (!factory) throw Factory::NullReferenceError("Missing BlockFactory instance");

  Slot::Type type;
  switch (params.Type) {
    case Factory::SlotMakeType::None: return nullptr;
    case Factory::SlotMakeType::Regular: type = Slot::Type::Regular; break;
    case Factory::SlotMakeType::HasItem: type = Slot::Type::HasItem; break;
    case Factory::SlotMakeType::Invisible: type = Slot::Type::Invisible; break;
    default: throw Factory::NotImplementedError();
  }

  auto slot = std::make_shared<Slot>(this, type);
  // The slot has to be registered before anything is placed on it: the block and obstacle
  // positions below go through IndexOf, and an unregistered slot would put them at the world
  // origin instead of its cell.
  _slotIndexPairs[slot.get()] = index;
  if (index.first >= 0 && index.first < _width && index.second >= 0 && index.second < _height)
    _slots[static_cast<size_t>(index.first)][static_cast<size_t>(index.second)] = slot;

  // The list and the counter grow together here, and BlockPoppedHandler reduces both when a slime
  // pops.
  if (params.BlockMakeParams.BlockType == BlockMakeType::Slime) {
    _slimeIndexPairs.emplace_back(Engine::Ref<Slot>(slot.get()), index);
    ++_slimeCount;
  }

  // A null block leaves the cell empty and the slot is still made. Otherwise the block starts one
  // pitch above its cell and moves down into it.
  if (Block* block = factory->MakeBlock(params.BlockMakeParams)) {
    block->transform()->SetPosition(GetBlockSpawnPosition(slot.get()));
    block->Move(slot.get(), 0.2f);
  }

  // Obstacles are pushed in the order of the description, each one only after its type or branch
  // data has been set.
  if (params.Obstacles)
    for (Kinds::Obstacle kind : *params.Obstacles) {
      Obstacle* obstacle = CreateObstacle(slot.get(), kind);
      if (!obstacle) {
        // A level that asks for an obstacle the scene has no template for loses that goal's
        // obstacle: say so rather than play a board that differs from its level.
        if (ObstacleTemplateOf(kind)) {
          const std::string message =
              Engine::Format("Grid MakeSlot: no {0} obstacle made for cell ({1}, {2}): its template is missing",
                             Kinds::NameOrNumber(kind), index.first, index.second);
          Engine::Debug::LogError(message);
          MF::Report(message, std::runtime_error(message));
        }
        continue;
      }
      if (kind == Kinds::Obstacle::Totem) obstacle->SetType(params.TotemType);
      // IsBranch confirms the object's real class before the cast, because the kind only says what
      // was asked for and the template decides what was made.
      if (kind == Kinds::Obstacle::Branch && obstacle->IsBranch())
        static_cast<Branch*>(obstacle)->SetBranch(params.BranchType);
      slot->PushObstacle(obstacle);
    }
  return slot;
}

// Returns the address of the member even when that template is empty, so nullptr means only that
// the kind has no template here. CreateObstacle therefore tests the pointer and then the template
// itself.
const Engine::Template* Grid::ObstacleTemplateOf(Kinds::Obstacle kind) const {
  switch (kind) {
    case Kinds::Obstacle::Bubble: return &_bubbleTemplate;
    case Kinds::Obstacle::Ice: return &_iceTemplate;
    case Kinds::Obstacle::Grass: return &_grassTemplate;
    case Kinds::Obstacle::Chain: return &_chainTemplate;
    case Kinds::Obstacle::Totem: return &_totemTemplate;
    case Kinds::Obstacle::Branch: return &_branchTemplate;
    default: return nullptr;
  }
}

Obstacle* Grid::CreateObstacle(Slot* slot, Kinds::Obstacle kind) {
  const Engine::Template* tpl = ObstacleTemplateOf(kind);
  if (!tpl || !*tpl) return nullptr;
  Engine::GameObject* go = Engine::Object::Instantiate(*tpl, GetSlotPosition(slot), nullptr);
  if (_blockParent) go->transform()->SetParent(_blockParent.get(), true);
  Obstacle* obstacle = go->GetComponent<Obstacle>();
  // A template without an Obstacle component is of no use to the slot, so its new object is
  // destroyed rather than left standing in the scene. The caller gets the same nullptr as for an
  // empty template.
  if (!obstacle) {
    Engine::Object::Destroy(go);
    return nullptr;
  }
  return obstacle;
}

void Grid::PaintTiles() {
  Engine::Tilemap* frame = _tileMap.get();
  Engine::Tilemap* bg = _tileMapBg.get();
  Engine::Tilemap* black = _tileMapBgBlack.get();
  for (Engine::Tilemap* map : {frame, bg, black})
    if (map) map->ClearAllTiles();
  // Covers a fixed area of 40 by 40 tiles with the frame; the loop below then cuts a hole for each
  // visible cell. Invisible cells and the surroundings keep the frame tile. Boards up to 40 cells
  // on a side fit, since a width of 40 maps to tiles -20 to 19.
  if (frame)
    for (int x = -20; x <= 19; ++x)
      for (int y = -20; y <= 19; ++y) frame->SetTile({x, y, 0}, _tileBase);

  // Tile coordinates are whole numbers, so only an even board can be centred by the offset alone.
  // Eight columns give offset 4 and tiles -4 to 3, centred on the origin. Seven columns also give
  // offset 4, but tiles -4 to 2, whose middle lies half a tile to the left; the half-step at the
  // end is there for odd sizes.
  const int offsetX = (_width + 1) / 2, offsetY = (_height + 1) / 2;
  int visibleCount = 0;
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      Slot* s = GetSlot(c, r);
      if (!s || !s->IsVisible()) continue;
      ++visibleCount;
      const Engine::Vector3Int cell(c - offsetX, r - offsetY, 0);
      if (frame) frame->SetTile(cell, nullptr);
      if (black) black->SetTile(cell, _tileBaseBgBlack);
      // The two backgrounds alternate by the running count of visible cells, up each column in
      // turn, and not by coordinates. An invisible cell does not advance the count, so the cells
      // on either side of it still get different tiles.
      if (bg) bg->SetTile(cell, visibleCount % 2 == 1 ? _tileBaseBg2 : _tileBaseBg1);
    }

  if (_grid) {
    Engine::Transform* t = _grid->transform();
    const float half = t->localScale.x / 2;
    if (_width % 2 == 1) t->localPosition.x += half;
    if (_height % 2 == 1) t->localPosition.y += half;
  }
}

Block* Grid::SpawnRefillBlock(Slot* slot) {
  Factory::BlockFactory* factory = Factory::BlockFactory::Instance();
  if (!factory) throw Factory::NullReferenceError("Missing BlockFactory instance");
  // Rejecting null and foreign slots here means the report below always names a real cell. Such a
  // slot returns nullptr without a message.
  if (!Contains(slot)) return nullptr;
  // Draws a colour anew in each round, because a failed make may concern that colour only. The
  // first block made ends the loop, and the limit keeps a factory that makes nothing from holding
  // the game here.
  for (int draw = 0; draw < MaxRefillDraws; ++draw) {
    const Kinds::Simple colour = SimpleBlock::GetSimpleBlock();
    Block* block = factory->MakeBlock({BlockMakeType::Simple, colour});
    if (!block) continue;
    block->transform()->SetPosition(GetBlockSpawnPosition(slot));
    block->Move(slot, 0.2f);
    return block;
  }
  const auto [c, r] = GetSlotRowCol(slot);
  const std::string message =
      Engine::Format("Grid SpawnRefillBlock: no block made for cell ({0}, {1}) after {2} draws", c, r, MaxRefillDraws);
  Engine::Debug::LogError(message);
  MF::Report(message, std::runtime_error(message));
  return nullptr;
}

// ---- swap ----

void Grid::SwapBlock(Slot* first, Slot* second) {
  try {
    // Both blocks are read before any link changes, since the cells are overwritten below. The
    // link exists on both sides, block to slot and slot to block, and all four ends have to be set
    // or a cell and its block would disagree.
    Block* a = first ? first->Block() : nullptr;
    Block* b = second ? second->Block() : nullptr;
    if (!a || !b) return;
    a->SetSlot(second);
    b->SetSlot(first);
    first->SetBlock(b);
    second->SetBlock(a);
    // Running tweens are stopped before the positions are set; a tween still alive could carry a
    // block on towards its former cell.
    a->TweenHandle.Kill();
    b->TweenHandle.Kill();
    a->transform()->SetPosition(GetSlotPosition(second));
    b->transform()->SetPosition(GetSlotPosition(first));
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(e.what());
  }
}

// ---- event handlers ----

void Grid::Awake() {
  // These events are shared by the whole class, not tied to one board, so the callbacks can also
  // receive senders from elsewhere. That is why the handlers that place pieces check Contains.
  // Each callback captures this, and the stored subscription is what ends it.
  _popBegan =
      Block::PopBegan.Subscribe([this](Block* s, const Block::PoppedEventArgs& a) { BlockPopBeganHandler(s, a); });
  _popFinished =
      Block::PopFinished.Subscribe([this](Block* s, const Block::PoppedEventArgs& a) { BlockPoppedHandler(s, a); });
  _replaceBlock =
      Block::ReplaceBlock.Subscribe([this](Block* s, const Block::ReplacedEventArgs& a) { BlockReplaceHandler(s, a); });
  SubscribeArenaBegin();
  _collectiblePopped = Collectibles::CollectiblePopped.Subscribe([this] { CollectiblePopped(); });
  _addObstacle =
      Slot::AddObstacle.Subscribe([this](Slot* s, const Slot::AddObsEventArgs& a) { AddObstacleHandler(s, a); });
  _setBlocksLayers = TutorialController::SetBlocksLayers.Subscribe([this] { SetBlocksLayersHandler(); });
}

// The callbacks hold a plain pointer to this board, so every subscription has to end here; an
// event raised later would otherwise call into a destroyed object.
void Grid::OnDestroy() {
  for (auto* subscription :
       {&_popBegan, &_popFinished, &_replaceBlock, &_collectiblePopped, &_addObstacle, &_setBlocksLayers})
    subscription->Reset();
  _arenaBegin.Reset();
}

namespace {
// Points for a special piece that appears through a replacement: 25 for a rocket, 50 for a magnet.
// Any other kind gives 0, so the handlers can pass the result on without a test.
int ScoreOfNewSpecial(BlockMakeType kind) {
  if (kind == BlockMakeType::Rocket) return 25;
  if (kind == BlockMakeType::Magnet) return 50;
  return 0;
}
}  // namespace

// When a pop asks for a replacement, puts the new piece into the popping block's cell, dropping in
// from one pitch above. The sender is not released here, unlike in BlockReplaceHandler. Errors are
// caught and reported, so they do not reach the code that raised the event.
void Grid::BlockPopBeganHandler(Block* sender, const Block::PoppedEventArgs& args) {
  try {
    Slot* slot = sender ? sender->GetSlot() : nullptr;
    if (!Factory::BlockFactory::Instance()) throw Factory::NullReferenceError("Missing BlockFactory instance");
    if (!args.Replace() || !Contains(slot)) return;
    if (Block* block = Factory::BlockFactory::Instance()->MakeBlock(args.ReplaceBlockParams())) {
      block->transform()->SetPosition(GetBlockSpawnPosition(slot));
      block->Move(slot, 0.2f);
      // Only a piece that was made earns its points.
      BoardServices::IncreaseScore(ScoreOfNewSpecial(args.ReplaceBlockParams().BlockType));
    }
  } catch (const std::exception& e) {
    MF::Report("Grid BlockPopBeganHandler", e);
  }
}

void Grid::BlockPoppedHandler(Block* sender, const Block::PoppedEventArgs& args) {
  try {
    // The test on the count keeps it from going below zero when a slime pops that this board has
    // not counted.
    if (_slimeCount <= 0 || KindOf(sender) != BlockMakeType::Slime) return;
    _isSlimePopped = true;
    --_slimeCount;
    Slot* slimeSlot = args.SlimeSlot();
    // Removes the entry by the slot that the event carries, not by the sender's current slot. The
    // Ref is compared as a plain pointer.
    std::erase_if(_slimeIndexPairs, [slimeSlot](const auto& e) { return e.first.get() == slimeSlot; });
    MF::PlaySound(AudioNames::SlimePop);
  } catch (const std::exception& e) {
    MF::Report("Grid BlockPoppedHandler", e);
  }
}

void Grid::BlockReplaceHandler(Block* sender, const Block::ReplacedEventArgs& args) {
  try {
    // The slot is read before the release below, because afterwards the sender no longer leads to
    // its cell. A slot that passes Contains also proves that sender is not null.
    Slot* slot = sender ? sender->GetSlot() : nullptr;
    if (!Factory::BlockFactory::Instance()) throw Factory::NullReferenceError("Missing BlockFactory instance");
    if (!args.Replace() || !Contains(slot)) return;
    // Releasing the old block clears the cell's link with it, so the cell never keeps a dead
    // block, also when no new block can be made.
    sender->Release();
    if (Block* block = Factory::BlockFactory::Instance()->MakeBlock(args.ReplaceBlockParams())) {
      // The new piece starts at the cell itself and its move lasts 0.001, so it appears in place
      // instead of dropping in as in BlockPopBeganHandler.
      block->transform()->SetPosition(GetSlotPosition(slot));
      block->Move(slot, 0.001f);
      if (args.PlayAnim()) block->Shake();
      BoardServices::IncreaseScore(ScoreOfNewSpecial(args.ReplaceBlockParams().BlockType));
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    MF::Report("Grid BlockReplaceHandler", e);
  }
}

void Grid::AddObstacleHandler(Slot* sender, const Slot::AddObsEventArgs& args) {
  try {
    // The slot named in the arguments takes precedence; the sender stands in when there is none.
    Slot* slot = args.Slot() ? args.Slot() : sender;
    if (!Contains(slot)) return;
    const Kinds::Obstacle kind = args.ObstacleType();
    if (kind == Kinds::Obstacle::Branch) return;  // thrown obstacles never include walls
    Obstacle* obstacle = CreateObstacle(slot, kind);
    if (!obstacle) return;
    if (kind == Kinds::Obstacle::Totem) obstacle->SetType(args.TotemType());
    slot->PushObstacle(obstacle);
    // The goals change only once the obstacle is really on the slot. Each goal for popping this
    // kind grows by one, so a goal of 5 becomes 6 and the added obstacle is counted as well.
    // Without a level the obstacle stays and no goal is touched.
    if (auto level = BoardServices::CurrentLevel())
      for (size_t i = 0; i < level->Goals.size(); ++i) {
        const auto& goal = level->Goals[i];
        if (!goal || goal->Type != Level::LevelData::GoalData::GoalType::PopObstacle || goal->GetObstacleType() != kind)
          continue;
        ++goal->Count;
        BoardServices::RefreshGoal(static_cast<int>(i));
      }
  } catch (const std::exception& e) {
    MF::Report("Grid AddObstacleHandler", e);
  }
}

void Grid::SetBlocksLayersHandler() {
  // Reaches the blocks that sit in a slot at this moment; blocks made later are not changed by
  // this call, and empty cells are skipped.
  for (auto& column : _slots)
    for (auto& slot : column)
      if (slot)
        if (Block* block = slot->Block()) block->ChangeLayer("Block", "Default");
}

// ---- scaler ----

void GridScaler::CenterGrid() {
  // Both markers are needed for a mean, so with either one missing nothing moves.
  if (!_minYObject || !_maxYObject) return;
  // Markers at heights -4 and 2 give -1. Only y is replaced below, so each object keeps its own x
  // and z, and any of the three that is not set is passed over.
  const float y = (_minYObject->position().y + _maxYObject->position().y) / 2;
  for (auto* t : {_blocksParent.get(), _grid.get(), _gridBg.get()})
    if (t) {
      Vector3 p = t->position();
      p.y = y;
      t->SetPosition(p);
    }
}

}  // namespace MF

#pragma once
// The board of the level: it owns the slots, builds them with their starting blocks and
// obstacles from a board description, paints the tile maps, places every slot in the world, and
// answers the neighbour and slot questions of blocks, the chain, hints, zombies and boosts.
//
// Coordinates are (column, row): column 0 at the left, row 0 at the bottom. The slot array is
// jagged (column, then row) and an entry may be empty. A slot of another board is unknown here:
// every question about it answers false, null or an empty list.
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Scripts/Game/Factory/GridMakeParams.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Slot.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"
#include "engine/routine/Coroutine.h"

namespace MF {

class GridScaler;
class SimpleBlock;

class Grid : public Engine::Component {
 public:
  // (column, row) of a cell; (-1, -1) for none.
  using CellIndex = std::pair<int, int>;

  // The merges of two adjacent special pieces.
  enum class ComboType : int {
    Rocket11 = 0,
    Rocket12 = 1,
    Rocket22 = 2,
    Rocket1Magnet = 3,
    Rocket2Magnet = 4,
    Magnet = 5
  };

  // The board has settled after a refill.
  static inline Engine::Event<> UpdateGridCompleted;
  // The combo check has finished; true when it started a merge.
  static inline Engine::Event<bool> ComboMergeCompleted;

  // How many colours a refill draws for one cell before it gives up on the cell.
  static constexpr int MaxRefillDraws = 16;

  // Size of one cell and gap between cells, in world units.
  Engine::Vector2 _slotSize = {1, 1};
  Engine::Vector2 _slotPadding = {0.1f, 0.1f};
  // The object that carries the three tile maps.
  Engine::Ref<Engine::GameObject> _grid;
  // The frame, the cell backgrounds and the dark backing.
  Engine::Ref<Engine::Tilemap> _tileMap, _tileMapBg, _tileMapBgBlack;
  std::shared_ptr<const Engine::Tile> _tileBase, _tileBaseBg1, _tileBaseBg2, _tileBaseBgBlack;
  // One template per obstacle kind.
  Engine::Template _bubbleTemplate, _iceTemplate, _grassTemplate, _chainTemplate, _branchTemplate, _totemTemplate;
  // Centres the board vertically.
  Engine::Ref<GridScaler> _gridScaler;
  // Parent of the obstacles the board creates.
  Engine::Ref<Engine::Transform> _blockParent;
  // Duration of the merge move of two special blocks.
  float comboMergeSpeed = 0.3f;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // The slot array, column then row; an entry may be empty.
  const std::vector<std::vector<std::shared_ptr<Slot>>>& Slots() const { return _slots; }
  // The slot at (column, row), or nullptr outside the board or for an empty entry.
  Slot* GetSlot(int column, int row) const;
  // True when the slot belongs to this board.
  bool Contains(const Slot* slot) const { return slot && _slotIndexPairs.count(slot) != 0; }

  // ---- neighbours ----
  bool AreNeighbours(const Slot* slotA, const Slot* slotB) const;
  bool AreLeftNeighbours(const Slot* slotA, const Slot* slotB) const;
  bool AreRightNeighbours(const Slot* slotA, const Slot* slotB) const;
  bool AreTopNeighbours(const Slot* slotA, const Slot* slotB) const;
  bool AreBottomNeighbours(const Slot* slotA, const Slot* slotB) const;
  Slot* GetLeftNeighbour(const Slot* slot) const;
  Slot* GetRightNeighbour(const Slot* slot) const;
  Slot* GetTopNeighbour(const Slot* slot) const;
  Slot* GetBottomNeighbour(const Slot* slot) const;
  // Orthogonal neighbours: left, right, below, above (no border or invisible cells).
  std::vector<Slot*> GetAllNeighbours(const Slot* slot) const;
  // The eight neighbours: left column (row, below, above), right column (same), below, above.
  std::vector<Slot*> GetAllStarNeighbours(const Slot* slot) const;
  // Slots of the row within two columns (itself included) that hold a block.
  std::vector<Slot*> GetTwoSlotsHorizontal(const Slot* slot) const;
  // Slots of the column within two rows (itself included) that hold a block.
  std::vector<Slot*> GetTwoSlotsVertical(const Slot* slot) const;
  // Every slot of the row, invisible ones included.
  std::vector<Slot*> GetAllSlotsHorizontal(const Slot* slot) const;
  // Every slot of the column, invisible ones included.
  std::vector<Slot*> GetAllSlotsVertical(const Slot* slot) const;

  // ---- searches ----
  // Slots holding a simple block or a magnet of that colour.
  std::vector<Slot*> GetAllSlotsWithBlock(Kinds::Simple colour) const;
  // Slots holding a simple block, a rocket or a magnet.
  std::vector<Slot*> GetAllSlotsWithPopableBlock() const;
  // The first rocket's cell, or (-1, -1).
  CellIndex GetSlotWithRocket() const;
  // The first magnet's cell, or (-1, -1).
  CellIndex GetSlotWithMagnet() const;
  // A random simple block, or nullptr.
  SimpleBlock* GetRandomSimpleBlock() const;
  // A random slot holding a simple block and no chain, or nullptr.
  Slot* GetRandomSlotWithSimpleBlock() const;
  // A random simple-block slot of the highest row that has one, or nullptr.
  Slot* GetRandomTopSlot() const;
  // The slot is the lowest visible cell of its column.
  bool IsInLastRow(const Slot* slot) const;

  // ---- positions ----
  // The slot's world position; zero for null or a slot of another board.
  Engine::Vector3 GetSlotPosition(const Slot* slot) const;
  // The position of a cell of a board of the given size.
  Engine::Vector3 GetSlotPosition2(int column, int row, int width, int height) const;
  // The slot's position raised by one pitch (where a dropping block starts).
  Engine::Vector3 GetBlockSpawnPosition(const Slot* slot) const;
  // The slot's (column, row), or (-1, -1) for a slot of another board.
  CellIndex GetSlotRowCol(const Slot* slot) const;

  // ---- building ----
  // Builds the board from a description (releasing any earlier blocks), paints it, checks for a move.
  void Initialize(const Factory::GridMakeParams& params);
  // Makes the slot of one cell with its block and obstacles; nullptr for a cell without a slot.
  std::shared_ptr<Slot> MakeSlot(CellIndex index, const Factory::SlotMakeParams& params);
  // Makes a refill block of a drawn colour dropping into the slot; after MaxRefillDraws failed
  // draws (a colour without template) it reports and returns nullptr, leaving the cell empty.
  Block* SpawnRefillBlock(Slot* slot);

  // ---- gravity, refill and the diagonal slide ----
  // Where the block for an empty cell comes from: the supplying cell (none for a new block), or
  // the cell that stops the fall (IsMoveAllowed false).
  struct SlotSupplierInfo {
    MF::Slot* Slot = nullptr;
    bool IsMoveAllowed = true;
  };
  // Durations of a fall and of a slide, and the waits before the first and after every slide pass.
  static constexpr float FallTime = 0.2f;
  static constexpr float SlideTime = 0.1f;
  static constexpr float FirstSlideDelay = 0.21f;
  static constexpr float SlidePassDelay = 0.11f;

  // One gravity step over all columns, then the slide routine or, when nothing moved, the
  // settled announcement and the deadlock check.
  void UpdateGrid();
  void ForceUpdateGrid() { UpdateGrid(); }
  // The battle phase began: the board refills beside it.
  void ArenaBeginHandler();
  // Fills the column's reachable empty cells; true when a block moved or was created.
  bool MoveBlocksDownInCloumn(int column);
  // The lowest cell of the column that can take a falling block, or nullptr.
  Slot* GetFirstEmptySlot(int column) const;
  // Where the block for this empty cell comes from. Walls count in empty cells too: a cell that
  // forbids the passage stops the walk, so nothing falls through it.
  SlotSupplierInfo GetSupplierSlot(const Slot* slot) const;
  // The lowest cell above that row that can take a falling block, or nullptr.
  Slot* GetFirstEmptySlotAboveImmoveableSlot(int column, int row) const;
  // Slides movable blocks diagonally into the cells gravity cannot fill, pass after pass.
  Engine::Coroutine HandleHorizontalMovement();
  // Slides the slot's block down to one side, to the farthest open cell of that diagonal; true
  // when it moved.
  bool MoveBlockHorizontally(Slot* slot, int column, int row, bool isLeft);
  // The slide preference per row (true: the left side first).
  const std::vector<bool>& IsLeftTurn() const { return _isLeftTurn; }

  // ---- the deadlock check ----
  // Checks that a chain of three can be drawn; recolours the simple blocks up to nine times
  // while none can, then reports a still stuck board once and lets play go on.
  void CheckLevelSolution();
  // Whether the greedy walk finds a chain of three.
  bool IsLevelSolvable();
  // Exchanges the blocks of two cells at once, without a tween (nothing when either has none).
  void SwapBlock(Slot* first, Slot* second);

  // ---- combos ----
  // Starts a merge for every adjacent pair of special pieces, then announces whether one started.
  void ComboCheck();
  // Starts the merge of the pieces of two cells.
  void MergeCombos(Slot* first, Slot* second);
  // The merge of one pair: the mover travels onto the partner, then the combo acts.
  Engine::Coroutine ComboCor(Engine::Ref<Slot> first, Engine::Ref<Slot> second);
  // The combo's effect once the mover has arrived.
  Engine::Coroutine ComboHelper2(Engine::Ref<Block> mover, Engine::Ref<Block> partner, Engine::Ref<Slot> moverSlot,
                                 Engine::Ref<Slot> partnerSlot, ComboType type);
  // Pops every rocket with its line (the end-of-level bonus).
  void PopAllCombos();

  // ---- slime ----
  // Spreads slime to one simple neighbour, unless a slime died since the last turn.
  void CheckPossibleSlimes();

  // ---- event handlers ----
  void BlockPopBeganHandler(Block* sender, const Block::PoppedEventArgs& args);
  void BlockPoppedHandler(Block* sender, const Block::PoppedEventArgs& args);
  void BlockReplaceHandler(Block* sender, const Block::ReplacedEventArgs& args);
  void CollectiblePopped();
  void AddObstacleHandler(Slot* sender, const Slot::AddObsEventArgs& args);
  void SetBlocksLayersHandler();

  void Awake() override;
  void OnDestroy() override;

  // Number of slime blocks on the board.
  int SlimeCount() const { return _slimeCount; }
  bool IsSlimePopped() const { return _isSlimePopped; }

 private:
  // An obstacle of that kind from its template, placed on the slot (nullptr without template).
  Obstacle* CreateObstacle(Slot* slot, Kinds::Obstacle kind);
  // The board's template slot for an obstacle kind (possibly empty), nullptr for a kind without one.
  const Engine::Template* ObstacleTemplateOf(Kinds::Obstacle kind) const;
  void PaintTiles();
  std::optional<CellIndex> IndexOf(const Slot* slot) const;
  Slot* VisibleAt(int column, int row) const;
  float PitchY() const { return _slotSize.y + _slotPadding.y; }
  // Cells the deadlock walk has stepped on, shared by every start of one check.
  using SolutionVisited = std::vector<const Slot*>;
  // One step of the deadlock walk.
  bool SolutionHelper(Slot* current, Kinds::Simple colour, SolutionVisited& visited, int length);
  // Whether a chain step from the cell to the target is allowed.
  bool SolutionCanMoveBetween(Slot* current, Slot* target) const;
  // Gives every simple block a random colour, counting for no goal or score.
  void RecolourSimpleBlocks();
  // One slime grows onto a random simple neighbour of the slimes, each neighbour offered once.
  void SpreadSlime();
  // A chain is being drawn (the refill of a collected item waits for its release).
  static bool ChainBeingDrawn();
  // The held refill: runs once the chain is let go.
  Engine::Coroutine RefillAfterChain();
  // UpdateGrid for an event handler: a failure is reported under the handler's breadcrumb.
  void RefillReporting(const char* breadcrumb);

  std::vector<std::vector<std::shared_ptr<Slot>>> _slots;
  std::unordered_map<const Slot*, CellIndex> _slotIndexPairs;
  std::vector<std::pair<Engine::Ref<Slot>, CellIndex>> _slimeIndexPairs;
  int _width = 0;
  int _height = 0;
  bool _isSlimePopped = false;
  int _slimeCount = 0;
  int _solutionLoopLimiter = 0;
  int _solutionCheckLimiter = 0;
  int _solutionCheckLimiter2 = 0;
  std::vector<bool> _isLeftTurn;
  Engine::CoroutineHandle _heldRefill;
  // The board's listeners on the block, collectible, slot and tutorial events; each undoes itself.
  Engine::Subscription _popBegan, _popFinished, _replaceBlock, _collectiblePopped, _addObstacle, _setBlocksLayers;
  // The refill at the battle's start: its subscription is made in GridArenaBegin.cpp.
  Engine::Subscription _arenaBegin;
  void SubscribeArenaBegin();
};

// Centres the board vertically between two markers.
class GridScaler : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> _mainCam;
  Engine::Ref<Engine::Transform> _blocksParent, _grid, _gridBg;
  Engine::Ref<Engine::Transform> _maxYObject, _maxXObject, _minYObject;
  float _eps = 0, _posNum = 0, _scaleNum = 0;
  bool _useScale = false, _useX = false;

  // Puts the blocks' parent, the board and its background at the markers' mean height.
  void CenterGrid();
  // Does nothing.
  void FitGrid(const Engine::Vector3& topPos, const Engine::Vector3& leftPos) {
    (void)topPos;
    (void)leftPos;
  }
};

}  // namespace MF

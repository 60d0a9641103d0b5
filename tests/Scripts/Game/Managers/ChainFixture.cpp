/*
 * Drives the chain drawing from end to end for tests: it sets up a camera, the scene's controllers
 * and a board, then feeds touch events for board cells into the input system. The constructor
 * wires everything and runs one frame; Build must then place the blocks before Draw, or Press,
 * MoveTo and Release, can touch them. What the game answers is gathered as lines of text in the
 * shared events list, in the order the events were raised, and Build empties that list.
 */
#include "tests/Scripts/Game/Managers/ChainFixture.h"

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"

namespace MF::Test {

ChainFixture::ChainFixture() {
  auto* cam = Engine::GameObject::Create("Main Camera");
  // ScreenOf turns cells into screen points through this camera, so its position and size decide
  // where the touches land.
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 0, -10});
  camera = cam->AddComponent<Engine::Camera>();
  camera->orthographicSize = 10;

  auto* scene = Engine::GameObject::Create("References");
  references = scene->AddComponent<References>();
  drawer = Engine::GameObject::Create("DrawChain")->AddComponent<DrawChain>();
  drawer->_lineRenderer = drawer->gameObject()->AddComponent<Engine::LineRenderer>();
  player = Engine::GameObject::Create("PlayerController")->AddComponent<PlayerController>();
  tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialController>();
  // The references are filled in before the first frame, so the components can find each other
  // when they start.
  references->SetGrid(grid);
  references->SetDrawChain(drawer);
  references->SetPlayerController(player);
  references->SetTutorialController(tutorial);
  SetBands(5, 7, 9);

  auto cellOf = [this](Block* b) {
    const auto [c, r] = grid->GetSlotRowCol(b ? b->GetSlot() : nullptr);
    return "(" + std::to_string(c) + "," + std::to_string(r) + ")";
  };
  _popBegan = Block::PopBegan.Subscribe([this, cellOf](Block* sender, const Block::PoppedEventArgs& args) {
    std::string e = "PopBegan " + cellOf(sender);
    // A pop that leaves another block behind gets a suffix with the new kind and its sub-kind
    // number, in the form "PopBegan (c,r) -> kind/number". A kind without a name is written as
    // "?".
    if (args.Replace()) {
      const auto& p = args.ReplaceBlockParams();
      const char* kind = Factory::NameOf(p.BlockType);
      e += std::string(" -> ") + (kind ? kind : "?") + "/" + std::to_string(p.SubType._value);
    }
    events.push_back(e);
  });
  _chainChanged = DrawChain::ChainChanged.Subscribe([this](const Dictionary::BlockDict& set, int n) {
    events.push_back("ChainChanged " + std::to_string(set.Count()) + " " + std::to_string(n));
  });
  _drawCompleted = DrawChain::DrawCompleted.Subscribe([this](DrawChain*, const DrawChain::DrawCompleteAgrs& a) {
    events.push_back("DrawCompleted " + std::to_string(a.BlockDict.Count()) + " " + std::to_string(a.RealChainLength));
  });
  tw.Step();  // the first frame: every component has started
}

// Each call creates a new Configs object with a fresh set that holds only these two
// configurations, so nothing from an earlier call is carried over.
void ChainFixture::SetBands(int t1, int t2, int t3, bool levelTest) {
  auto critical = std::make_shared<Configuration::CriticalDamageConfiguration>();
  critical->CriticalDamageInfo.CriticalDamageTreshold1 = t1;
  critical->CriticalDamageInfo.CriticalDamageTreshold2 = t2;
  critical->CriticalDamageInfo.CriticalDamageTreshold3 = t3;
  auto features = std::make_shared<Configuration::FeatureConfiguration>();
  features->HexlingsLevelTest = levelTest;
  Configuration::ConfigurationSet set;
  set.CriticalDamage = critical;
  set.Feature = features;
  Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);
}

Grid& ChainFixture::Build(const std::vector<std::string>& rows, const std::vector<std::string>& obstacleRows) {
  BoardFixture::Build(rows, obstacleRows);
  const int blockLayer = Engine::LayerMask::NameToLayer("Block");
  for (const auto& column : grid->Slots())
    for (const auto& slot : column)
      if (Block* b = slot ? slot->Block() : nullptr) {
        // The layer and the collider of one unit let a touch find the block. Only blocks on the
        // board at this moment get them, not those that arrive later.
        b->gameObject()->layer = blockLayer;
        b->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = {1, 1};
      }
  // Drops whatever was recorded while the board was set up, so a test sees only the events of its
  // own moves.
  events.clear();
  return *grid;
}

Engine::Vector2 ChainFixture::ScreenOf(Cell cell) const {
  return Engine::Vector2(camera->WorldToScreenPoint(grid->GetSlotPosition(At(cell.first, cell.second))));
}

void ChainFixture::Press(Cell cell) {
  // The shared clock moves on by 0.02 with each touch event, so the times always rise. The step
  // afterwards lets the game handle this event before the next is queued.
  Engine::InputSystem::Current().QueuePointerDown(Engine::PointerDevice::Touchscreen, ScreenOf(cell), _time += 0.02);
  tw.Step();
}

void ChainFixture::MoveTo(Cell cell) {
  Engine::InputSystem::Current().QueuePointerMove(Engine::PointerDevice::Touchscreen, ScreenOf(cell), _time += 0.02);
  tw.Step();
}

void ChainFixture::Release(Cell cell) {
  Engine::InputSystem::Current().QueuePointerUp(Engine::PointerDevice::Touchscreen, ScreenOf(cell), _time += 0.02);
  tw.Step();
}

// A path of three cells is a press on the first, a move to each of the other two and a release on
// the last: four events and four frames. A single cell is pressed and released without a move, and
// an empty path does nothing.
void ChainFixture::Draw(const std::vector<Cell>& path) {
  if (path.empty()) return;
  Press(path.front());
  for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
  Release(path.back());
}

std::vector<ChainFixture::Cell> ChainFixture::ChainCells() const {
  std::vector<Cell> out;
  // Keeps the order of the chain, so the result can be compared with the path that was drawn.
  for (Block* b : drawer->Chain()) out.push_back(grid->GetSlotRowCol(b ? b->GetSlot() : nullptr));
  return out;
}

}  // namespace MF::Test

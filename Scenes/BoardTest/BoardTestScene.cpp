#include "Scenes/BoardTest/BoardTestScene.h"

#include <string_view>

#include "Scenes/Board/BoardTemplates.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Level/LevelFileParser.h"
#include "Scripts/Game/Misc/References.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace MF::Scenes {

namespace {

using Factory::BlockMakeType;

// Every kind a level file can place: the five colours; rockets both ways and two-way; a magnet;
// stones at their three stages, white rocks at both, a teddy bear, a slime and a brick; two
// collectibles; bubble, ice, grass, chain and a totem.
constexpr std::string_view kLevelText =
    "98\n0\n-\n1\n20\nboard test\nCollectables\n0\n0\n"
    "* * * * * * *\n* * * * * * *\n* * * * * * *\nX X * * * * *\n* * * * * * *\n* * * * * * *\n* * * * * * *\n"
    "-\n-\nW\n#\n"
    "b a c e d b a\n"
    "f g h ib - - -\n"
    "0 1 2 W0 W1 A S\n"
    "- - B - - - -\n"
    "L I G C TF03 - -\n"
    "- - - - - - -\n"
    "b a c e d b a\n"
    "E\n";

// The pieces only the test levels place, and the branch, set on cells the text left plain.
void AddTestLevelKinds(Factory::GridMakeParams& board) {
  auto piece = [&board](int column, int row, BlockMakeType kind, int sub) {
    board.At(column, row).BlockMakeParams = {kind, Factory::BlockMakeSubType(sub)};
  };
  piece(4, 5, BlockMakeType::MiniRocket, 1);
  piece(5, 5, BlockMakeType::Converter, 4);
  piece(6, 5, BlockMakeType::Canon, static_cast<int>(Kinds::Canon::Vertical));
  piece(3, 3, BlockMakeType::Canon, static_cast<int>(Kinds::Canon::Horizontal));
  auto branch = [&board](int column, int row, Kinds::BranchWalls walls) {
    Factory::SlotMakeParams& cell = board.At(column, row);
    cell.Type = Factory::SlotMakeType::HasItem;
    if (!cell.Obstacles) cell.Obstacles.emplace();
    cell.Obstacles->push_back(Kinds::Obstacle::Branch);
    cell.BranchType = walls;
  };
  branch(5, 2, {true, true, true, true});
  branch(6, 2, {true, false, true, false});
}

// Builds the board once the scene's registry and factory are awake, so that the pieces find the
// pictures the registry holds.
class BoardTestBoard : public Engine::Component {
 public:
  // The scene's registry, which is told about the board.
  Engine::Ref<References> _references;

  void Start() override {
    Level::ParsedLevel parsed = Level::LevelFileParser::Parse(kLevelText, 98, {});
    Factory::GridMakeParams board = parsed.Level->GridMakeParams;
    AddTestLevelKinds(board);
    Engine::GameObject* root = Engine::Object::Instantiate(Engine::Template::Get(kGridTemplateName));
    Grid* grid = root->GetComponent<Grid>();
    WireGrid(*grid);
    if (References* references = _references.get()) references->SetGrid(grid);
    grid->Initialize(board);
    // The camera looks at the board's middle cell.
    if (Engine::Camera* camera = Engine::Camera::main()) {
      const Engine::Vector3 middle = grid->GetSlotPosition(grid->GetSlot(3, 3));
      camera->transform()->SetPosition({middle.x, middle.y, -10});
    }
  }
};

}  // namespace

void BuildBoardTestScene() {
  RegisterBoardTemplates();
  auto* camera = Engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0, 0, -10});
  auto* view = camera->AddComponent<Engine::Camera>();
  // Seven cells at a pitch of 1.1 fill the width of an upright phone.
  view->orthographicSize = 7.2f;
  view->backgroundColor = {0.1f, 0.09f, 0.14f, 1};

  auto* references = Engine::GameObject::Create("References")->AddComponent<References>();
  WireBoardSprites(*references);
  auto* factory = Engine::GameObject::Create("BlockFactory")->AddComponent<Factory::BlockFactory>();
  factory->_blockParent = Engine::GameObject::Create("Blocks")->transform();
  WireBlockFactory(*factory);
  Engine::GameObject::Create("Board")->AddComponent<BoardTestBoard>()->_references = references;
}

}  // namespace MF::Scenes

/*
 * Checks the board's templates in two ways. One test fills a grid from a text drawing and looks at
 * the slots, obstacles, background tiles and overall integrity of the result. The other asks the
 * block factory for a wide range of type and subtype pairs and inspects each block it agrees to
 * make. Both register the templates before wiring a factory to them.
 */
#include <gtest/gtest.h>

#include "Scenes/Board/BoardTemplates.h"
#include "Scripts/Game/Factory/BlockFactory.h"
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Obstacle.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/General/ProjectLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Tilemap.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/Scripts/Game/Grid/BoardIntegrity.h"
#include "tests/Scripts/Game/Grid/BoardText.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

TEST(BoardTemplates, SevenBySevenBoardWithEveryObstacleKind) {
  TestWorld tw;
  Scenes::RegisterBoardTemplates();
  auto* factory = Engine::GameObject::Create("BlockFactory")->AddComponent<Factory::BlockFactory>();
  Scenes::WireBlockFactory(*factory);
  Engine::GameObject* root = Engine::Object::Instantiate(Engine::Template::Get(Scenes::kGridTemplateName));
  Grid* grid = root->GetComponent<Grid>();
  ASSERT_NE(grid, nullptr);
  Scenes::WireGrid(*grid);
  // Each inner string is one row of seven cells separated by spaces. The second list is another
  // drawing of the same seven by seven size, laid over the same cells.
  grid->Initialize(ParseBoard(
      {
          "* - - f - - *",
          "- L I G C TF07 -",
          "- 0 1 2 A B -",
          "- S W0 W1 ia h -",
          "- Y1111 Y0010 X3 g - -",
          "- a b c d e -",
          "* K1 V4 M2 K2 V5 *",
      },
      {". . . . . . .", ". . . . . . .", ". . . C . . .", ". . . . . . .", ". . . . . . .", ". . Y1000 . . . .",
       ". . . . . . ."}));
  tw.StepSeconds(0.5);
  int obstacles = 0;
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r) {
      // A slot object must exist for each of the 49 cells, hidden ones included; a block is
      // demanded just of the visible ones.
      Slot* s = grid->GetSlot(c, r);
      ASSERT_NE(s, nullptr);
      if (s->IsVisible()) {
        ASSERT_NE(s->Block(), nullptr) << c << "," << r;
        EXPECT_EQ(s->Block()->transform()->position(), s->Position());
      }
      obstacles += static_cast<int>(s->Obstacles().size());
    }
  EXPECT_EQ(obstacles, 9);
  // Of the 49 cells, the four corners marked * get no background tile, which leaves 45.
  EXPECT_EQ(grid->_tileMapBg->tileCount(), 45);
  const auto faults = CheckBoardIntegrity(*grid);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(BoardTemplates, EveryAcceptedPairHasATemplate) {
  TestWorld tw;
  ProjectLayers::Apply();
  Scenes::RegisterBoardTemplates();
  auto* factory = Engine::GameObject::Create("BlockFactory")->AddComponent<Factory::BlockFactory>();
  Scenes::WireBlockFactory(*factory);
  // Tries 14 kinds with 9 subtypes each, 126 pairs in all, without a list of the valid ones: the
  // factory itself decides by throwing.
  for (int kind = 1; kind <= 14; ++kind)
    for (int sub = 0; sub <= 8; ++sub) {
      const Factory::BlockMakeParams p{static_cast<Factory::BlockMakeType>(kind), Factory::BlockMakeSubType(sub)};
      Block* b = nullptr;
      // A std::logic_error, or a type derived from it, counts as a refusal. Another exception
      // leaves the test body and fails it.
      try {
        b = factory->MakeBlock(p);
      } catch (const std::logic_error&) {
        continue;  // a refused pair
      }
      if (p.BlockType == Factory::BlockMakeType::Empty) continue;
      ASSERT_NE(b, nullptr) << p.ToString();
      EXPECT_TRUE(b->CompareTag("Block"));
      // The pointer picks blocks on this layer only.
      EXPECT_EQ(b->gameObject()->layer, Engine::LayerMask::NameToLayer("Block")) << p.ToString();
      if (auto* magnet = dynamic_cast<Magnet*>(b)) {
        EXPECT_TRUE(magnet->_boltTemplate) << "a magnet draws its bolts";
      }
      // A skeleton child finds its shipped file.
      if (Engine::Transform* spine = b->transform()->Find("Spine")) {
        // Blocks without a child named Spine skip this part; where the child exists, it must carry
        // a skeleton.
        auto* skeleton = spine->gameObject()->GetComponent<Engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr) << p.ToString();
        // No frame is stepped in this test, so the skeleton is initialized by hand before its
        // validity is read.
        skeleton->Initialize(false);
        EXPECT_TRUE(skeleton->IsValid()) << p.ToString();
      }
    }
}

}  // namespace
}  // namespace MF::Test

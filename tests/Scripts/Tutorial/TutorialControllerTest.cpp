#include <gtest/gtest.h>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/physics/LayerMask.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace {

using MF::TutorialController;
using MF::Test::ChainFixture;

TEST(TutorialController, TutorialLevelsOfBothScripts) {
  for (int level = 0; level <= 25; ++level) {
    const bool normal = level < 6 || level == 10;
    const bool test = level == 1 || level == 2 || level == 3 || level == 4 || level == 5 || level == 6 || level == 8 ||
                      level == 14 || level == 20;
    EXPECT_EQ(TutorialController::IsTutorialLevel(level, false), normal) << level;
    EXPECT_EQ(TutorialController::IsTutorialLevel(level, true), test) << level;
  }
}

TEST(TutorialController, AChainOfTheNeededLengthPutsTheLiftedBlocksBack) {
  ChainFixture f;
  auto* save = f.save;
  save->GameData().LevelID = 1;
  f.Build({"b b b b"});
  f.tutorial->_isTutorialActive = true;
  f.tutorial->_neededBlockPopCount = 3;
  f.player->SetTargetLayer("TutorialBlock");
  for (int c = 0; c < 4; ++c) f.BlockAt<MF::Block>(c, 0)->ChangeLayer("TutorialBlock", "Top");
  auto onBoard = [&f](int c) {
    return f.BlockAt<MF::Block>(c, 0)->gameObject()->layer == Engine::LayerMask::NameToLayer("Block");
  };

  // Two lifted blocks are not enough.
  f.Draw({{0, 0}, {1, 0}});
  EXPECT_FALSE(onBoard(2));
  EXPECT_FALSE(onBoard(3));
  // Three pop; the board answers the tutorial by putting every block back on its layer.
  f.Draw({{1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(f.events.back(), "DrawCompleted 3 3");
  EXPECT_TRUE(onBoard(0));

  // Past level 5 the normal script's chains no longer end a step.
  save->GameData().LevelID = 10;
  f.BlockAt<MF::Block>(0, 0)->ChangeLayer("TutorialBlock", "Top");
  f.tutorial->DrawCompleted(3);
  EXPECT_FALSE(onBoard(0));
  // A disabled tutorial no longer hears the chain.
  save->GameData().LevelID = 1;
  f.tutorial->SetEnabled(false);
  MF::Dictionary::BlockDict pops;
  MF::Dictionary::NeighbourPopDict hits;
  MF::DrawChain::DrawCompleted.Invoke(f.drawer, MF::DrawChain::DrawCompleteAgrs(pops, hits, 3, false));
  EXPECT_FALSE(onBoard(0));
}

}  // namespace

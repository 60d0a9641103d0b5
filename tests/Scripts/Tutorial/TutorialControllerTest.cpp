#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace {

using MF::TutorialController;
using MF::Test::ChainFixture;

// The two scripts overlap without one containing the other: levels 0 and 10 belong only to the
// normal one, and 6, 8, 14 and 20 only to the test one. The loop runs past 20 to show that nothing
// follows.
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
  // The tutorial's state is set by hand instead of through CheckLevel, so the test depends on the
  // needed length of 3 and not on a level's script.
  f.tutorial->_isTutorialActive = true;
  f.tutorial->_neededBlockPopCount = 3;
  f.player->SetTargetLayer("TutorialBlock");
  for (int c = 0; c < 4; ++c) f.BlockAt<MF::Block>(c, 0)->ChangeLayer("TutorialBlock", "Top");
  // The block is looked up afresh on each call, because a chain changes which block stands in a
  // cell.
  auto onBoard = [&f](int c) {
    return f.BlockAt<MF::Block>(c, 0)->gameObject()->layer == Engine::LayerMask::NameToLayer("Block");
  };

  // Two lifted blocks are not enough.
  f.Draw({{0, 0}, {1, 0}});
  // The blocks at 2 and 3 were not part of the short chain, so they show whether the board was put
  // back.
  EXPECT_FALSE(onBoard(2));
  EXPECT_FALSE(onBoard(3));
  // Three pop; the board answers the tutorial by putting every block back on its layer.
  f.Draw({{1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(f.events.back(), "DrawCompleted 3 3");
  EXPECT_TRUE(onBoard(0));

  // Past level 5 the normal script's chains no longer end a step.
  save->GameData().LevelID = 10;
  // The accepted chain put this block down, so it is lifted again to make a second release
  // visible.
  f.BlockAt<MF::Block>(0, 0)->ChangeLayer("TutorialBlock", "Top");
  f.tutorial->DrawCompleted(3);
  EXPECT_FALSE(onBoard(0));
  // A disabled tutorial no longer hears the chain.
  save->GameData().LevelID = 1;
  f.tutorial->SetEnabled(false);
  MF::Dictionary::BlockDict pops;
  MF::Dictionary::NeighbourPopDict hits;
  // On level 1 a chain of 3 would release the block, as it did above, so the disabled state alone
  // keeps it lifted.
  MF::DrawChain::DrawCompleted.Invoke(f.drawer, MF::DrawChain::DrawCompleteAgrs(pops, hits, 3, false));
  EXPECT_FALSE(onBoard(0));
}

// Level 5's one chain step lifts (1,3) (2,3) (3,3); the rest of the board is of other colours.
const std::vector<std::string> kLevelFiveBoard = {
    "a c d a c d a", "c d a c d a c", "a c d a c d a", "d b b b d a c",
    "a c d a c d a", "c d a c d a c", "a c d a c d a",
};

// A block counts as lifted by its layer alone. Cells are given as column and row, and row 0 is the
// last string of a board, so (0,4) lies in the third of seven strings.
bool Lifted(ChainFixture& f, int c, int r) {
  return f.BlockAt<MF::Block>(c, r)->gameObject()->layer == Engine::LayerMask::NameToLayer("TutorialBlock");
}

// Raises the event directly, so a test can end the level at a chosen moment without playing it
// out.
void WinLevel() { MF::GameManager::LevelEnded.Invoke(nullptr, MF::GameManager::GameManagerEventArgs(true, false)); }

TEST(TutorialController, LevelFiveIsMarkedCompleteWhenWonOnItsFirstMove) {
  ChainFixture f;
  f.save->GameData().LevelID = 5;
  f.Build(kLevelFiveBoard);
  f.tutorial->CheckLevel();
  ASSERT_TRUE(f.tutorial->IsTutorialActive());
  EXPECT_EQ(f.tutorial->Step(), 1);
  EXPECT_EQ(f.player->TargetLayer(), "TutorialBlock");
  EXPECT_TRUE(Lifted(f, 1, 3) && Lifted(f, 2, 3) && Lifted(f, 3, 3));
  EXPECT_FALSE(Lifted(f, 4, 3));
  // The flag is still false while the step runs, so the true at the end comes from the chain and
  // the win.
  EXPECT_FALSE(f.save->TutorialData().IsTutorialCompleted);

  // The level ends with the first chain: there is no next puzzle turn to reach step 2.
  f.Draw({{1, 3}, {2, 3}, {3, 3}});
  WinLevel();
  EXPECT_TRUE(f.save->TutorialData().IsTutorialCompleted);
}

// An accepted chain clears the path at once but does not advance the step. Match3Started then
// moves it from 1 to 2, where level 5 has nothing left to show: the tutorial ends, the player may
// draw on the normal layer again, and completion is saved.
TEST(TutorialController, TheNextPuzzleTurnFinishesLevelFive) {
  ChainFixture f;
  f.save->GameData().LevelID = 5;
  f.Build(kLevelFiveBoard);
  f.tutorial->CheckLevel();
  f.Draw({{1, 3}, {2, 3}, {3, 3}});
  EXPECT_TRUE(f.tutorial->ChainPath().empty()) << "the chain was accepted";
  EXPECT_EQ(f.tutorial->Step(), 1) << "the next step waits for the next puzzle turn";
  MF::GameManager::Match3Started.Invoke();
  EXPECT_EQ(f.tutorial->Step(), 2);
  EXPECT_FALSE(f.tutorial->IsTutorialActive());
  EXPECT_EQ(f.player->TargetLayer(), "Block");
  EXPECT_TRUE(f.save->TutorialData().IsTutorialCompleted);
}

TEST(TutorialController, LevelFiveShowsTheRocketsItSpeaksOfWithoutLettingThemBeDrawn) {
  ChainFixture f;
  f.save->GameData().LevelID = 5;
  // The shipped level's two rockets side by side at (4,5) and (5,5).
  std::vector<std::string> board = kLevelFiveBoard;
  board[1] = "c d a c f g c";
  f.Build(board);
  f.tutorial->CheckLevel();
  auto* rocket = f.BlockAt<MF::Block>(4, 5);
  ASSERT_TRUE(rocket->Sprite);
  EXPECT_EQ(rocket->Sprite->sortingLayerName, "Top") << "above the dim";
  EXPECT_FALSE(Lifted(f, 4, 5)) << "not on the layer the tutorial's input picks";
  EXPECT_FALSE(Lifted(f, 5, 5));
  EXPECT_EQ(f.BlockAt<MF::Block>(0, 5)->Sprite->sortingLayerName, "Default") << "plain blocks stay dimmed";
  // The chain puts every block back under the dim's layer.
  f.Draw({{1, 3}, {2, 3}, {3, 3}});
  EXPECT_EQ(rocket->Sprite->sortingLayerName, "Default");
}

// When the scripted cells do not form a chain, the tutorial must give up at once; otherwise the
// player would be limited to blocks that cannot be drawn. Giving up still marks completion on
// level 5, but not on level 1.
TEST(TutorialController, AChainStepWithoutADrawableChainEndsQuietly) {
  struct Case {
    int level;
    std::vector<std::string> board;
    bool completed;
  };
  // Level 5's cells in three colours; level 1's (2,3) (3,3) (4,2) with a gap in (4,2).
  const std::vector<Case> cases = {
      {5,
       {"a c d a c d a", "c d a c d a c", "a a a c d c d", "d b a b d a c", "a c d a c d a", "c d a c d a c",
        "a c d a c d a"},
       true},
      {1,
       {"a c d a c d a", "c d a c d a c", "a a a c d c d", "d c b b d a c", "a c d a a d a", "c d a c d a c",
        "a c d a c d a"},
       false},
  };
  for (const Case& c : cases) {
    ChainFixture f;
    f.save->GameData().LevelID = c.level;
    // Both boards have three a blocks at the left of their third string, which is row 4. That is
    // the unscripted chain drawn at the end.
    f.Build(c.board);
    f.tutorial->CheckLevel();
    EXPECT_FALSE(f.tutorial->IsTutorialActive()) << c.level;
    EXPECT_EQ(f.player->TargetLayer(), "Block") << c.level;
    EXPECT_TRUE(f.tutorial->ChainPath().empty()) << c.level;
    EXPECT_EQ(f.save->TutorialData().IsTutorialCompleted, c.completed) << c.level;
    // The level plays on: any chain of three is taken.
    f.Draw({{0, 4}, {1, 4}, {2, 4}});
    EXPECT_EQ(f.events.back(), "DrawCompleted 3 3") << c.level;
  }
}

TEST(TutorialController, ABoostEndsTheTutorialAndADisabledOneNoLongerListens) {
  ChainFixture f;
  f.save->GameData().LevelID = 5;
  f.Build(kLevelFiveBoard);
  f.tutorial->CheckLevel();
  ASSERT_TRUE(f.tutorial->IsTutorialActive());
  MF::Dictionary::BlockDict blocks;
  MF::Dictionary::NeighbourPopDict hits;
  // The same event with empty block lists is fired twice, so the different outcomes come only from
  // whether the tutorial is enabled.
  auto fireBoost = [&] {
    MF::Boost::BoostUsed.Invoke(nullptr, MF::Boost::BoostUsedArgs(blocks, hits, 0, MF::Boost::BoostType::Bullet));
  };
  fireBoost();
  EXPECT_FALSE(f.tutorial->IsTutorialActive());
  EXPECT_EQ(f.player->TargetLayer(), "Block");

  // CheckLevel starts the same level's tutorial again, which gives the second boost something it
  // could end.
  f.tutorial->CheckLevel();
  f.tutorial->SetEnabled(false);
  fireBoost();
  EXPECT_TRUE(f.tutorial->IsTutorialActive());
  EXPECT_EQ(f.player->TargetLayer(), "TutorialBlock");
}

Engine::Text* PanelText(const char* name) {
  return Engine::GameObject::CreateWith<Engine::RectTransform>(name)->AddComponent<Engine::Text>();
}

// What counts as new is the difference between the save's seen flags and the copy the tutorial
// took when it was enabled. The flags therefore have to be set after that and before CheckNewItem.
TEST(TutorialController, ANewItemPanelShowsOncePerKindAndBlocksDrawingUntilClosed) {
  ChainFixture f;
  f.save->GameData().LevelID = 12;
  f.Build({"b b b b"});
  MF::TutorialController& tutorial = *f.tutorial;
  tutorial._newItemObject = Engine::GameObject::CreateWith<Engine::RectTransform>("NewItemPanel");
  // The panel starts hidden, so finding it active later shows that CheckNewItem opened it.
  tutorial._newItemObject->SetActive(false);
  tutorial._newItemName = PanelText("Name");
  tutorial._newItemTitle = PanelText("Title");

  // The level loader marks a stone and a bubble as seen; both share the one panel, the bubble last.
  f.save->StatsData().SetBlockSeen(static_cast<int>(MF::Factory::BlockMakeType::Stone));
  f.save->StatsData().SetObstacleSeen(static_cast<int>(MF::Kinds::Obstacle::Bubble));
  tutorial.CheckNewItem();
  ASSERT_TRUE(tutorial._newItemObject->activeSelf());
  EXPECT_EQ(tutorial._newItemName->text, "Bubble");
  EXPECT_EQ(tutorial._newItemTitle->text, "NEW FEATURE");

  f.Draw({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(
      std::count_if(f.events.begin(), f.events.end(), [](const std::string& e) { return e.rfind("PopBegan", 0) == 0; }),
      0)
      << "nothing can be drawn while the panel shows";
  tutorial.NewItemCloseButtonClicked();
  EXPECT_FALSE(tutorial._newItemObject->activeSelf());
  // The chain refused a moment ago is accepted now, so the open panel was the only thing in its
  // way.
  f.Draw({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(f.events.back(), "DrawCompleted 3 3");

  // The next level's tutorial copies the flags as saved: the same kinds are no longer new.
  tutorial.SetEnabled(false);
  // Enabling takes a new copy of the flags, which now includes the stone and the bubble.
  tutorial.SetEnabled(true);
  tutorial.CheckNewItem();
  EXPECT_FALSE(tutorial._newItemObject->activeSelf());
}

// The test-mode script: a message first, closed with the close button, then the chain; level 8
// finishes the level tutorials, also when the chain wins the level at once.
TEST(TutorialController, TheTestScriptOfLevelEightEndsTheLevelTutorials) {
  // The run is played twice up to the chain and then ends by a win or by the next puzzle turn,
  // since either event may be the one that follows.
  for (bool wonByTheChain : {false, true}) {
    ChainFixture f;
    f.SetBands(5, 7, 9, true);
    f.save->GameData().LevelID = 8;
    // The second string is row 5, and its three b blocks in columns 2 to 4 are the chain that step
    // 2 asks for.
    f.Build({"a c d a c d a", "c d b b b a c", "a c d a c d a", "d a c d a c d", "a c d a c d a", "c d a c d a c",
             "a c d a c d a"});
    f.tutorial->CheckLevel();
    EXPECT_EQ(f.tutorial->Step(), 1);
    EXPECT_TRUE(f.tutorial->ChainPath().empty()) << "a message step";
    // A message step has no path to draw, yet it already moves the player off the normal layer.
    EXPECT_EQ(f.player->TargetLayer(), "TutorialBlock");
    f.tutorial->CloseButtonClicked();
    EXPECT_EQ(f.tutorial->Step(), 2);
    EXPECT_EQ(f.tutorial->ChainPath(), (std::vector<MF::TutorialController::Cell>{{2, 5}, {3, 5}, {4, 5}}));
    f.Draw({{2, 5}, {3, 5}, {4, 5}});
    EXPECT_EQ(f.events.back(), "DrawCompleted 3 3");
    if (wonByTheChain) WinLevel();
    else MF::GameManager::Match3Started.Invoke();
    EXPECT_TRUE(f.save->TutorialData().IsTutorialCompleted) << wonByTheChain;
    // Only the next puzzle turn gives the player the normal layer back. A win marks completion and
    // leaves the layer as it was.
    EXPECT_EQ(f.player->TargetLayer(), wonByTheChain ? "TutorialBlock" : "Block");
  }
}

// The analytics and design events of the level tutorial's steps, in the order sent.
std::vector<std::string> TutorialReports(const MF::Test::LevelFlowFixture& f) {
  std::vector<std::string> out;
  for (const auto& text : f.fakes.history->Texts())
    if (text.find("\"tutorial") != std::string::npos || text.find("\"Tutorial") != std::string::npos)
      out.push_back(text);
  return out;
}

// What steps 1 to last of a level report: the event with the level and step, then the design event.
std::vector<std::string> StepReports(const std::string& event, const std::string& design, int level, int last) {
  std::vector<std::string> out;
  for (int step = 1; step <= last; ++step) {
    out.push_back(Engine::Format("LogEvent \"{0}\" level=\"{1}\" step=\"{2}\"", event, level, step));
    out.push_back(Engine::Format("NewDesignEvent \"{0}:Level_{1}:Step_{2}\"", design, level, step));
  }
  return out;
}

// On levels 2 to 4 the second step follows the special piece the first chain leaves at its head,
// so the first chain drawn from its far end sends the script down the other column's branch.
// Every step the script reaches reports itself, the quiet end after step 2 included.
TEST(TutorialController, AFirstChainDrawnBackwardsLeadsStepTwoToTheOtherColumnAndEveryStepIsReported) {
  using Cell = TutorialController::Cell;
  struct Case {
    int level;
    std::vector<Cell> secondChain;
  };
  const Case cases[] = {
      {2, {{2, 5}, {1, 4}, {1, 3}}},
      {3, {{2, 1}, {1, 2}, {1, 3}}},
      {4, {{0, 4}, {1, 3}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    MF::Test::LevelFlowFixture f;
    f.save->GameData().LevelID = c.level;
    f.StartLevel(c.level);
    ASSERT_TRUE(f.tutorial->IsTutorialActive());
    ASSERT_EQ(f.tutorial->Step(), 1);
    std::vector<Cell> backwards = f.tutorial->ChainPath();
    std::reverse(backwards.begin(), backwards.end());
    f.tw.StepSeconds(1);  // the starting drops land
    f.Draw(backwards);
    f.PlayMove();
    ASSERT_TRUE(f.tw.RunUntil([&] { return f.tutorial->Step() == 2; }));
    EXPECT_EQ(f.tutorial->ChainPath(), c.secondChain);
    f.Draw(c.secondChain);
    f.PlayMove();
    ASSERT_TRUE(f.tw.RunUntil([&] { return f.tutorial->Step() == 3; }));
    EXPECT_FALSE(f.tutorial->IsTutorialActive());
    EXPECT_EQ(TutorialReports(f), StepReports("tutorial", "Tutorial", c.level, 3));
  }
}

TEST(TutorialController, TheTestScriptReportsItsStepsUnderItsOwnNames) {
  MF::Test::LevelFlowFixture f;
  MF::Configs::FeatureConfiguration()->HexlingsLevelTest = true;
  f.StartLevel(1);
  ASSERT_EQ(f.tutorial->Step(), 1);
  f.tutorial->CloseButtonClicked();  // the opening message closed: the first chain step
  EXPECT_EQ(f.tutorial->Step(), 2);
  EXPECT_EQ(TutorialReports(f), StepReports("tutorial_hexlings", "TutorialHexlings", 1, 2));
}

}  // namespace

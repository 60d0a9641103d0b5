/*
 * Checks the HUD against a running level: its labels, goal icons, score bar and stars, board
 * background and goal intro, the advance to the next level, and the rule that one HUD exists at a
 * time. A test makes a HUD, changes the level or the save data, then calls the HUD directly or
 * lets an event reach it, such as a score increase or the end of a level. What moves over time,
 * such as the bar, the intro and the animators, is checked only after stepping the world. Tests of
 * goal icons or the bar call InitializeHud first, while the others need no more than the HUD's
 * first frame.
 */
#include "Scripts/Game/UI/HudManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "tests/Scripts/Game/UI/HudFixture.h"

namespace MF::Test {

namespace {

using Localization::LocalizationManager;

// GoogleTest builds a new object for each test, so the world, save game and level start fresh
// every time; the HUD is left to the test, which may want to add goals before it.
class HudManagerTest : public HudFixture, public ::testing::Test {};

TEST_F(HudManagerTest, MovesLabelShowsTheCountLargeAboveTheWordAndWarnsAtExactlyFive) {
  MakeHud();
  const std::string word = LocalizationManager::GetLocalizedText("moves", LocalizationManager::TextType::NORMAL);
  // With an empty word the label check below would pass without any word being shown.
  ASSERT_FALSE(word.empty());
  struct Case {
    int moves;
    bool endOfLevel;
    bool warns;
  };
  // Six and four moves stay quiet, so the warning is tied to the exact value and not to "five or
  // fewer". The last case repeats five to show that the warning can play again. The one-second
  // step between cases outlasts the half-second "Enter", which would otherwise still be seen by
  // the next case.
  for (const Case c : {Case{6, false, false}, Case{5, false, true}, Case{4, false, false}, Case{5, true, false},
                       Case{5, false, true}}) {
    SCOPED_TRACE(std::to_string(c.moves) + (c.endOfLevel ? " during the bonus" : ""));
    level->RemainingMoves = c.moves;
    hud->SetRemainingMoves(c.endOfLevel);
    EXPECT_EQ(hud->_remainingMovesText->text, "<size=80>" + std::to_string(c.moves) + "</size>\n" + word);
    EXPECT_EQ(hud->_last5MovesAnim->IsInState("Enter"), c.warns);
    tw.StepSeconds(1);  // the warning has gone back to rest
  }
}

TEST_F(HudManagerTest, InitializeShowsMovesGoalsBalancesBackgroundAndAnEmptyBar) {
  AddGoal(10, 4);
  AddGoal(2);
  save->PlayerData().MapNumber = 2;
  MakeHud();
  // A leftover fill, so that the 0 expected below must come from InitializeHud.
  hud->_scoreBarFill->fillAmount = 0.7f;
  hud->InitializeHud();

  EXPECT_TRUE(hud->IsInitialized());
  EXPECT_EQ(hud->_bulletText->text, save->PlayerData().Bullets.ToString());
  EXPECT_EQ(hud->_antidoteText->text, save->PlayerData().Antidotes.ToString());
  EXPECT_EQ(hud->_gridBg->sprite, backgrounds[2]);
  EXPECT_EQ(hud->_scoreBarFill->fillAmount, 0);
  // Entry i belongs to goal i; the icons stand in the scene in reverse goal order.
  ASSERT_EQ(hud->Goals().size(), 3u);
  // The labels show what is left, not the count: 3 - 0 = 3, 10 - 4 = 6 and 2 - 0 = 2.
  const std::vector<std::string> counts = {"3", "6", "2"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GoalIcon(i)._text->text, counts[static_cast<size_t>(i)]);
    EXPECT_EQ(GoalIcon(i)._icon->sprite, level->Goals[static_cast<size_t>(i)]->Sprite);
    EXPECT_FALSE(GoalIcon(i)._checkmark->activeSelf());
  }
  auto children = hud->_goalParent->children();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children.front()->gameObject(), GoalIcon(2).gameObject());

  // The balances follow their change events.
  save->PlayerData().ChangeAntidotes(7);
  // No HUD call and no frame lies between the change and this check, so the label must be updated
  // within the event itself.
  EXPECT_EQ(hud->_antidoteText->text, save->PlayerData().Antidotes.ToString());
}

TEST_F(HudManagerTest, AMetGoalShowsItsCheckMarkAndPlaysItsParticlesOnce) {
  MakeHud();
  hud->UpdateSingleGoal(0);  // before the set-up: nothing to refresh
  hud->InitializeHud();
  Goal& icon = GoalIcon(0);
  level->Goals[0]->Progress = 1;
  hud->UpdateSingleGoal(0);
  EXPECT_EQ(icon._text->text, "2");
  EXPECT_FALSE(icon.IsCompleteAnimPlayed());

  level->Goals[0]->Progress = 4;  // past the count: still met
  // SetGoals(false) refreshes the existing icons in place, which is why `icon`, taken before it,
  // still shows the result.
  hud->SetGoals(false);
  EXPECT_TRUE(icon._checkmark->activeSelf());
  EXPECT_FALSE(icon._text->gameObject()->activeSelf());
  EXPECT_TRUE(icon._completeAnim->isPlaying());
  // Stopped by hand, so that isPlaying tells whether one of the two refreshes below starts the
  // burst again.
  icon._completeAnim->Stop();
  hud->SetGoals(false);
  hud->UpdateSingleGoal(0);
  EXPECT_FALSE(icon._completeAnim->isPlaying()) << "the burst plays the first time only";
  hud->UpdateSingleGoal(7);  // an index with no icon changes nothing
}

TEST_F(HudManagerTest, AnEndGameIconShowsOnlyItsCheckMark) {
  MakeHud();
  auto* go = Engine::Object::Instantiate(hud->_goalTemplate);
  Goal* icon = go->GetComponent<Goal>();
  // The count of 3 would normally be shown as text; the EndGame place hides it and shows the check
  // mark whatever the count.
  icon->Initialize(level->Goals[0]->Sprite, 3, Goal::GoalPlace::EndGame);
  EXPECT_TRUE(icon->_checkmark->activeSelf());
  EXPECT_FALSE(icon->_text->gameObject()->activeSelf());
  EXPECT_EQ(icon->_icon->sprite, level->Goals[0]->Sprite);
}

TEST_F(HudManagerTest, TheBarClimbsToTheScoreAndRevealsEachStarAsItPassesWithItsSound) {
  MakeHud();
  hud->InitializeHud();
  // The star count jumps to 3 at once, before any frame runs, while the stars on the bar wait for
  // the fill to reach them.
  level->IncreaseScore(100);
  EXPECT_EQ(level->StarCount, 3);
  EXPECT_EQ(Key("Star_Count"), "3");
  // Stops at the frame in which the first star shows, the only moment to see that the second is
  // still hidden.
  ASSERT_TRUE(tw.RunUntil([&] { return Star(0); }, 120));
  EXPECT_FALSE(Star(1));
  EXPECT_GE(hud->_scoreBarFill->fillAmount, 0.33f);
  tw.StepSeconds(1);
  EXPECT_TRUE(Star(1) && Star(2));
  EXPECT_EQ(Played(), (std::vector<std::string>{"OneStar", "TwoStar", "ThreeStar"}));
  EXPECT_FLOAT_EQ(hud->_scoreBarFill->fillAmount, 1);
}

TEST_F(HudManagerTest, AnUpdateBeyondEveryMarkRevealsTheStarsFromTheThirdDownOnePerUpdate) {
  MakeHud();
  hud->InitializeHud();
  hud->_scoreBarFill->fillAmount = 0.96f;  // the bar stands past every mark, no star shown yet
  level->IncreaseScore(100);
  // One step is one update and reveals one star. Since the highest passed mark wins, the order is
  // 3, 2, 1, the reverse of a normal climb, where the low marks are passed first.
  tw.Step();
  EXPECT_TRUE(Star(2));
  EXPECT_FALSE(Star(1));
  EXPECT_FALSE(Star(0));
  tw.Step();
  EXPECT_TRUE(Star(1));
  EXPECT_FALSE(Star(0));
  tw.Step();
  EXPECT_TRUE(Star(0));
  EXPECT_EQ(Played(), (std::vector<std::string>{"ThreeStar", "TwoStar", "OneStar"}));
}

TEST_F(HudManagerTest, StarCountFollowsTheRatioBandsAndALowRatioGivesNone) {
  MakeHud();
  hud->InitializeHud();
  struct Case {
    int score;
    int stars;
  };
  // Below a third the count stays as it was (0 here); above the maximum the bar is simply full.
  for (const Case c : {Case{32, 0}, Case{33, 1}, Case{72, 1}, Case{73, 2}, Case{94, 2}, Case{95, 3}, Case{130, 3}}) {
    // The score is set directly and then raised by 0, so the stars are worked out for exactly this
    // score: 72 of 100 still gives one star, 73 gives two. The order of the cases matters: 32
    // expects 0 only because it comes first, and after a higher case it would keep that case's
    // stars.
    level->Score = c.score;
    level->IncreaseScore(0);
    EXPECT_EQ(level->StarCount, c.stars) << c.score;
  }
  // Time for the bar to reach the last score. The fill keeps the plain ratio, 130 / 100 = 1.3, and
  // is not cut to 1.
  tw.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(hud->_scoreBarFill->fillAmount, 1.3f);

  // No known maximum: no ratio, no stars.
  level->Score = 50;
  // The cases above left three stars, and without a ratio the count would not be brought down
  // again.
  level->StarCount = 0;
  level->MaxScore = 0;
  level->IncreaseScore(10);
  EXPECT_EQ(level->StarCount, 0);
}

TEST_F(HudManagerTest, AWinAdvancesTheLevelAndItsBackupButNotPastTheLastOrAboveTheHighestReached) {
  MakeHud();
  struct Case {
    const char* name;
    int level, current;
    bool won;
    int levelAfter, currentAfter, backupLevel, backupCurrent;
  };
  // LevelID is the level played and CurrentLevelID the highest reached. Winning level 3 with 10
  // reached gives 4 and 10, while winning 15 at 15 moves both to 16. On level 60, the last,
  // neither moves.
  for (const Case c :
       {Case{"first play", 15, 15, true, 16, 16, 16, 16}, Case{"replayed older level", 3, 10, true, 4, 10, 4, 10},
        Case{"last level", 60, 60, true, 60, 60, -1, -1}, Case{"lost", 8, 8, false, 8, 8, -1, -1}}) {
    SCOPED_TRACE(c.name);
    save->GameData().LevelID = c.level;
    save->GameData().CurrentLevelID = c.current;
    // A -1 still there after the event shows that the backup was not written, as expected for the
    // last level and for a loss.
    save->LevelIdData().LevelID = save->LevelIdData().CurrentLevelID = -1;
    // The event alone drives this: the HUD is listening by the end of its first frame, without
    // InitializeHud.
    GameManager::LevelEnded.Invoke(nullptr, GameManager::GameManagerEventArgs(c.won, !c.won));
    EXPECT_EQ(save->GameData().LevelID, c.levelAfter);
    EXPECT_EQ(save->GameData().CurrentLevelID, c.currentAfter);
    EXPECT_EQ(save->LevelIdData().LevelID, c.backupLevel);
    EXPECT_EQ(save->LevelIdData().CurrentLevelID, c.backupCurrent);
    // The keys are written after a loss too: the lost case expects 8, where the case before it
    // left 60.
    EXPECT_EQ(Key("Game_Level"), std::to_string(c.levelAfter));
    EXPECT_EQ(Key("Current_Level"), std::to_string(c.currentAfter));
  }
  EXPECT_EQ(save->PlayerData().MapNumber, 0) << "level 8 is on the first page";
  save->GameData().LevelID = 15;
  GameManager::LevelEnded.Invoke(nullptr, GameManager::GameManagerEventArgs(true, false));
  EXPECT_EQ(save->PlayerData().MapNumber, 1) << "the advance to 16 turns the page";
}

TEST_F(HudManagerTest, MapPagesIncludeBothEndsAndAnOpenLastPage) {
  MakeHud();
  auto maps = std::make_shared<Configuration::MapConfiguration>();
  maps->Maps = {{"a", "", 1, 1, 10}, {"b", "", 2, 11, 20}, {"c", "", 3, 21, -1}};
  // Three known pages replace the shipped ones. Both bounds belong to a page, so 10 is on page 0
  // and 11 on page 1, and an end of -1 leaves the last page open, so 500 is on page 2.
  hud->_mapConf = maps;
  struct Case {
    int level, page;
  };
  // Level 0 must stay last: it expects the 2 that level 500 left behind.
  for (const Case c : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{21, 2}, Case{500, 2}, Case{0, 2}}) {
    save->GameData().LevelID = c.level;
    hud->CheckMapNumber();
    EXPECT_EQ(save->PlayerData().MapNumber, c.page) << c.level << " (level 0 is on no page: unchanged)";
  }
}

TEST_F(HudManagerTest, ABadMapPageShowsTheFirstBackgroundAndIsReported) {
  MakeHud();
  save->GameData().LevelID = 7;
  for (int page : {6, -1}) {
    save->PlayerData().MapNumber = page;
    // Cleared so that the first background must have been set by this very call, not by the page
    // before.
    hud->_gridBg->sprite = nullptr;
    hud->SetGridBg();
    EXPECT_EQ(hud->_gridBg->sprite, backgrounds[0]);
  }
  const auto& crumbs = reports.fakes.crashReports->Breadcrumbs();
  ASSERT_GE(crumbs.size(), 2u);
  // The last two breadcrumbs belong to the second page tried, -1; the length is the number of
  // sprites in the registry.
  EXPECT_EQ(crumbs[crumbs.size() - 2], "MapNumber: -1\nLevel: 7\nLength: 6\n");
  EXPECT_EQ(crumbs.back(), "");
  ASSERT_EQ(reports.fakes.crashReports->Reports().size(), 2u);
  EXPECT_EQ(reports.fakes.crashReports->Reports()[0].message, "Grid bg could not be initialized");

  // With no background at all, the image keeps what it shows.
  registry->SetGridBgSprites({});
  hud->_gridBg->sprite = backgrounds[3];
  hud->SetGridBg();
  EXPECT_EQ(hud->_gridBg->sprite, backgrounds[3]);
}

TEST_F(HudManagerTest, TheGoalIntroSlidesInWaitsSlidesOutThenLetsTheBossWarningPlay) {
  AddGoal(4);
  MakeHud();
  int completed = 0;
  hud->PlayBossAnim();  // asked during the level start: waits for the intro
  hud->SetInitialGoalAnim([&] { ++completed; });
  EXPECT_TRUE(hud->_initialGoals->activeSelf());
  EXPECT_EQ(hud->_initialGoalParent->children().size(), 2u);
  EXPECT_FLOAT_EQ(hud->_initialGoalBg->localPosition.x, -1300);

  // The intro's timeline: at 0.75 s the panel has arrived, at 1.65 s it is still resting, and at
  // 2.45 s it has left and the intro is hidden.
  tw.StepSeconds(0.75);
  EXPECT_FLOAT_EQ(hud->_initialGoalBlackBg->color.a, 0.65f);
  EXPECT_FLOAT_EQ(hud->_initialGoalBg->localPosition.x, 0);
  tw.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(hud->_initialGoalBg->localPosition.x, 0) << "the panel rests for a second";
  EXPECT_FALSE(hud->_bossAnim->IsInState("Enter"));
  tw.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(hud->_initialGoalBg->localPosition.x, 1300);
  EXPECT_FALSE(hud->_initialGoals->activeSelf());
  EXPECT_FALSE(hud->IsInitialGoalsActive());
  EXPECT_EQ(completed, 1);
  // One more frame lets the waiting boss warning notice that the intro is over.
  tw.Step();
  EXPECT_TRUE(hud->_bossAnim->IsInState("Enter"));
  EXPECT_EQ(Played(), std::vector<std::string>{"Boss"});
}

TEST_F(HudManagerTest, ASecondHudRemovesItselfAndTheFirstStopsListeningWhenDestroyed) {
  HudManager* first = MakeHud();
  // Held by a Ref, which tests false once the object is destroyed; a plain pointer would dangle.
  // Its fields are not wired, as it does not outlive its first frame.
  Engine::Ref<HudManager> second = Engine::GameObject::Create("Hud")->AddComponent<HudManager>();
  tw.Step();
  EXPECT_FALSE(second) << "destroyed";
  EXPECT_EQ(HudManager::Instance(), first);
  EXPECT_TRUE(tw.logs().Contains("Additional HudManager object is trying to be created. Destroying instance Hud...",
                                 Engine::LogType::Warning));

  Engine::Object::Destroy(first->gameObject());
  tw.Step();
  EXPECT_EQ(HudManager::Instance(), nullptr);
  // These events are static and outlive the HUD, so a subscription left behind would call into a
  // destroyed object on the next score change.
  EXPECT_EQ(Level::LevelData::ScoreChanged.Count(), 0u);
  EXPECT_EQ(GameManager::LevelEnded.Count(), 0u);
  level->IncreaseScore(10);  // nobody listens any more
}

}  // namespace

}  // namespace MF::Test

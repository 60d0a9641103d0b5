// When the store's review is asked for (three wins in a row from level 10, counted over the run's
// stays in the game scene), the reward it brings (1000 bullets, once), and the review driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/3rdParty/GoogleReviewManager.h"
#include "Scripts/3rdParty/RateController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Configuration/MiscConfiguration.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/SavedOnDisk.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// Plays wins and losses against a fake store that answers by itself, on a level high enough for
// the question. Tests that need to hold an answer back turn the automatic answers off.
class RateControllerTest : public ::testing::Test {
 protected:
  RateControllerTest() {
    fakes.Install();
    fakes.storeReview->Answers().SetAutoAnswer(true);
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    save->GameData().LevelID = 12;
    EnterGameScene();
    // The count is the run's: every test starts a run of its own.
    rate->GameLost();
  }
  ~RateControllerTest() override { Platform::Services::Reset(); }

  // A new stay in the game scene: the old scene's components go, new ones come.
  void EnterGameScene() {
    // The first call comes from the constructor, when there is no scene yet. Later calls replace
    // `rate` and `review`, so pointers copied from them before a change of scene must not be used
    // after it.
    if (scene) Engine::Object::Destroy(scene);
    scene = Engine::GameObject::Create("RateController");
    rate = scene->AddComponent<RateController>();
    review = scene->AddComponent<GoogleReviewManager>();
    rate->_reviewManager = review;
    rate->_rateUsPop = Engine::GameObject::Create("RateUsPopUp", scene->transform());
    // Gives the new components frames in which to ask for the review info and, with automatic
    // answers on, to receive it before the first win.
    tw.Step(3);
  }
  void Win() {
    rate->CheckRateUs();
    tw.Step(3);
  }
  // Counts attempts to launch the flow, so one that ends in an error is counted as well.
  int Launches() const {
    int n = 0;
    for (const auto& call : fakes.storeReview->Calls())
      if (call.method == "LaunchReviewFlow") ++n;
    return n;
  }
  // A new save holds 500 bullets, so the reward of 1000 makes 1500, and 500 means that nothing was
  // paid.
  bool BulletsAre(int n) const { return save->PlayerData().Bullets.CompareTo(n) == 0; }

  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
  Engine::GameObject* scene = nullptr;
  RateController* rate = nullptr;
  GoogleReviewManager* review = nullptr;
};

TEST_F(RateControllerTest, TheThirdWinInARowAsksOnceAndTheShownReviewPaysOnce) {
  Win();
  Win();
  EXPECT_EQ(Launches(), 0);
  Win();
  EXPECT_EQ(Launches(), 1);
  EXPECT_TRUE(save->SettingsData().IsRated);
  EXPECT_TRUE(rate->RateUsShowedInThisSession());
  EXPECT_TRUE(BulletsAre(1500));
  // Reads the written save rather than the object in memory, so a reward that still waited for a
  // later save would fail here.
  auto disk = MF::Test::SavedOnDisk();
  ASSERT_TRUE(disk) << "the reward is written at once";
  EXPECT_TRUE(disk->_settingsData->IsRated);
  Win();
  EnterGameScene();
  Win();
  EXPECT_EQ(Launches(), 1);
  EXPECT_TRUE(BulletsAre(1500));
}

// Each scene has its own RateController with a single win. The launch after the third shows that
// the count outlives the component.
TEST_F(RateControllerTest, WinsInARowAddUpOverEveryNextLevelsNewGameScene) {
  Win();
  EnterGameScene();
  Win();
  EnterGameScene();
  Win();
  EXPECT_EQ(Launches(), 1);
  EXPECT_TRUE(BulletsAre(1500));
}

struct WinsCase {
  const char* name;
  int level;
  const char* results;  // W a win, L a loss
  int launches;
  // Lets the test framework print the case's name in place of its raw bytes.
  friend void PrintTo(const WinsCase& c, std::ostream* os) { *os << c.name; }
};

class RateControllerWinsTest : public RateControllerTest, public ::testing::WithParamInterface<WinsCase> {};

TEST_P(RateControllerWinsTest, AsksOnlyAfterThreeWinsInARowFromLevelTen) {
  save->GameData().LevelID = GetParam().level;
  // Only wins advance frames. "WWLWWW" counts 1, 2, 0, 1, 2, 3 and launches once, while "WWLW"
  // ends at 1 and never asks.
  for (const char* r = GetParam().results; *r; ++r) {
    if (*r == 'W') Win();
    else rate->GameLost();
  }
  EXPECT_EQ(Launches(), GetParam().launches);
}

// Level 10 is the lowest that asks; level 9 doesn't, even after five wins. The names become part
// of the test names, so they may hold only letters, digits and underscores and must differ from
// each other.
INSTANTIATE_TEST_SUITE_P(Cases, RateControllerWinsTest,
                         ::testing::Values(WinsCase{"ALossStartsTheCountAgain", 10, "WWLW", 0},
                                           WinsCase{"ThreeAfterTheLoss", 10, "WWLWWW", 1},
                                           WinsCase{"LevelNineNeverAsks", 9, "WWWWW", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateControllerTest, AFailedFlowPaysNothingAndTheNextWinAsksAgainWithTheInfoUsedUp) {
  fakes.storeReview->SetLaunchError(Platform::ReviewError::ErrorLaunchingFlow);
  Win();
  Win();
  Win();
  EXPECT_EQ(Launches(), 1);
  EXPECT_FALSE(save->SettingsData().IsRated);
  EXPECT_TRUE(BulletsAre(500));
  EXPECT_TRUE(tw.logs().Contains("LogError: ErrorLaunchingFlow"));
  // The failed launch has used up the review info, so this request ends without another launch,
  // pays nothing and must not leave the manager marked as busy.
  Win();
  EXPECT_EQ(Launches(), 1);
  EXPECT_FALSE(review->ReviewInProgress());
  EXPECT_TRUE(BulletsAre(500));
}

TEST_F(RateControllerTest, OverlappingReviewRequestsLaunchTheFlowOnce) {
  // Has to come before the new scene, whose info request would otherwise be answered within its
  // first frames.
  fakes.storeReview->Answers().SetAutoAnswer(false);
  EnterGameScene();
  ASSERT_TRUE(review->WaitingForReviewInfo());
  int shown = 0, refused = 0;
  auto count = [&](bool ok) { ++(ok ? shown : refused); };
  // The first request waits for the info. The second is refused at once, before any answer has
  // arrived.
  review->Review(count);
  review->Review(count);
  EXPECT_EQ(refused, 1);
  fakes.storeReview->Answers().Answer("RequestReviewInfo");
  tw.Step(2);
  // By now the flow is launched but not yet answered, so this third request is refused too: one
  // shown and two refused in all.
  review->Review(count);
  fakes.storeReview->Answers().Answer("LaunchReviewFlow");
  tw.Step(2);
  EXPECT_EQ(Launches(), 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(refused, 2);
}

TEST_F(RateControllerTest, ThePopUpsButtons) {
  rate->Open();
  EXPECT_TRUE(rate->_rateUsPop->activeSelf());
  rate->LaterClicked();
  EXPECT_FALSE(rate->_rateUsPop->activeSelf());
  EXPECT_FALSE(save->SettingsData().IsRated);

  rate->Open();
  rate->RateClicked();
  // The second click must not pay again: 500 plus 1000 is 1500, not 2500.
  rate->RateClicked();
  EXPECT_TRUE(save->SettingsData().IsRated);
  EXPECT_TRUE(BulletsAre(1500));
  EXPECT_FALSE(rate->_rateUsPop->activeSelf());
  EXPECT_FALSE(Engine::Application::LastOpenedURL().empty());

  // Cleared so that the write made by `NeverClicked` shows. It marks the game as rated but brings
  // no bullets.
  save->SettingsData().IsRated = false;
  rate->NeverClicked();
  EXPECT_TRUE(save->SettingsData().IsRated);
  EXPECT_TRUE(BulletsAre(1500));
}

TEST_F(RateControllerTest, RatingTellsTheRateBeforeItsRewardAndOpensTheConfiguredStorePage) {
  // Without these wrappers the analytics events would not reach the history, and there would be no
  // order to compare.
  auto* firebase = Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
  firebase->InitializeFirebase();
  fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
  auto* analytics = Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
  analytics->InitializeGameAnalytics();
  tw.StepSeconds(1.1);
  rate->Open();
  rate->RateClicked();

  const std::vector<std::string> texts = fakes.history->Texts();
  // Gives the index of the first entry containing the text, or -1. The assertions below must come
  // before the comparisons, since a missing event at -1 would pass as the earlier one.
  auto at = [&](const std::string& part) {
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const std::string& t) { return t.find(part) != std::string::npos; });
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
  };
  const int rated = at(R"(LogEvent "rate_us_rate")");
  const int design = at(R"("RateUs:Rate")");
  const int earned = at(R"(LogEvent "earn_virtual_currency")");
  const int resource = at(R"(NewResourceEvent flow=Source currency="Bullet" amount=1000.0 itemType="RateUs")");
  ASSERT_GE(rated, 0);
  ASSERT_GE(design, 0);
  ASSERT_GE(earned, 0);
  ASSERT_GE(resource, 0);
  // The order is checked within each pair: the logged rating comes before the logged currency, and
  // the design event before the resource event.
  EXPECT_LT(rated, earned);
  EXPECT_LT(design, resource);
  EXPECT_EQ(Engine::Application::LastOpenedURL(), Configs::MiscConfiguration()->StorePageUrl);
  EXPECT_FALSE(Configs::MiscConfiguration()->StorePageUrl.empty());
}

}  // namespace
}  // namespace MF::Test

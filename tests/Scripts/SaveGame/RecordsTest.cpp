// The operations of the saved records: balances, hero upgrades, statistics, settings, rewards.
#include <set>
#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"
#include "tests/Scripts/SaveGame/SaveGameTestSupport.h"

namespace MF::Test {
namespace {

using Save::SaveGame;

// Checks what changing a saved record does to its fields, its events and the reports sent out.
// RecordsTest starts a SaveGame, then tests call the records' own methods and watch the static
// events through a RaiseCounter. Some records are built on their own, yet hero upgrades and hint
// changes still reach the running save. RecordReportTest readies the reporting wrappers first and
// compares the calls recorded after the mark in from. Expected balances rest on a new save's 500
// bullets and 5 antidotes.
class RecordsTest : public SaveGameTest {
 protected:
  void SetUp() override { save = StartSaveGame(); }
  SaveGame* save = nullptr;
};

// Counts the raises of a parameterless event while the counter lives.
struct RaiseCounter {
  // The handler captures this, so a counter has to stay where it was built. count is declared
  // before subscription, so it is zero before a raise can arrive and outlives the subscription.
  explicit RaiseCounter(Engine::Event<>& event) : subscription(event.Subscribe([this] { ++count; })) {}
  int count = 0;
  Engine::Subscription subscription;
};

TEST_F(RecordsTest, BulletSpendClampsAtZeroAndAnnouncesOnce) {
  RaiseCounter changed(Save::PlayerData::BulletAmountChanged);
  save->PlayerData().ChangeBullets(-1000.0f);
  EXPECT_EQ(save->PlayerData().Bullets.ToString(), "0");
  EXPECT_EQ(changed.count, 1);
}

TEST_F(RecordsTest, SilentBulletChangeWaitsForItsAnnouncement) {
  RaiseCounter changed(Save::PlayerData::BulletAmountChanged);
  Save::PlayerData& player = save->PlayerData();
  // False holds back both the clamp and the event: 500 - 1000 stays at -500 until a later
  // announcing call, even one that adds nothing, brings it to 0.
  player.ChangeBullets(-1000, false);
  EXPECT_EQ(player.Bullets.ToString(), "-500");
  EXPECT_EQ(changed.count, 0);
  player.ChangeBullets(0, true);
  EXPECT_EQ(player.Bullets.ToString(), "0");
  EXPECT_EQ(changed.count, 1);
}

TEST_F(RecordsTest, AntidoteFormsAddAndClamp) {
  RaiseCounter changed(Save::PlayerData::AntidoteAmountChanged);
  Save::PlayerData& player = save->PlayerData();
  player.ChangeAntidotes(10);
  player.ChangeAntidotes(0.5f);
  // 5 + 10 + 0.5 + 1484.5 = 1500, shown as 1.5K. The int, float and InfNumber forms raise the
  // event once per call, as does the clamped subtraction, hence four raises.
  player.ChangeAntidotes(InfNumber(1484.5));
  EXPECT_EQ(player.Antidotes.ToString(), "1.5K");
  player.ChangeAntidotes(-5000);
  EXPECT_EQ(player.Antidotes.ToString(), "0");
  EXPECT_EQ(changed.count, 4);
}

TEST_F(RecordsTest, UpgradeHero) {
  struct Case {
    int hero, level, maxLevel;
    float cost;
    bool upgraded;
    int levelAfter;
    const char* bulletsAfter;  // from 1000 bullets
  };
  const Case cases[] = {
      {0, 1, 10, 900, true, 2, "1K"},    // the tutorial's first upgrade is free
      {0, 2, 10, 900, true, 3, "100"},   // later ones are charged
      {3, 1, 10, 0, true, 2, "1K"},      // buying a hero costs no bullets here
      {3, 5, 5, 900, false, 5, "1K"},    // at the maximum nothing changes
      {11, 0, 10, 900, false, 0, "1K"},  // no such hero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << c.hero << " at level " << c.level);
    Save::HeroData hero;
    // Hero 11 is one past the last index, so the test itself must not index HeroLevels with it.
    if (c.hero < Save::HeroData::HeroCount) hero.HeroLevels[static_cast<size_t>(c.hero)] = c.level;
    // hero is a record of its own, but the cost comes out of the save's player: 1000 - 900 leaves
    // 100. Refilling the balance keeps one case's charge out of the next.
    save->PlayerData().Bullets = InfNumber(1000.0);
    RaiseCounter upgraded(Save::HeroData::HeroUpgraded);
    EXPECT_EQ(hero.UpgradeHero(c.hero, c.maxLevel, c.cost), c.upgraded);
    if (c.hero < Save::HeroData::HeroCount) {
      EXPECT_EQ(hero.HeroLevels[static_cast<size_t>(c.hero)], c.levelAfter);
    }
    EXPECT_EQ(upgraded.count, c.upgraded ? 1 : 0);
    EXPECT_EQ(save->PlayerData().Bullets.ToString(), c.bulletsAfter);
  }
}

TEST_F(RecordsTest, LevelEndedGrowsTheListToTheCurrentLevel) {
  Save::StatsData& stats = save->StatsData();
  // LevelID is the index into both lists: 7 grows the win list to 8 entries, while the later loss
  // at level 2 grows the lose list to 3 and leaves the win list alone.
  save->GameData().LevelID = 7;
  stats.LevelEnded(true);
  EXPECT_EQ(stats.LevelWinDict, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
  stats.LevelEnded(true);
  save->GameData().LevelID = 2;
  stats.LevelEnded(false);
  EXPECT_EQ(stats.LevelWinDict, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(stats.LevelLoseDict, (std::vector<int>{0, 0, 1}));
}

TEST_F(RecordsTest, SeenFlagsStayWithinTheCountTakenFirst) {
  Save::StatsData stats;
  // The first call fixes the count from the list's length, 10, although 12 is out of range and
  // sets nothing.
  stats.SetBlockSeen(12);
  EXPECT_EQ(stats.BlockCount(), 10);
  stats.SetBlockSeen(4);
  EXPECT_TRUE(stats.IsBlockSeen[4]);
  stats.IsBlockSeen.resize(14, false);  // a longer list later does not widen the count
  stats.SetBlockSeen(12);
  EXPECT_FALSE(stats.IsBlockSeen[12]);
  stats.SetBlockSeen(-1);

  // 6 is one past the last of six obstacles, so it fixes the count and sets no flag. The true at
  // index 0 below comes from the default list.
  stats.SetObstacleSeen(6);
  stats.SetObstacleSeen(3);
  EXPECT_EQ(stats.ObstacleCount(), 6);
  EXPECT_EQ(stats.IsObstacleSeen, (std::vector<bool>{true, false, false, true, false, false}));
}

TEST_F(RecordsTest, RandomUserGroupCoversEveryGroupAndNoOther) {
  std::set<int> drawn;
  // If the five groups are equally likely, 500 draws miss one with a chance of about 5 * 0.8^500,
  // below 1e-47.
  for (int i = 0; i < 500; ++i) drawn.insert(static_cast<int>(Save::GeneralData::GetRandomUserGroup()));
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(RecordsTest, ChangeHintSetsTheSavedSettings) {
  RaiseCounter changed(Save::SettingsData::HintChanged);
  Save::SettingsData copy;
  // Called on a copy, the change lands in the running save's settings and leaves the copy's own
  // flag as it was.
  copy.ChangeHint(false);
  EXPECT_FALSE(save->SettingsData().IsHintOn);
  EXPECT_TRUE(copy.IsHintOn);
  EXPECT_EQ(changed.count, 1);

  RaiseCounter sound(Save::SettingsData::SoundLevelChanged);
  save->SettingsData().ChangeSound(0.2f);
  save->SettingsData().ChangeMusic(0.7f);
  EXPECT_FLOAT_EQ(save->SettingsData().SoundLevel, 0.2f);
  EXPECT_FLOAT_EQ(save->SettingsData().MusicLevel, 0.7f);
  EXPECT_EQ(sound.count, 1);
}

TEST_F(RecordsTest, RewardClaimedStampsTheWallClock) {
  RaiseCounter collected(Save::DailyData::DailyRewardCollected);
  // 1,800,000,000,250,000 microseconds are 1800000000.25 seconds; a quarter is exact in a double,
  // so the fraction shows that no rounding to whole seconds takes place.
  tw.wallClock().Set(Engine::UtcTime(std::chrono::microseconds(1'800'000'000'250'000LL)));
  save->DailyData().RewardClaimed();
  EXPECT_TRUE(save->DailyData().RewardCollected);
  EXPECT_DOUBLE_EQ(save->DailyData().LastCollectedTime, 1800000000.25);
  EXPECT_EQ(collected.count, 1);
}

// The records with the crash-report and analytics wrappers ready.
class RecordReportTest : public WrapperTest {
 protected:
  void SetUp() override {
    MakeReady(*Create<FirebaseController>("FirebaseController"));
    Create<AnalyticsController>("AnalyticsController")->InitializeGameAnalytics();
    save = Create<SaveGame>("SaveGame");
    // Taken last, so that calls made while the wrappers and the save start up are left out of the
    // comparisons.
    from = Calls().size();
  }
  SaveGame* save = nullptr;
  std::size_t from = 0;
};

TEST_F(RecordReportTest, BalancesAndUpgradesSetTheirKeysAndReportTheSpend) {
  save->PlayerData().ChangeBullets(-1000.0f);
  save->PlayerData().ChangeAntidotes(2);
  EXPECT_EQ(Calls(from),
            (std::vector<std::string>{R"(SetCustomKey "Bullets" "0")", R"(SetCustomKey "Antidotes" "7")"}));

  save->PlayerData().Bullets = InfNumber(1000.0);
  from = Calls().size();
  // Hero 2 pays even at level 1, unlike hero 0 in the table above: 1000 - 900 leaves the "100"
  // reported below. The whole vector is compared, so the order of the four calls counts too.
  save->HeroData().HeroLevels[2] = 1;
  save->HeroData().SelectedHeroIndex = 2;
  ASSERT_TRUE(save->HeroData().UpgradeHero(2, 10, 900));
  EXPECT_EQ(Calls(from),
            (std::vector<std::string>{
                R"(SetCustomKey "Bullets" "100")",
                R"(SetCustomKey "Current_Hero_Level" "2")",
                R"(LogEvent "spend_virtual_currency" item_name="hero" virtual_currency_name="bullet" value=900.0)",
                R"(NewResourceEvent flow=Sink currency="Bullet" amount=900.0 itemType="HeroUpgrade" itemId="2")",
            }));
}

}  // namespace
}  // namespace MF::Test

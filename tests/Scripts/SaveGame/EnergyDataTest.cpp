// The energy meter: spending, refilling, free energy and the credit of the time away.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/SaveGame/EnergyData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace MF::Test {
namespace {

using Save::EnergyData;

// Counts how often an event is raised while the counter lives. The handler holds a pointer to the
// counter, so the object must stay where it was built. The count is declared before the
// subscription and is therefore ready before the first raise can arrive.
struct RaiseCounter {
  explicit RaiseCounter(Engine::Event<>& event) : subscription(event.Subscribe([this] { ++count; })) {}
  int count = 0;
  Engine::Subscription subscription;
};

class EnergyDataTest : public ::testing::Test {
 protected:
  // Seconds since the epoch on the world's own clock, the scale CloseTime uses.
  double Now() { return std::chrono::duration<double>(tw.wallClock().UtcNow().time_since_epoch()).count(); }
  TestWorld tw;
};

TEST_F(EnergyDataTest, TimeAwayCredit) {
  // The meter holds 5 units and a refill takes 1800 seconds; fillTime is what is left of the
  // current one. After 1500 seconds away with 1000 left, one unit is due and 500 seconds count
  // towards the next, leaving 1300. A full meter has a countdown of 0, a rest of half a second is
  // kept as 1, and a clock set backwards changes nothing.
  struct Case {
    const char* name;
    int energy;
    float fillTime;
    double away;
    int energyAfter;
    float fillTimeAfter;
  };
  const Case cases[] = {
      {"before the next unit", 2, 1000, 900, 2, 100},
      {"one unit and part of the next", 2, 1000, 1500, 3, 1300},
      {"more than a full meter", 2, 1000, 10000, 5, 0},
      {"exactly on a refill moment", 2, 1000, 2800, 4, 1800},
      {"under a second before the next unit", 2, 1000, 999.5, 2, 1},
      {"a full meter stays full", 5, 0, 10000, 5, 0},
      {"a clock set backwards", 2, 1000, -5000, 2, 1000},
      {"a clock set far backwards", 1, 300, -1e12, 1, 300},
      {"a unit due exactly at reopen", 2, 1000, 1000, 3, 1800},
      {"exactly to full", 3, 1000, 2800, 5, 0},
      // A damaged negative meter takes the whole credit: the sum is capped, not the credit.
      {"a negative meter and six units away", -3, 1000, 10000, 3, 1800},
      {"a negative meter and a long absence", -3, 1000, 1e7, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnergyData energy;
    energy.Energy = c.energy;
    energy.EnergyFillTime = c.fillTime;
    // The absence is made by moving the close time, not the clock; a negative value puts the
    // closing in the future.
    energy.CloseTime = Now() - c.away;
    energy.OnAppOpen();
    EXPECT_EQ(energy.Energy, c.energyAfter);
    EXPECT_FLOAT_EQ(energy.EnergyFillTime, c.fillTimeAfter);
  }
}

TEST_F(EnergyDataTest, ValuesOnlyDamageCanProduceAreRepairedOnOpen) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr int lowest = std::numeric_limits<int>::min();
  // A countdown that cannot be right is replaced by a full 1800 before the time away is taken off,
  // so 100 seconds leave 1700. A close time that cannot be right counts as no time away, which
  // leaves the countdown and the free energy alone. The unit earned with INT_MIN is added before
  // the sum is raised, so the meter ends at 0 and not at 1.
  struct Case {
    const char* name;
    int energy;
    float fillTime;
    double closeAgo;  // NaN or infinite: the close time itself is that value
    double free;
    int energyAfter;
    float fillTimeAfter;
    double freeAfter;
  };
  const Case cases[] = {
      {"INT_MIN units", lowest, 1000, 1500, 0, 0, 1300, 0},
      {"more than a full meter", 9, 700, 10, 0, 5, 0, 0},
      {"a NaN countdown", 2, static_cast<float>(nan), 100, 0, 2, 1700, 0},
      {"an infinite countdown", 2, static_cast<float>(inf), 100, 0, 2, 1700, 0},
      {"a negative countdown", 2, -50, 100, 0, 2, 1700, 0},
      {"a countdown longer than a refill (a clock that ran ahead)", 2, 90000, 100, 0, 2, 1700, 0},
      {"a close time a year ahead", 2, 1000, -365.0 * 86400, 3600, 2, 1000, 3600},
      {"a NaN close time", 2, 1000, nan, 3600, 2, 1000, 3600},
      {"a close time infinitely far back", 2, 1000, inf, 3600, 2, 1000, 3600},
      {"a close time infinitely far ahead", 2, 1000, -inf, 3600, 2, 1000, 3600},
      {"NaN free energy", 5, 0, 100, nan, 5, 0, 0},
      {"infinite free energy", 5, 0, 100, inf, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnergyData energy;
    energy.Energy = c.energy;
    energy.EnergyFillTime = c.fillTime;
    // Subtracting from Now() is only meant for finite values. The sign is turned for the others,
    // so that an infinite time ago becomes a close time of minus infinity; NaN stays NaN.
    energy.CloseTime = std::isfinite(c.closeAgo) ? Now() - c.closeAgo : -c.closeAgo;
    energy.FreeEnergyRemainingTime = c.free;
    energy.OnAppOpen();
    EXPECT_EQ(energy.Energy, c.energyAfter);
    EXPECT_FLOAT_EQ(energy.EnergyFillTime, c.fillTimeAfter);
    EXPECT_DOUBLE_EQ(energy.FreeEnergyRemainingTime, c.freeAfter);
  }
}

// A record that reaches a save without being opened (a carry-over that stopped before the
// energy step) still writes nothing that only damage can produce.
TEST_F(EnergyDataTest, NothingDamagedIsWrittenBack) {
  EnergyData energy;
  energy.Energy = std::numeric_limits<int>::min();
  energy.EnergyFillTime = std::numeric_limits<float>::quiet_NaN();
  energy.FreeEnergyRemainingTime = std::numeric_limits<double>::infinity();
  // Closing applies the same limits as opening: the lowest int becomes 0, the NaN countdown a full
  // refill and the endless free time none.
  energy.OnAppClose();
  EXPECT_EQ(energy.Energy, 0);
  EXPECT_FLOAT_EQ(energy.EnergyFillTime, 1800);
  EXPECT_DOUBLE_EQ(energy.FreeEnergyRemainingTime, 0);
  EXPECT_DOUBLE_EQ(energy.CloseTime, Now());
}

TEST_F(EnergyDataTest, FreeEnergyRunsDownByTheTimeAwayOnly) {
  struct Case {
    double free, away, freeAfter;
  };
  // Three hours less two leave one, four hours away stop at zero instead of going below, and a
  // clock set back an hour neither takes nor adds time.
  const Case cases[] = {{3 * 3600, 2 * 3600, 3600}, {3 * 3600, 4 * 3600, 0}, {3 * 3600, -3600, 3 * 3600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    EnergyData energy;
    energy.FreeEnergyRemainingTime = c.free;
    energy.CloseTime = Now() - c.away;
    energy.OnAppOpen();
    EXPECT_DOUBLE_EQ(energy.FreeEnergyRemainingTime, c.freeAfter);
  }
}

TEST_F(EnergyDataTest, OnAppCloseStampsTheWallClock) {
  EnergyData energy;
  energy.OnAppClose();
  // The next opening measures the time away from this stamp. No step lies between the two readings
  // of the clock, so they agree.
  EXPECT_DOUBLE_EQ(energy.CloseTime, Now());
}

TEST_F(EnergyDataTest, AddEnergyFillsUpToTheCapAndStartsTheRefill) {
  RaiseCounter changed(EnergyData::EnergyAmountChanged);
  EnergyData energy;
  energy.Energy = 4;
  energy.EnergyFillTime = 700;
  // Only one of the three units fits above 4, and reaching the cap clears the remaining 700
  // seconds.
  energy.AddEnergy(3);
  EXPECT_EQ(energy.Energy, 5);
  EXPECT_EQ(energy.EnergyFillTime, 0);
  energy.AddEnergy(1);  // nothing fits, still announced
  EXPECT_EQ(energy.Energy, 5);
  EXPECT_EQ(changed.count, 2);

  // The countdown is still 0 from the full meter, so a unit that leaves the meter short of the cap
  // has to start a fresh one.
  energy.Energy = 1;
  energy.AddEnergy(1);
  EXPECT_EQ(energy.Energy, 2);
  EXPECT_EQ(energy.EnergyFillTime, 1800);

  energy.Energy = 4;
  energy.EnergyFillTime = 300;
  energy.AddEnergy(1);  // exactly to full: the countdown stops
  EXPECT_EQ(energy.Energy, 5);
  EXPECT_EQ(energy.EnergyFillTime, 0);
}

TEST_F(EnergyDataTest, RemoveEnergy) {
  RaiseCounter changed(EnergyData::EnergyAmountChanged);
  EnergyData energy;
  // A new meter is full, so this first spend leaves 4 and starts the refill.
  energy.RemoveEnergy();
  EXPECT_EQ(energy.Energy, 4);
  EXPECT_EQ(energy.EnergyFillTime, 1800);
  EXPECT_EQ(changed.count, 1);

  // While free time runs, a spend costs no unit and raises no event.
  energy.FreeEnergyRemainingTime = 2 * 3600;
  energy.RemoveEnergy();
  EXPECT_EQ(energy.Energy, 4);
  EXPECT_EQ(changed.count, 1);

  energy.FreeEnergyRemainingTime = 0;
  energy.Energy = 0;
  // An empty meter does not go below zero, and since nothing changed, nothing is announced.
  energy.RemoveEnergy();
  EXPECT_EQ(energy.Energy, 0);
  EXPECT_EQ(changed.count, 1);
}

TEST_F(EnergyDataTest, FreeEnergyAndTheStartCheck) {
  RaiseCounter given(EnergyData::FreeEnergyGiven);
  EnergyData energy;
  energy.Energy = 0;
  energy.FreeEnergyRemainingTime = 1;
  // A single second of free time is not enough to start with.
  EXPECT_FALSE(energy.HasEnoughEnergy());
  energy.GiveHourlyEnergy(24);
  // The gift is added to the time still left and does not replace it: 1 + 86400 seconds.
  EXPECT_DOUBLE_EQ(energy.FreeEnergyRemainingTime, 1 + 24 * 3600);
  EXPECT_TRUE(energy.HasEnoughEnergy());
  // The units are untouched, so the start check passes on the free time alone.
  EXPECT_EQ(energy.Energy, 0);
  EXPECT_EQ(given.count, 1);
}

using Texts = std::vector<std::string>;

// Checks the energy events as the analytics services receive them. The count returned by
// StartGameAnalytics is passed to Calls, which then leaves out what the start-up itself sent.
class EnergyReportTest : public WrapperTest {
 protected:
  // Starts the game-analytics service; the number of calls made until it was ready.
  std::size_t StartGameAnalytics() {
    Create<AnalyticsController>("AnalyticsController")->InitializeGameAnalytics();
    // The service needs time to become ready, so the calls are counted only after this wait.
    tw.StepSeconds(1.1);
    return Calls().size();
  }
};

TEST_F(EnergyReportTest, AddingReportsWhatFittedAndAnEmptyMeterIsReportedOnce) {
  const std::size_t before = StartGameAnalytics();

  EnergyData energy;
  energy.Energy = 4;
  energy.AddEnergy(3);  // one unit fits
  energy.AddEnergy(2);  // nothing fits, still reported
  energy.Energy = 0;
  // Nothing is left to spend, so this reports the empty meter but no Sink event.
  energy.RemoveEnergy();
  EXPECT_EQ(Calls(before),
            (Texts{
                R"(NewResourceEvent flow=Source currency="Battery" amount=1.0 itemType="Energy" itemId="Energy")",
                R"(NewResourceEvent flow=Source currency="Battery" amount=0.0 itemType="Energy" itemId="Energy")",
                R"(NewDesignEvent "ZeroEnergy")",
            }));
}

// Both analytics services hear every change: the earn and spend events of the crash-report
// wrapper, its "zero_energy" when the last unit is spent, and the game-analytics resource events.
TEST_F(EnergyReportTest, EveryChangeReachesBothAnalytics) {
  Create<Save::SaveGame>("SaveGame");  // the wrapper's status report reads the balances from it
  auto* firebase = Create<FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  // Taken after both services are ready, so the calls of either start-up stay out of the
  // comparison.
  const std::size_t before = StartGameAnalytics();

  EnergyData energy;
  energy.Energy = 3;
  energy.AddEnergy(4);  // two units fit
  // Setting the field directly reports nothing; it only makes the next removal the one that
  // empties the meter.
  energy.Energy = 1;
  energy.RemoveEnergy();  // the last unit
  // The whole list is compared, so the order counts too: each LogEvent comes before its
  // game-analytics partner, and the empty meter is reported before the spend that caused it.
  EXPECT_EQ(Calls(before),
            (Texts{
                R"(LogEvent "earn_virtual_currency" virtual_currency_name="battery" value=2.0)",
                R"(NewResourceEvent flow=Source currency="Battery" amount=2.0 itemType="Energy" itemId="Energy")",
                R"(LogEvent "zero_energy")",
                R"(NewDesignEvent "ZeroEnergy")",
                R"(LogEvent "spend_virtual_currency" item_name="energy" virtual_currency_name="battery" value=1.0)",
                R"(NewResourceEvent flow=Sink currency="Battery" amount=1.0 itemType="Energy" itemId="Energy")",
            }));
}

}  // namespace
}  // namespace MF::Test

/*
 * Checks how the save's notification record plans, replaces and cancels scheduled notifications,
 * chooses their text keys and reports a launch from a notification. Tests change energy, settings
 * or the wall clock through one SaveGame, call its notification record, then read the outcome back
 * from the platform fakes. Scheduling is compared both by content and by stored ids, because a
 * later cancel has only those ids to go by. The launch report also depends on a flag in the
 * session controller, which lets the platform be asked once per run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/General/SessionDataController.h"
#include "Scripts/SaveGame/NotifData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace {

using MF::Save::NotifType;
using Plan = std::vector<std::pair<std::string, int>>;  // intent data, seconds from now

class NotifDataTest : public MF::Test::WrapperTest {
 protected:
  NotifDataTest() : save(Create<MF::Save::SaveGame>("SaveGame")) {}

  MF::Save::NotifData& Notif() { return save->NotifData(); }

  // The scheduled notifications of one channel as (intent, seconds from now), in id order;
  // checks the icons and that the stored ids are exactly the scheduled ones.
  Plan Scheduled(const std::string& channel, const std::vector<int>& storedIds) {
    Plan plan;
    std::vector<int> ids;
    // Read once, so that every offset in the plan is measured from the same moment.
    const auto now = tw.wallClock().UtcNow();
    for (const auto& [id, s] : fakes.notifications->ScheduledNotifications()) {
      if (s.channelId != channel) continue;
      EXPECT_EQ(s.notification.smallIcon, "icon_0");
      EXPECT_EQ(s.notification.largeIcon, "icon_1");
      EXPECT_FALSE(s.notification.title.empty());
      EXPECT_FALSE(s.notification.text.empty());
      ids.push_back(id);
      plan.emplace_back(
          s.notification.intentData,
          static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(s.notification.fireTime - now).count()));
    }
    // The comparison is ordered and exact: a leftover from a replaced plan, or an id stored but no
    // longer scheduled, fails here even when the plan itself looks right.
    EXPECT_EQ(ids, storedIds);
    return plan;
  }

  MF::Save::SaveGame* save;
};

TEST_F(NotifDataTest, TheEnergyPlanAnnouncesTheNextUnitAndTheFullMeter) {
  struct Case {
    int energy;
    float fillTime;
    Plan plan;
  };
  // A full meter is 5 and a unit takes 1800 seconds. At energy 0 the next unit comes after 1200
  // and four more follow, so full is 1200 + 4 * 1800 = 8400. At energy 4 the next unit also fills
  // the meter, so a single notification covers both.
  const std::vector<Case> cases = {
      {0, 1200, {{"energy_up", 1200}, {"energy_full", 1200 + 7200}}},
      {3, 600, {{"energy_up", 600}, {"energy_full", 600 + 1800}}},
      {4, 300, {{"energy_full", 300}}},
  };
  // The cases share one save and one scheduler, so each plan has to remove the one before it.
  for (const auto& c : cases) {
    SCOPED_TRACE("energy " + std::to_string(c.energy));
    save->EnergyData().Energy = c.energy;
    save->EnergyData().EnergyFillTime = c.fillTime;
    Notif().SendEnergyNotif();
    EXPECT_EQ(Scheduled("2", Notif().EnergyNotifIds), c.plan) << "the plan before is replaced";
  }
  const auto channel = fakes.notifications->Channels().at("2");
  EXPECT_EQ(channel, (Platform::NotificationChannel{"2", "Energy Channel", Platform::Importance::High,
                                                    "Generic notifications"}));
}

TEST_F(NotifDataTest, EnergyChangesReplanAndAFullMeterLeavesThePlanAsItWas) {
  auto& energy = save->EnergyData();
  ASSERT_EQ(energy.Energy, 5);
  // The first unit taken from a full meter starts a whole 1800-second fill.
  energy.RemoveEnergy();  // 5 -> 4: only the full meter is announced
  EXPECT_EQ(Scheduled("2", Notif().EnergyNotifIds), (Plan{{"energy_full", 1800}}));

  energy.RemoveEnergy();  // 4 -> 3
  EXPECT_EQ(Scheduled("2", Notif().EnergyNotifIds), (Plan{{"energy_up", 1800}, {"energy_full", 3600}}));
  const auto planned = Notif().EnergyNotifIds;

  // 3 + 2 reaches the full 5, and the two notifications planned at 3 stay scheduled under their
  // old ids.
  energy.AddEnergy(2);  // full again
  EXPECT_EQ(Notif().EnergyNotifIds, planned);
  EXPECT_EQ(fakes.notifications->ScheduledNotifications().size(), 2u);
}

TEST_F(NotifDataTest, SevenRemindersOverFourWeeksReplacedAtEveryPlan) {
  const Plan reminders = {{"general_1", 86400},      {"general_2", 2 * 86400}, {"general_3", 3 * 86400},
                          {"general_5", 5 * 86400},  {"general_7", 7 * 86400}, {"general_15", 15 * 86400},
                          {"general_29", 29 * 86400}};
  Notif().SendGeneralNotif();
  EXPECT_EQ(Scheduled("1", Notif().GeneralNotifIds), reminders);
  tw.wallClock().Advance(std::chrono::hours(5));
  Notif().SendGeneralNotif();  // the next menu visit pushes them forward
  // The offsets match the first plan although five hours have passed, since they count from the
  // new current time.
  EXPECT_EQ(Scheduled("1", Notif().GeneralNotifIds), reminders);
  // The first plan had no stored ids to cancel; the second cancels its seven predecessors.
  EXPECT_EQ(fakes.history->CallsTo("Cancel").size(), 7u);
  EXPECT_EQ(fakes.notifications->Channels().at("1").name, "Default Channel");
}

TEST_F(NotifDataTest, CancellingAllForgetsEveryIdAndNotificationsOffPlanNothing) {
  save->EnergyData().Energy = 2;
  save->EnergyData().EnergyFillTime = 100;
  Notif().SendEnergyNotif();
  Notif().SendGeneralNotif();
  Notif().CancelNotif(NotifType::General);
  EXPECT_TRUE(Notif().GeneralNotifIds.empty());
  EXPECT_EQ(fakes.notifications->ScheduledNotifications().size(), 2u) << "the energy pair stays";

  save->SettingsData().IsNotificationsOn = false;
  // Cancelling has to work with notifications already off, or those scheduled earlier would still
  // fire.
  Notif().CancelNotif(NotifType::All);
  EXPECT_TRUE(fakes.notifications->ScheduledNotifications().empty());
  EXPECT_TRUE(Notif().EnergyNotifIds.empty());
  EXPECT_TRUE(Notif().GeneralNotifIds.empty());

  // The history records calls to the fakes, so an unchanged size shows that planning stops before
  // it reaches the platform at all.
  const std::size_t before = fakes.history->Size();
  Notif().SendEnergyNotif();
  Notif().SendGeneralNotif();
  EXPECT_EQ(fakes.history->Size(), before);

  // Switched on again: the reminders come back, the energy pair only with the next energy change.
  save->SettingsData().IsNotificationsOn = true;
  Notif().SendGeneralNotif();
  EXPECT_EQ(Scheduled("1", Notif().GeneralNotifIds).size(), 7u);
  EXPECT_EQ(Scheduled("2", {}).size(), 0u);
}

TEST_F(NotifDataTest, TitleAndTextKeys) {
  // The queued draw is a zero-based index, while the key's suffix counts from one: 2 gives
  // "notifTitle3", and 0 gives the key without a suffix.
  tw.random().PushInt(2);
  EXPECT_EQ(Notif().GetNotifTitle(NotifType::Energy), "notifTitle3");
  tw.random().PushInt(0);
  EXPECT_EQ(Notif().GetNotifTitle(NotifType::General), "notifTitle");
  EXPECT_EQ(Notif().GetNotifTitle(NotifType::All), "");
  EXPECT_EQ(Notif().GetNotifText(NotifType::Energy, false), "notifExplanationEnergy");
  EXPECT_EQ(Notif().GetNotifText(NotifType::Energy, true), "notifExplanationEnergy2");
  tw.random().PushInt(3);
  EXPECT_EQ(Notif().GetNotifText(NotifType::General, false), "notifExplanation4");
  EXPECT_EQ(Notif().GetNotifText(NotifType::All, true), "");
}

// Runs with the local time zone set to UTC, restoring it afterwards.
class UtcZone {
 public:
  UtcZone() {
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    if (const char* tz = std::getenv("TZ")) _saved = tz;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
  }
  ~UtcZone() {
    if (_saved) ::setenv("TZ", _saved->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Empty when TZ was not set at all, in which case the destructor removes the variable instead of
  // setting it to an empty text.
  std::optional<std::string> _saved;
};

TEST_F(NotifDataTest, AnOpeningFromANotificationIsReportedOncePerRun) {
  // The expected notif_time is formatted local time, so the zone must be fixed before the check
  // runs.
  UtcZone utc;
  Create<MF::SessionDataController>("SessionDataController");
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  Platform::NotificationIntent intent;
  intent.notification.intentData = "general_3";
  fakes.notifications->SetOpeningIntent(intent);

  Notif().CheckNotificationIntent();
  Notif().CheckNotificationIntent();  // back in the menu later in the same run
  const auto clicks = fakes.history->CallsTo("LogEvent");
  ASSERT_EQ(clicks.size(), 2u);  // "user_status" at readiness, then the click
  EXPECT_EQ(clicks[1].Text(),
            R"(LogEvent "notification_click" notif_type="general_3" notif_time="Fri Jan 15 08:00:00 2027")");
  // The second check ends before asking the platform for the intent again.
  EXPECT_EQ(fakes.history->CallsTo("OpeningIntent").size(), 1u);
}

TEST_F(NotifDataTest, NoIntentOrAnEmptyOneReportsNothingButCountsAsChecked) {
  auto* session = Create<MF::SessionDataController>("SessionDataController");
  auto* firebase = Create<MF::FirebaseController>("FirebaseController");
  MakeReady(*firebase);
  // Counted after readiness, which logs an event of its own.
  const std::size_t before = fakes.analytics->Events().size();

  Notif().CheckNotificationIntent();  // not opened from a notification
  EXPECT_TRUE(session->NotifEventChecked);
  // Without this reset the second check would return early and the intent without data would go
  // untested.
  session->NotifEventChecked = false;   // as in a new run
  Platform::NotificationIntent intent;  // opened from one without intent data
  fakes.notifications->SetOpeningIntent(intent);
  Notif().CheckNotificationIntent();
  EXPECT_TRUE(session->NotifEventChecked);
  EXPECT_EQ(fakes.analytics->Events().size(), before);
  // One query for each check, which shows that the second one did read the empty intent.
  EXPECT_EQ(fakes.history->CallsTo("OpeningIntent").size(), 2u);
}

}  // namespace

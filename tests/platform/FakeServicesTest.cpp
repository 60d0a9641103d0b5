/*
 * Exercises the fake services on their own and then through the Services registry. Requests on the
 * review and user-report fakes queue their callbacks until the test answers them, on the calling
 * thread or on a worker, and the outcome is the one set at answer time, not at request time. The
 * registry is shared by the whole process, so its test resets it both before and after installing
 * fakes.
 */
#include <gtest/gtest.h>

#include "platform/analytics/LocalAnalytics.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"

namespace {

using namespace Platform;

TEST(FakeLocalNotifications, IdsCountUpAndCancellingForgetsOnlyWhatWasCancelled) {
  FakeLocalNotifications notifications;
  notifications.SetNextId(40);
  notifications.RegisterChannel({"2", "Energy Channel", Importance::High, "Generic notifications"});
  Notification up{
      "notifTitle", "notifExplanationEnergy", Engine::UtcTime(std::chrono::seconds(1'800'001'200)), "icon_0", "icon_1",
      "energy_up"};
  // The copy differs only in its intent data, which is enough to show below that entry 41 is the
  // one that survived.
  Notification full = up;
  full.intentData = "energy_full";
  EXPECT_EQ(notifications.Schedule(up, "2"), 40);
  EXPECT_EQ(notifications.Schedule(full, "2"), 41);
  notifications.Cancel(40);
  notifications.Cancel(99);  // unknown: nothing
  ASSERT_EQ(notifications.ScheduledNotifications().size(), 1u);
  EXPECT_EQ(notifications.ScheduledNotifications().at(41), (FakeLocalNotifications::Scheduled{full, "2"}));
  // Cancelling clears the scheduled notifications but leaves the registered channels in place.
  notifications.CancelAll();
  EXPECT_TRUE(notifications.ScheduledNotifications().empty());
  EXPECT_EQ(notifications.Channels().at("2").importance, Importance::High);

  // Index 1 is the first Schedule, after the channel registration. Its fire time is 1200 seconds
  // past 08:00:00, hence 08:20:00.
  EXPECT_EQ(notifications.History().Texts()[1],
            "Schedule id=40 channel=\"2\" fireTime=2027-01-15T08:20:00Z title=\"notifTitle\" "
            "text=\"notifExplanationEnergy\" smallIcon=\"icon_0\" largeIcon=\"icon_1\" intentData=\"energy_up\"");

  EXPECT_FALSE(notifications.OpeningIntent());
  notifications.SetOpeningIntent(NotificationIntent{7, "1", {"t", "x", {}, "icon_0", "icon_1", "general_3"}});
  EXPECT_EQ(notifications.OpeningIntent()->notification.intentData, "general_3");
}

TEST(FakeStoreReview, AnswersCarryTheChosenErrors) {
  FakeStoreReview review;
  std::vector<ReviewInfoResult> infos;
  review.RequestReviewInfo([&](ReviewInfoResult r) { infos.push_back(r); });
  review.SetRequestError(ReviewError::ErrorRequestingFlow);
  review.RequestReviewInfo([&](ReviewInfoResult r) { infos.push_back(r); });
  EXPECT_EQ(infos.size(), 0u);  // held until answered
  // One answer by name releases both waiting requests, including the one made before the error was
  // set.
  review.Answers().Answer("RequestReviewInfo");
  ASSERT_EQ(infos.size(), 2u);
  // Both answers are made when given, with the error chosen by then.
  EXPECT_EQ(infos[0].error, ReviewError::ErrorRequestingFlow);
  EXPECT_FALSE(infos[0].info);

  // The error stays set until changed, so without this line the third request would carry no info
  // and the launches below would have nothing to pass.
  review.SetRequestError(ReviewError::NoError);
  review.RequestReviewInfo([&](ReviewInfoResult r) { infos.push_back(r); });
  review.Answers().Answer();
  ASSERT_TRUE(infos[2].info);
  std::vector<ReviewError> launches;
  review.LaunchReviewFlow(*infos[2].info, [&](ReviewError e) { launches.push_back(e); });
  review.SetLaunchError(ReviewError::ErrorLaunchingFlow);
  review.LaunchReviewFlow(*infos[2].info, [&](ReviewError e) { launches.push_back(e); });
  // The launches are read right after this without a lock, so the worker must have finished its
  // callbacks when the call returns.
  review.Answers().AnswerOnWorker();
  EXPECT_EQ(launches, (std::vector<ReviewError>{ReviewError::ErrorLaunchingFlow, ReviewError::ErrorLaunchingFlow}));
  EXPECT_STREQ(ToString(ReviewError::ErrorLaunchingFlow), "ErrorLaunchingFlow");
  EXPECT_EQ(review.History().Texts().back(), "LaunchReviewFlow info=1");
}

TEST(FakeUserReports, ACreatedReportCanBeSentOrFail) {
  FakeUserReports reports;
  std::optional<UserReport> made;
  reports.CreateReport([&](std::optional<UserReport> r) { made = r; });
  reports.Answers().Answer();
  ASSERT_TRUE(made);
  made->description = "stuck on level 4";
  std::vector<bool> sent;
  reports.SendReport(*made, [&](bool ok) { sent.push_back(ok); });
  reports.SetSendSucceeds(false);
  reports.SendReport(*made, [&](bool ok) { sent.push_back(ok); });
  reports.Answers().Answer();
  // The first report was sent before success was switched off, yet it fails too, because both were
  // still waiting for their answer.
  EXPECT_EQ(sent, (std::vector<bool>{false, false}));
  EXPECT_EQ(reports.History().Texts()[1], "SendReport summary=\"Fake report\" description=\"stuck on level 4\"");
}

TEST(Services, TheStandInIsTheDefaultFakesReplaceItAndResetRestoresIt) {
  Services::Reset();
  EXPECT_NE(dynamic_cast<LocalAnalytics*>(&Services::Analytics()), nullptr);
  EXPECT_NE(dynamic_cast<LocalNotifications*>(&Services::Notifications()), nullptr);

  FakeServices fakes;
  fakes.Install();
  // The cast gives both sides the interface type, so the addresses compare as the same base
  // object.
  EXPECT_EQ(&Services::Analytics(), static_cast<IAnalytics*>(fakes.analytics.get()));
  EXPECT_EQ(&Services::UserReports(), static_cast<IUserReports*>(fakes.userReports.get()));
  Services::CrashReports().LogBreadcrumb("via the registry");
  Services::GameAnalytics().StartSession();
  EXPECT_EQ(fakes.history->Texts(), (std::vector<std::string>{"LogBreadcrumb \"via the registry\"", "StartSession"}));

  auto single = std::make_shared<FakeAnalytics>();
  // Installing one service replaces that one alone; crash reports still come from the set
  // installed earlier.
  Services::Install(single);
  EXPECT_EQ(&Services::Analytics(), static_cast<IAnalytics*>(single.get()));
  EXPECT_EQ(&Services::CrashReports(), static_cast<ICrashReports*>(fakes.crashReports.get()));

  Services::Reset();
  EXPECT_NE(dynamic_cast<LocalAnalytics*>(&Services::Analytics()), nullptr);
  EXPECT_EQ(single.use_count(), 1);  // the registry let go
}

}  // namespace

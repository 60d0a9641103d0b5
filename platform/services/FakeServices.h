#pragma once
// Every fake, sharing one call history so that a test sees the order of calls across services,
// with Install putting them all in the registry (and Services::Reset taking them out again).
#include <memory>

#include "platform/analytics/FakeAnalytics.h"
#include "platform/crashreport/FakeCrashReports.h"
#include "platform/gameanalytics/FakeGameAnalytics.h"
#include "platform/mobileanalytics/FakeMobileAnalytics.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "platform/remoteconfig/FakeRemoteConfig.h"
#include "platform/review/FakeStoreReview.h"
#include "platform/userreport/FakeUserReports.h"

namespace Platform {

struct FakeServices {
  FakeServices();

  // Installs every fake in the registry.
  void Install() const;

  std::shared_ptr<CallLog> history;
  std::shared_ptr<FakeAnalytics> analytics;
  std::shared_ptr<FakeCrashReports> crashReports;
  std::shared_ptr<FakeRemoteConfig> remoteConfig;
  std::shared_ptr<FakeGameAnalytics> gameAnalytics;
  std::shared_ptr<FakeMobileAnalytics> mobileAnalytics;
  std::shared_ptr<FakeLocalNotifications> notifications;
  std::shared_ptr<FakeStoreReview> storeReview;
  std::shared_ptr<FakeUserReports> userReports;
};

}  // namespace Platform

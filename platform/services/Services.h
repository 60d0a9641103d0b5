#pragma once
// Where the game finds the vendor services: each getter returns the installed implementation,
// by default the desktop stand-in that writes a log file. Tests install fakes and call Reset
// when done. A reference from a getter stays valid until that service is installed again or
// reset; hold the reference no longer than the call that needs it.
#include <memory>

#include "platform/analytics/IAnalytics.h"
#include "platform/crashreport/ICrashReports.h"
#include "platform/gameanalytics/IGameAnalytics.h"
#include "platform/mobileanalytics/IMobileAnalytics.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/remoteconfig/IRemoteConfig.h"
#include "platform/review/IStoreReview.h"
#include "platform/userreport/IUserReports.h"

namespace Platform {

class Services {
 public:
  // The analytics service (events, dependency check, instance id).
  static IAnalytics& Analytics();
  // The crash reporter.
  static ICrashReports& CrashReports();
  // The remote-configuration service.
  static IRemoteConfig& RemoteConfig();
  // The game-analytics service.
  static IGameAnalytics& GameAnalytics();
  // The mobile-analytics service.
  static IMobileAnalytics& MobileAnalytics();
  // Local notifications.
  static ILocalNotifications& Notifications();
  // The store's in-app review flow.
  static IStoreReview& StoreReview();
  // The user-report service.
  static IUserReports& UserReports();

  // Installs an implementation of one service (a fake in tests); empty restores the stand-in.
  static void Install(std::shared_ptr<IAnalytics> service);
  static void Install(std::shared_ptr<ICrashReports> service);
  static void Install(std::shared_ptr<IRemoteConfig> service);
  static void Install(std::shared_ptr<IGameAnalytics> service);
  static void Install(std::shared_ptr<IMobileAnalytics> service);
  static void Install(std::shared_ptr<ILocalNotifications> service);
  static void Install(std::shared_ptr<IStoreReview> service);
  static void Install(std::shared_ptr<IUserReports> service);

  // Restores the desktop stand-in of every service.
  static void Reset();
};

}  // namespace Platform

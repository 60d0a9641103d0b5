/*
 * Builds one fake per service around a single call log and hands them to the registry as shared
 * pointers, so the test and the registry own the same objects. A test can set a fake's answers
 * through the struct while the game reaches that fake through Services.
 */
#include "platform/services/FakeServices.h"

#include "platform/services/Services.h"

namespace Platform {

// The struct must declare history first: members are built in declaration order, and each fake
// takes the log from it.
FakeServices::FakeServices()
    : history(std::make_shared<CallLog>()), analytics(std::make_shared<FakeAnalytics>(history)),
      crashReports(std::make_shared<FakeCrashReports>(history)),
      remoteConfig(std::make_shared<FakeRemoteConfig>(history)),
      gameAnalytics(std::make_shared<FakeGameAnalytics>(history)),
      mobileAnalytics(std::make_shared<FakeMobileAnalytics>(history)),
      notifications(std::make_shared<FakeLocalNotifications>(history)),
      storeReview(std::make_shared<FakeStoreReview>(history)), userReports(std::make_shared<FakeUserReports>(history)) {
}

void FakeServices::Install() const {
  Services::Install(std::shared_ptr<IAnalytics>(analytics));
  Services::Install(std::shared_ptr<ICrashReports>(crashReports));
  Services::Install(std::shared_ptr<IRemoteConfig>(remoteConfig));
  Services::Install(std::shared_ptr<IGameAnalytics>(gameAnalytics));
  Services::Install(std::shared_ptr<IMobileAnalytics>(mobileAnalytics));
  Services::Install(std::shared_ptr<ILocalNotifications>(notifications));
  Services::Install(std::shared_ptr<IStoreReview>(storeReview));
  Services::Install(std::shared_ptr<IUserReports>(userReports));
}

}  // namespace Platform

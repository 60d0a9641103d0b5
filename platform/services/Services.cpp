/*
 * Keeps one slot per vendor service in a single process-wide table. A getter fills an empty slot
 * with the local implementation on first use, and an install swaps the slot's content, so game
 * code can ask for a service with no setup before it. One mutex guards the slots while they are
 * looked up or swapped; calls made on a returned reference run outside it. Reset only empties the
 * slots, and the next getter makes a new local service.
 */
#include "platform/services/Services.h"

#include <mutex>

#include "platform/analytics/LocalAnalytics.h"
#include "platform/crashreport/LocalCrashReports.h"
#include "platform/gameanalytics/LocalGameAnalytics.h"
#include "platform/mobileanalytics/LocalMobileAnalytics.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/userreport/LocalUserReports.h"

namespace Platform {
namespace {

// An empty slot means that its service has been neither asked for nor installed since the start or
// the last reset.
struct Table {
  std::mutex mutex;
  std::shared_ptr<IAnalytics> analytics;
  std::shared_ptr<ICrashReports> crashReports;
  std::shared_ptr<IRemoteConfig> remoteConfig;
  std::shared_ptr<IGameAnalytics> gameAnalytics;
  std::shared_ptr<IMobileAnalytics> mobileAnalytics;
  std::shared_ptr<ILocalNotifications> notifications;
  std::shared_ptr<IStoreReview> storeReview;
  std::shared_ptr<IUserReports> userReports;
};

// A function-local static is built on the first call, and the language makes that thread-safe, so
// the table exists whenever a service is first needed.
Table& Registry() {
  static Table table;
  return table;
}

// The caller names Local, while Interface is deduced from the slot; the member pointer lets one
// body serve every slot.
template <class Local, class Interface>
Interface& Get(std::shared_ptr<Interface> Table::*slot) {
  auto& t = Registry();
  std::lock_guard lock(t.mutex);
  auto& service = t.*slot;
  // Made under the lock, so two threads asking at once get the same instance. The constructor of a
  // local service must not call Services: the mutex is not recursive.
  if (!service) service = std::make_shared<Local>();
  return *service;
}

template <class Interface>
void Put(std::shared_ptr<Interface> Table::*slot, std::shared_ptr<Interface> service) {
  auto& t = Registry();
  // Declared outside the inner block so that it outlives the lock guard.
  std::shared_ptr<Interface> old;
  {
    std::lock_guard lock(t.mutex);
    old = std::move(t.*slot);
    t.*slot = std::move(service);
  }
  // The old service goes outside the lock: a stand-in joins its worker threads as it goes.
}

}  // namespace

IAnalytics& Services::Analytics() { return Get<LocalAnalytics>(&Table::analytics); }
ICrashReports& Services::CrashReports() { return Get<LocalCrashReports>(&Table::crashReports); }
IRemoteConfig& Services::RemoteConfig() { return Get<LocalRemoteConfig>(&Table::remoteConfig); }
IGameAnalytics& Services::GameAnalytics() { return Get<LocalGameAnalytics>(&Table::gameAnalytics); }
IMobileAnalytics& Services::MobileAnalytics() { return Get<LocalMobileAnalytics>(&Table::mobileAnalytics); }
ILocalNotifications& Services::Notifications() { return Get<LocalNotifications>(&Table::notifications); }
IStoreReview& Services::StoreReview() { return Get<LocalStoreReview>(&Table::storeReview); }
IUserReports& Services::UserReports() { return Get<LocalUserReports>(&Table::userReports); }

void Services::Install(std::shared_ptr<IAnalytics> s) { Put(&Table::analytics, std::move(s)); }
void Services::Install(std::shared_ptr<ICrashReports> s) { Put(&Table::crashReports, std::move(s)); }
void Services::Install(std::shared_ptr<IRemoteConfig> s) { Put(&Table::remoteConfig, std::move(s)); }
void Services::Install(std::shared_ptr<IGameAnalytics> s) { Put(&Table::gameAnalytics, std::move(s)); }
void Services::Install(std::shared_ptr<IMobileAnalytics> s) { Put(&Table::mobileAnalytics, std::move(s)); }
void Services::Install(std::shared_ptr<ILocalNotifications> s) { Put(&Table::notifications, std::move(s)); }
void Services::Install(std::shared_ptr<IStoreReview> s) { Put(&Table::storeReview, std::move(s)); }
void Services::Install(std::shared_ptr<IUserReports> s) { Put(&Table::userReports, std::move(s)); }

void Services::Reset() {
  // Interface is written out because it cannot be deduced from nullptr. Each slot is locked and
  // emptied on its own, so another thread may find some services reset and others not yet.
  Put<IAnalytics>(&Table::analytics, nullptr);
  Put<ICrashReports>(&Table::crashReports, nullptr);
  Put<IRemoteConfig>(&Table::remoteConfig, nullptr);
  Put<IGameAnalytics>(&Table::gameAnalytics, nullptr);
  Put<IMobileAnalytics>(&Table::mobileAnalytics, nullptr);
  Put<ILocalNotifications>(&Table::notifications, nullptr);
  Put<IStoreReview>(&Table::storeReview, nullptr);
  Put<IUserReports>(&Table::userReports, nullptr);
}

}  // namespace Platform

/*
 * Logs each call on the caller's thread and answers from a worker thread, with success every time.
 */
#include "platform/userreport/LocalUserReports.h"

#include "engine/io/Application.h"
#include "platform/userreport/UserReportCalls.h"

namespace Platform {

LocalUserReports::LocalUserReports() : _log("userreport.log") {}

void LocalUserReports::CreateReport(std::function<void(std::optional<UserReport>)> onDone) {
  _log.Write(UserReportCalls::CreateReport());
  // Built before the hand-over, so the version is read on the caller's thread; version 1.2 gives
  // the description "Version 1.2".
  UserReport report{"User report", "Version " + Engine::Application::version()};
  _workers.Run([report, onDone = std::move(onDone)] {
    if (onDone) onDone(report);
  });
}

void LocalUserReports::SendReport(const UserReport& report, std::function<void(bool)> onDone) {
  _log.Write(UserReportCalls::SendReport(report));
  _workers.Run([onDone = std::move(onDone)] {
    if (onDone) onDone(true);
  });
}

}  // namespace Platform

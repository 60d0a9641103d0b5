/*
 * Records each call at once and holds a closure that gives the answer later. The outcome is read
 * when the answer is given, not when the call is made, so a test may still change it in between.
 */
#include "platform/userreport/FakeUserReports.h"

#include "platform/userreport/UserReportCalls.h"

namespace Platform {

void FakeUserReports::CreateReport(std::function<void(std::optional<UserReport>)> onDone) {
  Record(UserReportCalls::CreateReport());
  // The closure keeps a bare this, so the fake must still exist when the answer runs.
  Answers().Add("CreateReport", [this, onDone = std::move(onDone)] {
    std::optional<UserReport> report;
    {
      std::lock_guard lock(_mutex);
      report = _report;
    }
    if (onDone) onDone(report);
  });
}

void FakeUserReports::SendReport(const UserReport& report, std::function<void(bool)> onDone) {
  Record(UserReportCalls::SendReport(report));
  Answers().Add("SendReport", [this, onDone = std::move(onDone)] {
    bool sent;
    {
      std::lock_guard lock(_mutex);
      sent = _sendSucceeds;
    }
    // Called after the lock is released, so the callback may itself use the setters without a
    // deadlock.
    if (onDone) onDone(sent);
  });
}

void FakeUserReports::SetCreatedReport(std::optional<UserReport> report) {
  std::lock_guard lock(_mutex);
  _report = std::move(report);
}

void FakeUserReports::SetSendSucceeds(bool succeeds) {
  std::lock_guard lock(_mutex);
  _sendSucceeds = succeeds;
}

}  // namespace Platform

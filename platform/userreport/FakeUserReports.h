#pragma once
// A recording user-report service for tests: every call goes into the call history; the
// answers are held until the test answers "CreateReport" or "SendReport" (see PendingAnswers).
#include <mutex>

#include "platform/core/FakeService.h"
#include "platform/userreport/IUserReports.h"

namespace Platform {

class FakeUserReports : public FakeService, public IUserReports {
 public:
  using FakeService::FakeService;

  void CreateReport(std::function<void(std::optional<UserReport>)> onDone) override;
  void SendReport(const UserReport& report, std::function<void(bool)> onDone) override;

  // The report answered CreateReport calls give (a fixed one at first; nothing: failure).
  void SetCreatedReport(std::optional<UserReport> report);
  // Whether answered sends succeed (true at first).
  void SetSendSucceeds(bool succeeds);

 private:
  std::mutex _mutex;
  std::optional<UserReport> _report = UserReport{"Fake report", ""};
  bool _sendSucceeds = true;
};

}  // namespace Platform

#pragma once
// The desktop stand-in of the user-report service: every call is a line of
// "<persistent data>/platform/userreport.log", and a sent report goes nowhere else.
#include "platform/core/LogFile.h"
#include "platform/core/WorkerThreads.h"
#include "platform/userreport/IUserReports.h"

namespace Platform {

class LocalUserReports : public IUserReports {
 public:
  LocalUserReports();

  void CreateReport(std::function<void(std::optional<UserReport>)> onDone) override;
  void SendReport(const UserReport& report, std::function<void(bool)> onDone) override;

 private:
  LogFile _log;
  WorkerThreads _workers;
};

}  // namespace Platform

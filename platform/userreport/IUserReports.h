#pragma once
// The user-report service behind the in-level report button: it makes a report of the app's
// state (the form the player fills in) and sends it. What a report holds and where it goes is
// the service's business. Answers arrive on a worker thread: hand them to the main thread.
#include <functional>
#include <optional>

#include "platform/userreport/UserReport.h"

namespace Platform {

class IUserReports {
 public:
  virtual ~IUserReports() = default;

  // Makes a new report; onDone runs once on a worker thread with it, or nothing on failure.
  virtual void CreateReport(std::function<void(std::optional<UserReport>)> onDone) = 0;
  // Sends a report; onDone (may be empty) runs once on a worker thread, true when it was sent.
  virtual void SendReport(const UserReport& report, std::function<void(bool)> onDone) = 0;
};

}  // namespace Platform

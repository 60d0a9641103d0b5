/*
 * Asks the service for a report, carries the answer to the main thread, and there sends the
 * report, if one was made, and runs the waiting callback.
 */
#include "Scripts/3rdParty/UserReporting.h"

#include <optional>
#include <utility>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "platform/services/Services.h"

namespace MF {

void UserReporting::CreateUserReport(std::function<void()> onDone) {
  // Stored even while a report is being made, so the latest callback replaces the one waiting
  // before.
  _onDone = std::move(onDone);
  if (_creating) return;
  _creating = true;
  Engine::Ref<UserReporting> self = this;
  Platform::Services::UserReports().CreateReport([self](std::optional<Platform::UserReport> report) {
    Engine::MainThreadDispatcher::Post([self, report = std::move(report)] {
      UserReporting* reporting = self.get();
      if (!reporting) return;
      reporting->_creating = false;
      if (report) Platform::Services::UserReports().SendReport(*report, nullptr);
      else Engine::Debug::LogWarning("The user report could not be made");
      // Taken out of the member first, so the callback may itself ask for a new report.
      if (auto done = std::exchange(reporting->_onDone, nullptr)) done();
    });
  });
}

}  // namespace MF

#pragma once
// The bug-report component the in-level settings carry: it asks the user-report service for a
// report of the app's state and sends it. What a report holds and where it goes is the service's
// business; the caller only learns when the report has been made.
#include <functional>

#include "engine/core/Component.h"

namespace MF {

class UserReporting : public Engine::Component {
 public:
  // Makes a report and sends it; onDone runs on the main thread once the report is made (or the
  // service could not make one). A second call while one is being made only waits for it.
  void CreateUserReport(std::function<void()> onDone);
  // True from a call until its report is made.
  bool IsCreatingUserReport() const { return _creating; }

 private:
  bool _creating = false;
  std::function<void()> _onDone;
};

}  // namespace MF

/*
 * Runs a piece of work and stops standard exceptions from reaching the caller; the breadcrumb is
 * logged before the exception so that it precedes the report.
 */
#include "Scripts/Menus/Map/MapErrorGuard.h"

#include <exception>

#include "Scripts/3rdParty/FirebaseController.h"
#include "engine/log/Debug.h"

namespace MF {

void RunMapGuarded(const std::string& breadcrumb, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
    if (auto* firebase = FirebaseController::Instance()) {
      firebase->SetCrashlyticsLog(breadcrumb);
      firebase->SendException(e);
    }
  }
}

}  // namespace MF

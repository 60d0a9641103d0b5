/*
 * Each call looks up the live FirebaseController anew and passes its arguments on, so nothing is
 * kept here between calls.
 */
#include "Scripts/3rdParty/CrashReports.h"

#include "Scripts/3rdParty/FirebaseController.h"

namespace MF {

void Breadcrumb(const std::string& text) {
  if (auto* firebase = FirebaseController::Instance()) firebase->SetCrashlyticsLog(text);
}

void CrashKey(const std::string& key, const std::string& value) {
  if (auto* firebase = FirebaseController::Instance()) firebase->SetCrashlyticsKeyValue(key, value);
}

void Report(const std::exception& e) {
  if (auto* firebase = FirebaseController::Instance()) firebase->SendException(e);
}

void Report(const std::string& breadcrumb, const std::exception& e, AfterReport after) {
  auto* firebase = FirebaseController::Instance();
  if (!firebase) return;
  // The breadcrumb goes ahead of the exception so that the log already describes the state when
  // the report is made.
  firebase->SetCrashlyticsLog(breadcrumb);
  firebase->SendException(e);
  if (after == AfterReport::ClearBreadcrumb) firebase->SetCrashlyticsLog("");
}

}  // namespace MF

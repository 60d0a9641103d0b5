/*
 * Turns user-report calls into a name and argument text, passing both text fields of a report
 * through CallText::Quote.
 */
#include "platform/userreport/UserReportCalls.h"

#include "platform/core/CallText.h"

namespace Platform::UserReportCalls {

Call CreateReport() { return {"CreateReport", ""}; }

Call SendReport(const UserReport& report) {
  return {"SendReport",
          "summary=" + CallText::Quote(report.summary) + " description=" + CallText::Quote(report.description)};
}

}  // namespace Platform::UserReportCalls

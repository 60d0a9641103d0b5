#pragma once
// The text form of user-report calls, shared by the log-file implementation and the fake.
#include "platform/core/Call.h"
#include "platform/userreport/UserReport.h"

namespace Platform::UserReportCalls {

Call CreateReport();
// SendReport summary="..." description="..."
Call SendReport(const UserReport& report);

}  // namespace Platform::UserReportCalls

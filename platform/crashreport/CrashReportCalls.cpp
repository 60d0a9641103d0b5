/*
 * Turns each crash-reporter call into a Call holding the method's name and its arguments as one
 * text, joined by single spaces.
 */
#include "platform/crashreport/CrashReportCalls.h"

#include "platform/core/CallText.h"

namespace Platform::CrashReportCalls {

Call LogBreadcrumb(const std::string& line) { return {"LogBreadcrumb", CallText::Quote(line)}; }

Call SetCustomKey(const std::string& key, const CustomKeyValue& value) {
  return {"SetCustomKey", CallText::Quote(key) + " " + CallText::Value(value)};
}

Call RecordException(const NonFatalReport& report) {
  // An empty stackTrace still goes through Quote, so the text has three parts for every report.
  return {"RecordException", CallText::Quote(report.type) + " " + CallText::Quote(report.message) + " " +
                                 CallText::Quote(report.stackTrace)};
}

}  // namespace Platform::CrashReportCalls

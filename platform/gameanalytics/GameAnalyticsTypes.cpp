/*
 * Maps the game-analytics enums to fixed names, which GameAnalyticsCalls puts into its call texts;
 * changing a name here changes those texts. The results are string literals, so callers never free
 * them.
 */
#include "platform/gameanalytics/GameAnalyticsTypes.h"

namespace Platform {

const char* ToString(ResourceFlow flow) {
  switch (flow) {
    case ResourceFlow::Undefined: return "Undefined";
    case ResourceFlow::Source: return "Source";
    case ResourceFlow::Sink: return "Sink";
  }
  // Reached only by a value outside the enumerators, such as a cast from 7. Without a default
  // label, compilers can warn when a new enumerator has no case.
  return "Undefined";
}

const char* ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Undefined: return "Undefined";
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Undefined";
}

const char* ToString(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Undefined: return "Undefined";
    case ErrorSeverity::Debug: return "Debug";
    case ErrorSeverity::Info: return "Info";
    case ErrorSeverity::Warning: return "Warning";
    case ErrorSeverity::Error: return "Error";
    case ErrorSeverity::Critical: return "Critical";
  }
  return "Undefined";
}

}  // namespace Platform

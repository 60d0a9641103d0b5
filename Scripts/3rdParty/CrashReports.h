#pragma once
// The game's one way to leave crash-report breadcrumbs and non-fatal reports. Every call is safe
// without a crash-report wrapper (tests, tools, the first frames of a run): it then does nothing.
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/log/Debug.h"

namespace MF {

// Whether a report's breadcrumb stays in the crash log for the reports after it.
enum class AfterReport { KeepBreadcrumb, ClearBreadcrumb };

// Whether a guard also writes the caught exception's message to the error log.
enum class GuardLog { ReportOnly, LogError };

// Adds a breadcrumb line to the crash log.
void Breadcrumb(const std::string& text);
// Sets a crash-report custom key, read beside every later report.
void CrashKey(const std::string& key, const std::string& value);
// Records the exception as a non-fatal report, with no breadcrumb of its own.
void Report(const std::exception& e);
// Adds the breadcrumb, records the exception as a non-fatal report, then (when asked) blanks the
// breadcrumb so that a later, unrelated report is not read against this one's state.
void Report(const std::string& breadcrumb, const std::exception& e, AfterReport after = AfterReport::KeepBreadcrumb);

// Runs `body`; an exception it throws is reported under `breadcrumb` and goes no further.
// `breadcrumb` is a text or a callable giving one, called only on a failure so that it can
// describe the state at the moment of the throw.
template <class B, class F>
void RunGuarded(B&& breadcrumb, F&& body, GuardLog log = GuardLog::ReportOnly) {
  try {
    std::forward<F>(body)();
  } catch (const std::exception& e) {
    if (log == GuardLog::LogError) Engine::Debug::LogError(e.what());
    if constexpr (std::is_invocable_v<B>) {
      Report(std::string(breadcrumb()), e);
    } else {
      Report(std::string(breadcrumb), e);
    }
  }
}

}  // namespace MF

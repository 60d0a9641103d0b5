#pragma once
// Values sent to the crash reporter: custom key values and non-fatal reports.
#include <exception>
#include <string>
#include <variant>

namespace Platform {

// The value of a crash-report custom key.
using CustomKeyValue = std::variant<std::string, int, float, bool>;

// A failure that did not end the app, reported with the crash reports.
struct NonFatalReport {
  std::string type;        // the exception's type name, e.g. "std::runtime_error"
  std::string message;     // what it says
  std::string stackTrace;  // where it happened, as text (may be empty)

  // A report of a caught exception.
  static NonFatalReport FromException(const std::exception& e, std::string stackTrace = {});
  bool operator==(const NonFatalReport&) const = default;
};

}  // namespace Platform

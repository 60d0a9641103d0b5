#pragma once
// One recorded call to a vendor service: its method name and its arguments as one line of text.
// The log-file implementations write exactly these lines and the fakes record exactly these
// values, so a test can compare either against the same expected text.
#include <ostream>
#include <string>

namespace Platform {

// A call to a service, as text.
struct Call {
  std::string method;  // the interface method, e.g. "LogEvent"
  std::string args;    // the arguments, formatted by CallText; empty when there are none

  // "method args", or just "method" when there are no arguments.
  std::string Text() const { return args.empty() ? method : method + " " + args; }
  bool operator==(const Call&) const = default;
};

// Prints the call's text (readable test failures).
inline std::ostream& operator<<(std::ostream& out, const Call& call) { return out << call.Text(); }

}  // namespace Platform

/*
 * Turns each analytics call into a Call value from its arguments alone, without touching any
 * state, so equal arguments give equal records wherever they are made.
 */
#include "platform/analytics/AnalyticsCalls.h"

#include "platform/core/CallText.h"

namespace Platform::AnalyticsCalls {

Call CheckDependencies() { return {"CheckDependencies", ""}; }

Call LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  std::string args = CallText::Quote(name);
  for (const auto& p : parameters) args += " " + p.name + "=" + CallText::Value(p.value);
  return {"LogEvent", args};
}

Call GetInstanceId() { return {"GetInstanceId", ""}; }

}  // namespace Platform::AnalyticsCalls

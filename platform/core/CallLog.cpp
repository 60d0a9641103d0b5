/*
 * Keeps the calls in one vector in order of arrival. Each method holds the mutex for its whole run
 * and the readers return copies, so a caller can walk a result while other threads keep adding.
 */
#include "platform/core/CallLog.h"

namespace Platform {

void CallLog::Add(Call call) {
  std::lock_guard lock(_mutex);
  _calls.push_back(std::move(call));
}

std::vector<Call> CallLog::Calls() const {
  std::lock_guard lock(_mutex);
  return _calls;
}

std::vector<Call> CallLog::CallsTo(std::string_view method) const {
  std::lock_guard lock(_mutex);
  std::vector<Call> result;
  for (const auto& call : _calls)
    if (call.method == method) result.push_back(call);
  return result;
}

std::vector<std::string> CallLog::Texts() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> result;
  result.reserve(_calls.size());
  for (const auto& call : _calls) result.push_back(call.Text());
  return result;
}

std::size_t CallLog::Size() const {
  std::lock_guard lock(_mutex);
  return _calls.size();
}

// Empties the log for every fake that shares it.
void CallLog::Clear() {
  std::lock_guard lock(_mutex);
  _calls.clear();
}

}  // namespace Platform

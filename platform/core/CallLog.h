#pragma once
// The ordered record of calls of one or more fakes. Several fakes may share one log so that a
// test sees the order of calls across services (an event, then a crash key, then a breadcrumb).
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Call.h"

namespace Platform {

class CallLog {
 public:
  // Appends a call; safe from any thread.
  void Add(Call call);
  // Every call so far, oldest first.
  std::vector<Call> Calls() const;
  // The calls of one method, oldest first.
  std::vector<Call> CallsTo(std::string_view method) const;
  // The text of every call ("method args"), oldest first.
  std::vector<std::string> Texts() const;
  // Number of calls so far.
  std::size_t Size() const;
  // Forgets every call.
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<Call> _calls;
};

}  // namespace Platform

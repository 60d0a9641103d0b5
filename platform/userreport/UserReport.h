#pragma once
// A report of a problem, made by the user-report service and sent by it.
#include <string>

namespace Platform {

struct UserReport {
  std::string summary;      // one line
  std::string description;  // free text (what the player wrote, the app's state)
  bool operator==(const UserReport&) const = default;
};

}  // namespace Platform

#pragma once
// Values exchanged with the game-analytics service.
#include <map>
#include <string>
#include <variant>

namespace Platform {

// The game's keys for the game-analytics service. They are settings (see PlatformSettings),
// never part of the source, and never logged.
struct GameAnalyticsKeys {
  std::string gameKey;
  std::string secretKey;
  // Both keys are given.
  bool IsSet() const { return !gameKey.empty() && !secretKey.empty(); }
};

// Whether a resource event adds to the player's balance or takes from it.
enum class ResourceFlow { Undefined = 0, Source = 1, Sink = 2 };

// The state of a progression (a level, a tutorial step) reported by a progression event.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// How bad a reported error is.
enum class ErrorSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

// The names of the values above, e.g. "Source", "Complete", "Warning".
const char* ToString(ResourceFlow flow);
const char* ToString(ProgressionStatus status);
const char* ToString(ErrorSeverity severity);

// A custom field value of a design event.
using DesignFieldValue = std::variant<std::string, long, double>;
// The custom fields of a design event, by name.
using DesignFields = std::map<std::string, DesignFieldValue>;

}  // namespace Platform

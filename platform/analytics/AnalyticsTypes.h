#pragma once
// Values exchanged with the analytics service: the dependency-check answer and event parameters.
#include <string>
#include <variant>

namespace Platform {

// The answer of the dependency check: the service can be used only when Available.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// The status's name, e.g. "UnavailableMissing".
const char* ToString(DependencyStatus status);

// One named event parameter holding a string, an integer or a floating value.
struct EventParameter {
  using Value = std::variant<std::string, long, double>;

  EventParameter(std::string parameterName, std::string text)
      : name(std::move(parameterName)), value(std::move(text)) {}
  EventParameter(std::string parameterName, const char* text)
      : name(std::move(parameterName)), value(std::string(text ? text : "")) {}
  EventParameter(std::string parameterName, long number) : name(std::move(parameterName)), value(number) {}
  EventParameter(std::string parameterName, int number)
      : name(std::move(parameterName)), value(static_cast<long>(number)) {}
  EventParameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}

  std::string name;
  Value value;
  bool operator==(const EventParameter&) const = default;
};

}  // namespace Platform

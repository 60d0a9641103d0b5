#pragma once
// The board's standard failures: a description the code does not handle, and a missing piece of
// the scene that the board cannot work without.
#include <stdexcept>
#include <string>

namespace MF::Factory {

// A block, slot or obstacle description that has no implementation.
class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
  explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

// A required scene component (such as the block factory) is missing.
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A required argument is missing; names the parameter.
class ArgumentNullError : public std::invalid_argument {
 public:
  ArgumentNullError(std::string paramName, const std::string& message)
      : std::invalid_argument(message), _paramName(std::move(paramName)) {}
  // The missing parameter's name.
  const std::string& ParamName() const { return _paramName; }

 private:
  std::string _paramName;
};

}  // namespace MF::Factory

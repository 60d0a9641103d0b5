#pragma once
// A remote-configuration value: the text the service holds, with its readings as the common
// types. A reading that does not fit (a bool from "maybe") is empty, so the reader decides.
#include <optional>
#include <string>
#include <variant>

namespace Platform {

// Where an active value comes from.
enum class ValueSource {
  Static,   // no value at all: reads as "", false, 0
  Default,  // registered by the app as a default
  Remote,   // fetched from the service and activated
};

// The source's name, e.g. "Remote".
const char* ToString(ValueSource source);

class RemoteValue {
 public:
  // The static value of a key that has none.
  RemoteValue() = default;
  RemoteValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

  // The value as text.
  const std::string& AsString() const { return _text; }
  // The value as a boolean: "true", "1", "yes", "on", "t", "y" or "false", "0", "no", "off",
  // "f", "n", "" (any case); anything else is empty.
  std::optional<bool> AsBool() const;
  // The value as a whole number when the whole text is one.
  std::optional<long> AsLong() const;
  // The value as a floating number when the whole text is one.
  std::optional<double> AsDouble() const;
  // Where the value comes from.
  ValueSource Source() const { return _source; }

  bool operator==(const RemoteValue&) const = default;

 private:
  std::string _text;
  ValueSource _source = ValueSource::Static;
};

// A default value registered by the app for one key.
struct RemoteDefault {
  using Value = std::variant<bool, long, double, std::string>;

  RemoteDefault(std::string defaultKey, bool flag) : key(std::move(defaultKey)), value(flag) {}
  RemoteDefault(std::string defaultKey, long number) : key(std::move(defaultKey)), value(number) {}
  RemoteDefault(std::string defaultKey, int number) : key(std::move(defaultKey)), value(static_cast<long>(number)) {}
  RemoteDefault(std::string defaultKey, double number) : key(std::move(defaultKey)), value(number) {}
  RemoteDefault(std::string defaultKey, std::string text) : key(std::move(defaultKey)), value(std::move(text)) {}
  RemoteDefault(std::string defaultKey, const char* text)
      : key(std::move(defaultKey)), value(std::string(text ? text : "")) {}

  // The value as the service keeps it: text ("true"/"false" for booleans).
  std::string Text() const;

  std::string key;
  Value value;
};

}  // namespace Platform

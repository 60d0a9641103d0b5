#pragma once
// Strict reading of configuration JSON: every field of a record must be present with the right
// type, and a member the record does not know is an error too (a misspelt field name would
// otherwise be silently ignored). Each fault throws ConfigurationError with the file and the
// path of the field.
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Configuration/ConfigurationError.h"

namespace MF::Configuration {

// A JSON value with the place it came from.
struct JsonNode {
  const nlohmann::json& value;
  const std::string& file;
  std::string path;

  // Throws ConfigurationError about this node.
  [[noreturn]] void Fail(const std::string& problem) const { throw ConfigurationError(file, path, problem); }
  // The child node of an object member or array element.
  JsonNode Member(const std::string& name) const {
    return {value.at(name), file, path.empty() ? name : path + "." + name};
  }
  JsonNode Element(size_t i) const { return {value.at(i), file, path + "[" + std::to_string(i) + "]"}; }
};

// The names of an enumeration's values, in value order from 0 (for enums authored by name).
template <class E>
struct EnumNames;

// The node's whole number; nothing when it lies beyond the range of long long. Fails on a node
// that is not a whole number.
std::optional<long long> WholeNumber(const JsonNode& n);

void ReadValue(const JsonNode& n, bool& out);
void ReadValue(const JsonNode& n, int& out);
void ReadValue(const JsonNode& n, float& out);
void ReadValue(const JsonNode& n, std::string& out);

// An enumeration: its value's name, or its integer value.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const JsonNode& n, E& out) {
  const auto& names = EnumNames<E>::Names;
  const int count = static_cast<int>(std::size(names));
  if (n.value.is_string()) {
    const std::string text = n.value.get<std::string>();
    for (int i = 0; i < count; ++i)
      if (text == names[i]) {
        out = static_cast<E>(i);
        return;
      }
    std::string known;
    for (int i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i]);
    n.Fail("unknown value \"" + text + "\" (expected one of " + known + ")");
  }
  if (n.value.is_number_integer()) {
    const std::optional<long long> v = WholeNumber(n);
    if (!v || *v < 0 || *v >= count) n.Fail("value " + n.value.dump() + " is out of range");
    out = static_cast<E>(*v);
    return;
  }
  n.Fail("expected a name or an integer");
}

template <class T>
void ReadValue(const JsonNode& n, std::vector<T>& out) {
  if (!n.value.is_array()) n.Fail("expected an array");
  out.clear();
  out.reserve(n.value.size());
  for (size_t i = 0; i < n.value.size(); ++i) {
    T item{};
    ReadValue(n.Element(i), item);
    out.push_back(std::move(item));
  }
}

// Reads the members of one JSON object, then refuses members nobody read.
class ObjectReader {
 public:
  explicit ObjectReader(const JsonNode& node) : _node(node) {
    if (!node.value.is_object()) node.Fail("expected an object");
  }

  // Reads a required member.
  template <class T>
  ObjectReader& Read(const char* name, T& out) {
    _read.insert(name);
    if (!_node.value.contains(name)) {
      const std::string where = _node.path.empty() ? name : _node.path + "." + name;
      throw ConfigurationError(_node.file, where, "missing field");
    }
    ReadValue(_node.Member(name), out);
    return *this;
  }

  // Fails on the first member that was not read.
  void Finish() const {
    for (const auto& item : _node.value.items())
      if (!_read.count(item.key())) {
        const std::string where = _node.path.empty() ? item.key() : _node.path + "." + item.key();
        throw ConfigurationError(_node.file, where, "unknown field");
      }
  }

 private:
  const JsonNode& _node;
  std::set<std::string> _read;
};

}  // namespace MF::Configuration

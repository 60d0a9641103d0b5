#pragma once
// The engine's JSON form of a record, as the second save version wrote it: an object whose
// members are the record's public fields by name, a big number as {"_exponent", "_precision"}
// and a map as {"m_keys", "m_values"}. The reader behaves like the engine's: a member that is
// present and fits overwrites its field, an absent member keeps the field's default, and a
// member of another JSON type (or out of the field's range) is skipped. A partly wrong file thus
// still gives every field it can, and no value in it can fail the whole record.
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Utilities/Math/InfNumber.h"

namespace MF::Save::LegacyJson {

// A map of the serializable dictionary family whose values are stored as they are.
template <class T>
concept Dictionary = requires {
  typename T::serializable_dictionary_storage;
}
&&std::is_same_v<typename T::serializable_dictionary_storage, typename T::mapped_type>;

// Conversions of one JSON value into a field's type: true and `out` set when the value fits,
// false and `out` untouched otherwise.
bool ReadValue(const nlohmann::json& value, int& out);
bool ReadValue(const nlohmann::json& value, float& out);
bool ReadValue(const nlohmann::json& value, double& out);
bool ReadValue(const nlohmann::json& value, bool& out);
bool ReadValue(const nlohmann::json& value, InfNumber& out);

// An enumeration as its integer (any integer: the range is checked where the field is named).
template <class E>
requires std::is_enum_v<E>
bool ReadValue(const nlohmann::json& value, E& out) {
  int number = 0;
  if (!ReadValue(value, number)) return false;
  out = static_cast<E>(number);
  return true;
}

// An array whose every element fits; one element that does not skips the whole array.
template <class T>
bool ReadValue(const nlohmann::json& value, std::vector<T>& out) {
  if (!value.is_array()) return false;
  std::vector<T> items;
  items.reserve(value.size());
  for (const nlohmann::json& element : value) {
    T item{};
    if (!ReadValue(element, item)) return false;
    items.push_back(item);
  }
  out = std::move(items);
  return true;
}

// A map rebuilt from its two arrays, only when both fit and have the same length; otherwise the
// map keeps what it holds.
template <Dictionary Map>
bool ReadValue(const nlohmann::json& value, Map& out) {
  if (!value.is_object()) return false;
  std::vector<typename Map::key_type> keys;
  std::vector<typename Map::mapped_type> values;
  const auto k = value.find("m_keys");
  const auto v = value.find("m_values");
  if (k == value.end() || v == value.end() || !ReadValue(*k, keys) || !ReadValue(*v, values)) return false;
  if (keys.size() != values.size()) return false;
  out.m_keys = std::move(keys);
  out.m_values = std::move(values);
  out.OnAfterDeserialize();
  return true;
}

// Reads the members of one JSON object into the fields a record names, member by member.
class Reader {
 public:
  explicit Reader(const nlohmann::json& object) : _object(object) {}

  // A field read from the member of that name, when present and fitting.
  template <class T>
  void operator()(const char* name, T& field) const {
    if (const nlohmann::json* member = Member(name)) ReadValue(*member, field);
  }

  // An enumeration field whose values are 0 to count - 1; other numbers are skipped.
  template <class E>
  void Enum(const char* name, const char* className, E& field, int count) const {
    (void)className;
    int number = 0;
    const nlohmann::json* member = Member(name);
    if (member && ReadValue(*member, number) && number >= 0 && number < count) field = static_cast<E>(number);
  }

  // The kinds of the record field lists: all read by the field's type here.
  template <class T>
  void Int(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void Bool(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void Single(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void Double(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void Number(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void IntArray(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void BoolArray(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void IntList(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void BoolList(const char* name, T& field) const {
    (*this)(name, field);
  }
  template <class T>
  void Map(const char* name, T& field) const {
    (*this)(name, field);
  }
  // Private fields were never in these files.
  template <class T>
  void PrivateInt(const char*, T&) const {}

 private:
  const nlohmann::json* Member(const char* name) const {
    if (!_object.is_object()) return nullptr;
    const auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
  }

  const nlohmann::json& _object;
};

// The JSON value of one field.
inline nlohmann::ordered_json WriteValue(int value) { return value; }
inline nlohmann::ordered_json WriteValue(float value) { return static_cast<double>(value); }
inline nlohmann::ordered_json WriteValue(double value) { return value; }
inline nlohmann::ordered_json WriteValue(bool value) { return value; }
nlohmann::ordered_json WriteValue(const InfNumber& value);

template <class E>
requires std::is_enum_v<E> nlohmann::ordered_json WriteValue(E value) { return static_cast<int>(value); }

template <class T>
nlohmann::ordered_json WriteValue(const std::vector<T>& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const T& value : values) array.push_back(WriteValue(static_cast<T>(value)));
  return array;
}

// A map as its two arrays, in the map's order.
template <Dictionary Map>
nlohmann::ordered_json WriteValue(const Map& map) {
  nlohmann::ordered_json keys = nlohmann::ordered_json::array(), values = nlohmann::ordered_json::array();
  for (const auto& [key, value] : map) {
    keys.push_back(WriteValue(key));
    values.push_back(WriteValue(value));
  }
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  object["m_keys"] = std::move(keys);
  object["m_values"] = std::move(values);
  return object;
}

// Writes the fields a record names as members of one JSON object, in the order named.
class Writer {
 public:
  template <class T>
  void operator()(const char* name, const T& field) {
    _object[name] = WriteValue(field);
  }
  template <class E>
  void Enum(const char* name, const char* className, const E& field, int count) {
    (void)className;
    (void)count;
    _object[name] = WriteValue(field);
  }

  // The kinds of the record field lists: all written by the field's type here.
  template <class T>
  void Int(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void Bool(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void Single(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void Double(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void Number(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void IntArray(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void BoolArray(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void IntList(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void BoolList(const char* name, const T& field) {
    (*this)(name, field);
  }
  template <class T>
  void Map(const char* name, const T& field) {
    (*this)(name, field);
  }
  // Private fields were never in these files.
  template <class T>
  void PrivateInt(const char*, const T&) {}

  // The object written so far.
  const nlohmann::ordered_json& Object() const { return _object; }

 private:
  nlohmann::ordered_json _object = nlohmann::ordered_json::object();
};

}  // namespace MF::Save::LegacyJson

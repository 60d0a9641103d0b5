#pragma once
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/SerializableDictionary/SerializableDictionaryBase.h"

namespace MF {

// The holder of a value that the serializer cannot put into an array directly; a storage type
// derives from it.
template <class TData>
struct SerializableDictionaryStorage {
  TData data{};
};

// A serializable map. With two type parameters the values are stored as they are; with a third
// (a type derived from SerializableDictionaryStorage<TValue>) each value is stored wrapped.
template <class TKey, class TValue, class TValueStorage = void>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage> {
  static_assert(std::is_base_of_v<SerializableDictionaryStorage<TValue>, TValueStorage>,
                "the storage type must derive from SerializableDictionaryStorage<TValue>");
  using Base = SerializableDictionaryBase<TKey, TValue, TValueStorage>;

 public:
  SerializableDictionary() = default;
  // Sets every entry of another map in turn (a key met twice keeps the later value).
  template <class Map>
  explicit SerializableDictionary(const Map& other) {
    this->CopyFrom(other);
  }

 protected:
  void SetValue(std::vector<TValueStorage>& storage, int i, const TValue& value) override {
    storage[i] = TValueStorage{};
    storage[i].data = value;
  }
  TValue GetValue(const std::vector<TValueStorage>& storage, int i) override { return storage[i].data; }
};

template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue, void> : public SerializableDictionaryBase<TKey, TValue, TValue> {
 public:
  SerializableDictionary() = default;
  // Sets every entry of another map in turn (a key met twice keeps the later value).
  template <class Map>
  explicit SerializableDictionary(const Map& other) {
    this->CopyFrom(other);
  }
  SerializableDictionary(std::initializer_list<std::pair<TKey, TValue>> entries) {
    for (const auto& [k, v] : entries) this->Set(k, v);
  }

 protected:
  void SetValue(std::vector<TValue>& storage, int i, const TValue& value) override { storage[i] = value; }
  TValue GetValue(const std::vector<TValue>& storage, int i) override { return storage[i]; }
};

}  // namespace MF

// The JSON form of every map whose values are stored as they are is declared here and defined in
// SerializableDictionaryJson.h, which only the files that read or write JSON include (the JSON
// library is a heavy include). A conversion without that header fails to compile rather than
// falling to the library's generic container conversions.
template <class T>
requires requires {
  typename T::serializable_dictionary_storage;
} && std::is_same_v<typename T::serializable_dictionary_storage, typename T::mapped_type>
struct nlohmann::adl_serializer<T, void>;

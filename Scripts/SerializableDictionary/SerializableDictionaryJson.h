#pragma once
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/SerializableDictionary/SerializableDictionary.h"

// The JSON form {"m_keys": [...], "m_values": [...]} of every map whose values are stored as they
// are (the concrete forms included); an enumeration is written as its integer. A specialisation
// of the serializer, rather than free functions, so that derived forms never fall to the
// library's generic container conversions.
template <class T>
requires requires {
  typename T::serializable_dictionary_storage;
} && std::is_same_v<typename T::serializable_dictionary_storage, typename T::mapped_type>
struct nlohmann::adl_serializer<T, void> {
  static void to_json(nlohmann::json& j, const T& map) {
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const auto& [k, v] : map) {
      keys.push_back(k);
      values.push_back(v);
    }
    j = nlohmann::json{{"m_keys", std::move(keys)}, {"m_values", std::move(values)}};
  }

  // Reads the two arrays (each when present) and rebuilds the map as OnAfterDeserialize does.
  static void from_json(const nlohmann::json& j, T& map) {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;
    if (j.contains("m_keys") && j.at("m_keys").is_array()) map.m_keys = j.at("m_keys").template get<std::vector<Key>>();
    if (j.contains("m_values") && j.at("m_values").is_array())
      map.m_values = j.at("m_values").template get<std::vector<Value>>();
    map.OnAfterDeserialize();
  }
};

/*
 * Checks in what order the dictionary lists its entries and how they pass through two parallel
 * arrays, m_keys and m_values. OnBeforeSerialize fills the arrays from the entries;
 * OnAfterDeserialize sets entries from them and then drops them, and the JSON form carries the
 * same pair. Entries flattens a map into a vector of pairs, so one comparison covers order as well
 * as content.
 */
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Scripts/SerializableDictionary/IntDict.h"
#include "Scripts/SerializableDictionary/SerializableDictionary.h"
#include "Scripts/SerializableDictionary/SerializableDictionaryJson.h"

namespace MF {
namespace {

using Dictionary::IntDict;
using Pairs = std::vector<std::pair<int, int>>;

Pairs Entries(const SerializableDictionary<int, int>& map) {
  Pairs out;
  for (const auto& [k, v] : map) out.emplace_back(k, v);
  return out;
}

TEST(SerializableDictionaryOrder, FollowsAdditionsAndReusesFreedPlacesLastFreedFirst) {
  IntDict map;
  for (int k : {10, 20, 30, 40}) map.Add(k, k + 1);
  map.Remove(20);
  map.Remove(40);
  map.Add(50, 51);  // takes 40's place (the most recently freed)
  map.Add(60, 61);  // then 20's
  map.Add(70, 71);  // then the end
  // Counting places from 0, the removals freed 1 and then 3, so 50 sits at 3, 60 at 1 and 70 at
  // the new place 4.
  EXPECT_EQ(Entries(map), (Pairs{{10, 11}, {60, 61}, {30, 31}, {50, 51}, {70, 71}}));

  map.Set(10, 99);  // an existing key keeps its place
  map[30] = 33;
  EXPECT_EQ(Entries(map).front(), (std::pair{10, 99}));
  EXPECT_EQ(Entries(map)[2], (std::pair{30, 33}));

  map.Clear();
  map.Add(5, 0);
  map.Add(4, 0);
  EXPECT_EQ(map.Keys(), (std::vector<int>{5, 4}));
}

TEST(SerializableDictionaryOrder, RemovedThenReAddedKeyReturnsToItsPlace) {
  IntDict map;
  for (int k : {1, 2, 3}) map.Add(k, 0);
  map.Remove(2);
  // The key itself is not remembered: 2 returns to the middle because its place is the only free
  // one.
  map.Add(2, 7);
  EXPECT_EQ(map.Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(map.Remove(9));
  // Add refuses a key already present, unlike Set, which overwrites its value.
  EXPECT_THROW(map.Add(1, 0), std::invalid_argument);
  EXPECT_THROW(static_cast<const IntDict&>(map).At(9), std::out_of_range);
}

TEST(SerializableDictionaryRebuild, SetsKeysInArrayOrderSoLaterDuplicatesWin) {
  IntDict map;
  map.m_keys = std::vector<int>{1, 2, 1};
  map.m_values = std::vector<int>{5, 6, 7};
  map.OnAfterDeserialize();
  // Key 1 is set to 5 and later to 7, but keeps the first place it was given.
  EXPECT_EQ(Entries(map), (Pairs{{1, 7}, {2, 6}}));
  EXPECT_FALSE(map.m_keys.has_value());
  EXPECT_FALSE(map.m_values.has_value());
  map.OnAfterDeserialize();  // arrays gone: nothing changes
  EXPECT_EQ(Entries(map), (Pairs{{1, 7}, {2, 6}}));
}

TEST(SerializableDictionaryRebuild, MismatchedOrMissingArraysLeaveEverythingAsItWas) {
  IntDict map;
  map.Add(9, 9);
  map.m_keys = std::vector<int>{1, 2, 3};
  map.m_values = std::vector<int>{5, 6};
  map.OnAfterDeserialize();
  // Three keys against two values: the rebuild is refused before the old entry 9 is touched, and
  // the arrays stay.
  EXPECT_EQ(Entries(map), (Pairs{{9, 9}}));
  EXPECT_EQ(map.m_keys->size(), 3u);
  EXPECT_EQ(map.m_values->size(), 2u);

  map.m_values.reset();
  map.OnAfterDeserialize();
  EXPECT_EQ(Entries(map), (Pairs{{9, 9}}));
}

TEST(SerializableDictionarySerialize, WritesArraysInEnumerationOrder) {
  IntDict map;
  for (int k : {3, 1, 2}) map.Add(k, k * 10);
  map.Remove(1);
  map.Add(8, 80);
  map.OnBeforeSerialize();
  // 8 took the place freed by 1, so it is written between 3 and 2.
  EXPECT_EQ(*map.m_keys, (std::vector<int>{3, 8, 2}));
  EXPECT_EQ(*map.m_values, (std::vector<int>{30, 80, 20}));

  IntDict empty;
  empty.OnBeforeSerialize();
  // An empty map writes arrays that are present but empty, not absent ones.
  ASSERT_TRUE(empty.m_keys && empty.m_values);
  EXPECT_TRUE(empty.m_keys->empty() && empty.m_values->empty());
  empty.OnAfterDeserialize();
  EXPECT_EQ(empty.Count(), 0u);
}

TEST(SerializableDictionarySerialize, JsonFormRoundTripsWithOrder) {
  enum class Kind { None, Simple, Rocket };
  SerializableDictionary<Kind, bool> seen{{Kind::Rocket, true}, {Kind::Simple, false}};
  const nlohmann::json j = seen;
  // Enum keys are written as their numbers, Rocket as 2 and Simple as 1.
  EXPECT_EQ(j, nlohmann::json::parse(R"({"m_keys": [2, 1], "m_values": [true, false]})"));

  const auto back = j.get<SerializableDictionary<Kind, bool>>();
  EXPECT_EQ(back.Keys(), (std::vector<Kind>{Kind::Rocket, Kind::Simple}));
  // Reading from JSON has already rebuilt the entries and dropped the arrays.
  EXPECT_FALSE(back.m_keys.has_value());

  const auto legacy = nlohmann::json::parse(R"({"m_keys": [4, 4], "m_values": [1, 2]})").get<IntDict>();
  EXPECT_EQ(legacy.At(4), 2);
}

// As the third template argument, this makes m_values hold boxes, with each float in data.
struct FloatBox : SerializableDictionaryStorage<float> {};

TEST(SerializableDictionaryStorage, WrapsEachValueInItsStorageType) {
  SerializableDictionary<int, float, FloatBox> map;
  map.Add(1, 1.5f);
  map.Add(2, 2.5f);
  map.OnBeforeSerialize();
  ASSERT_EQ(map.m_values->size(), 2u);
  EXPECT_FLOAT_EQ((*map.m_values)[1].data, 2.5f);
  (*map.m_values)[0].data = 9.f;
  map.OnAfterDeserialize();
  EXPECT_FLOAT_EQ(map.At(1), 9.f);
}

TEST(SerializableDictionaryCopy, ConstructorAndCopyFromSetEntriesInTurn) {
  const std::vector<std::pair<int, int>> source = {{1, 1}, {2, 2}, {1, 3}};
  const SerializableDictionary<int, int> built(source);
  EXPECT_EQ(Entries(built), (Pairs{{1, 3}, {2, 2}}));

  IntDict target;
  target.Add(7, 7);
  target.CopyFrom(std::map<int, int>{{5, 50}, {6, 60}});
  // CopyFrom replaces the old contents, so 7 is gone.
  EXPECT_EQ(target.Keys(), (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace MF

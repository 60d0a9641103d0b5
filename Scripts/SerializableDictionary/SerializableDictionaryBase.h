#pragma once
// A hash map that can be written as two parallel arrays (the engine's field serializer stores
// only arrays; in JSON it is {"m_keys": [...], "m_values": [...]}).
//
// Enumeration order is part of the contract: entries come in the order they were added, an
// entry added after removals takes the place of the most recently removed one (freed places are
// reused last-freed first), setting an existing key keeps its place, and Clear starts anew. The
// battle relies on it for the order of attack colours, so the map keeps its entries in a slot
// array with a free list rather than trusting the order of an unordered container.
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace MF {

template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<const TKey, TValue>;
  using serializable_dictionary_storage = TValueStorage;

  SerializableDictionaryBase() = default;
  virtual ~SerializableDictionaryBase() = default;
  SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase(SerializableDictionaryBase&&) noexcept = default;
  SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) noexcept = default;

  // Serialized copies of the entries; present only from OnBeforeSerialize to OnAfterDeserialize.
  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;

  // Walks the live entries in enumeration order.
  template <class Slot, class Ref>
  class BasicIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SerializableDictionaryBase::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = Ref&;
    using pointer = Ref*;

    BasicIterator() = default;
    BasicIterator(Slot* slots, size_t index, size_t end) : _slots(slots), _index(index), _end(end) { Skip(); }
    reference operator*() const { return *_slots[_index].entry; }
    pointer operator->() const { return &*_slots[_index].entry; }
    BasicIterator& operator++() {
      ++_index;
      Skip();
      return *this;
    }
    BasicIterator operator++(int) {
      auto t = *this;
      ++*this;
      return t;
    }
    bool operator==(const BasicIterator& o) const { return _index == o._index; }

   private:
    void Skip() {
      while (_index < _end && !_slots[_index].entry) ++_index;
    }
    Slot* _slots = nullptr;
    size_t _index = 0;
    size_t _end = 0;
  };

 private:
  struct SlotEntry {
    std::optional<value_type> entry;
    size_t nextFree = 0;
    SlotEntry() = default;
    SlotEntry(const SlotEntry& o) : nextFree(o.nextFree) {
      if (o.entry) entry.emplace(*o.entry);
    }
    SlotEntry& operator=(const SlotEntry& o) {
      if (this != &o) {
        entry.reset();
        if (o.entry) entry.emplace(*o.entry);
        nextFree = o.nextFree;
      }
      return *this;
    }
    SlotEntry(SlotEntry&& o) noexcept : nextFree(o.nextFree) {
      if (o.entry) entry.emplace(std::move(*o.entry));
    }
    SlotEntry& operator=(SlotEntry&& o) noexcept {
      if (this != &o) {
        entry.reset();
        if (o.entry) entry.emplace(std::move(*o.entry));
        nextFree = o.nextFree;
      }
      return *this;
    }
  };

 public:
  using iterator = BasicIterator<SlotEntry, value_type>;
  using const_iterator = BasicIterator<const SlotEntry, const value_type>;

  iterator begin() { return iterator(_slots.data(), 0, _slots.size()); }
  iterator end() { return iterator(_slots.data(), _slots.size(), _slots.size()); }
  const_iterator begin() const { return const_iterator(_slots.data(), 0, _slots.size()); }
  const_iterator end() const { return const_iterator(_slots.data(), _slots.size(), _slots.size()); }

  // Number of entries.
  size_t Count() const { return _index.size(); }
  size_t size() const { return _index.size(); }
  bool empty() const { return _index.empty(); }

  // True when the key has an entry.
  bool ContainsKey(const TKey& key) const { return _index.count(key) != 0; }
  bool contains(const TKey& key) const { return ContainsKey(key); }

  // Adds a new entry; a key that is already present is an error (as in the platform's map).
  void Add(const TKey& key, const TValue& value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
    Insert(key, value);
  }

  // Sets a key's value: an existing entry keeps its place, a new one is added.
  void Set(const TKey& key, const TValue& value) {
    auto it = _index.find(key);
    if (it != _index.end()) _slots[it->second].entry->second = value;
    else Insert(key, value);
  }

  // The value of a key, made (default) when missing, like the platform's indexer on write.
  TValue& operator[](const TKey& key) {
    auto it = _index.find(key);
    if (it != _index.end()) return _slots[it->second].entry->second;
    return Insert(key, TValue{});
  }

  // The value of a present key; a missing key is an error.
  const TValue& At(const TKey& key) const {
    auto it = _index.find(key);
    if (it == _index.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return _slots[it->second].entry->second;
  }
  TValue& At(const TKey& key) {
    return const_cast<TValue&>(static_cast<const SerializableDictionaryBase&>(*this).At(key));
  }

  // Copies the value of a key into value; false when the key is missing.
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    value = _slots[it->second].entry->second;
    return true;
  }

  // Removes a key's entry; false when there was none. Its place is reused by the next addition.
  bool Remove(const TKey& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    const size_t slot = it->second;
    _index.erase(it);
    _slots[slot].entry.reset();
    _slots[slot].nextFree = _freeHead;
    _freeHead = slot + 1;  // 0 means no free slot
    return true;
  }

  // Empties the map; the order starts anew.
  void Clear() {
    _slots.clear();
    _index.clear();
    _freeHead = 0;
  }

  // The keys and the values in enumeration order.
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(Count());
    for (const auto& [k, v] : *this) keys.push_back(k);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    values.reserve(Count());
    for (const auto& [k, v] : *this) values.push_back(v);
    return values;
  }

  // Clears this map, then sets every entry of the given map in turn.
  template <class Map>
  void CopyFrom(const Map& other) {
    Clear();
    for (const auto& [k, v] : other) Set(k, v);
  }

  // Writes the entries, in enumeration order, into fresh arrays of exactly Count elements.
  virtual void OnBeforeSerialize() {
    std::vector<TKey> keys;
    std::vector<TValueStorage> values(Count());
    keys.reserve(Count());
    int i = 0;
    for (const auto& [k, v] : *this) {
      keys.push_back(k);
      SetValue(values, i++, v);
    }
    m_keys = std::move(keys);
    m_values = std::move(values);
  }

  // Rebuilds the map from the arrays when both exist with the same length, then drops them;
  // otherwise leaves the map and the arrays as they are.
  virtual void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    Clear();
    for (size_t i = 0; i < m_keys->size(); ++i) Set((*m_keys)[i], GetValue(*m_values, static_cast<int>(i)));
    m_keys.reset();
    m_values.reset();
  }

 protected:
  // Stores a value in slot i of the storage array.
  virtual void SetValue(std::vector<TValueStorage>& storage, int i, const TValue& value) = 0;
  // Reads the value stored in slot i.
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, int i) = 0;

 private:
  TValue& Insert(const TKey& key, const TValue& value) {
    size_t slot;
    if (_freeHead != 0) {
      slot = _freeHead - 1;
      _freeHead = _slots[slot].nextFree;
    } else {
      slot = _slots.size();
      _slots.emplace_back();
    }
    _slots[slot].entry.emplace(key, value);
    _index.emplace(key, slot);
    return _slots[slot].entry->second;
  }

  std::vector<SlotEntry> _slots;
  std::unordered_map<TKey, size_t> _index;
  size_t _freeHead = 0;  // 1 + the most recently freed slot, or 0
};

}  // namespace MF

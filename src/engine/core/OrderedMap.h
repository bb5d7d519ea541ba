#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that is walked in insertion order. Adding or removing a key invalidates references to its values.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  bool Contains(const K& key) const { return Index.contains(key); }
  const V* Find(const K& key) const {
    const auto found = Index.find(key);
    return found == Index.end() ? nullptr : &Entries[found->second].second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  // A copy of the value, or `fallback` for an absent key.
  V Get(const K& key, V fallback = {}) const {
    const V* value = Find(key);
    return value ? *value : std::move(fallback);
  }
  // Adds a default value for an absent key.
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    Add(key, V{});
    return Entries.back().second;
  }
  // False, and no change, when the key is taken.
  bool Add(const K& key, V value) {
    if (!Index.emplace(key, Entries.size()).second) return false;
    Entries.emplace_back(key, std::move(value));
    return true;
  }
  bool Remove(const K& key) {
    const auto found = Index.find(key);
    if (found == Index.end()) return false;
    const size_t place = found->second;
    Index.erase(found);
    Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(place));
    for (auto& entry : Index) entry.second -= entry.second > place;
    return true;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& entry : Entries) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& entry : Entries) values.push_back(entry.second);
    return values;
  }

  void clear() {
    Entries.clear();
    Index.clear();
  }
  bool empty() const { return Entries.empty(); }
  size_t size() const { return Entries.size(); }
  auto begin() { return Entries.begin(); }
  auto end() { return Entries.end(); }
  auto begin() const { return Entries.begin(); }
  auto end() const { return Entries.end(); }
  bool operator==(const OrderedMap& other) const { return Entries == other.Entries; }

 private:
  std::vector<Entry> Entries;
  std::unordered_map<K, size_t> Index;
};
